/*
 * Plays the search as one sequence on the slider: a first stretch to a random stop, the reveal of
 * the opponents, then the rest of the way to 1. Its completion opens the StartGame panel and
 * closes this one through the PanelBase on the same object. The callbacks hold a Ref to this
 * controller and test it, because they run seconds after the call.
 */
#include "game/ui/MatchMakingPanel.h"

#include "game/ui/PanelBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

PanelBase* MatchMakingPanel::Panel() {
    if (!_fixedPanel) _fixedPanel = GetComponent<PanelBase>();
    return _fixedPanel;
}

void MatchMakingPanel::Start() {
    Panel();
}

void MatchMakingPanel::UpdateSliderValue() {
    if (!compMatchMakingSlider) return;
    // A share of the time, not of the bar: 0.4 gives 2 s to the stop and 3 s for the rest, so the
    // total stays at SearchSeconds whatever is drawn.
    const float range = Random::Range(0.3f, 0.6f);
    const float endValue = Random::Range(0.3f, 0.5f);
    Ref<MatchMakingPanel> self = this;
    Tweens::MakeSequence()
        .Append(DOValue(*compMatchMakingSlider, endValue, range * SearchSeconds))
        .AppendCallback([self] {
            if (self) self->ShowOpponents();
        })
        .Append(DOValue(*compMatchMakingSlider, 1, (1 - range) * SearchSeconds))
        .SetLink(gameObject())
        .OnComplete([self] {
            if (!self || !self->Panel()) return;
            self->Panel()->OpenPanelById(CanvasId::StartGame);
            self->Panel()->CloseYourSelf();
        });
}

void MatchMakingPanel::ShowOpponents() {
    for (const Ref<Transform>& enemy : compEnemies) {
        if (!enemy) continue;
        // Every figure gets a sequence of its own, so they all pop up together and the slider's
        // second stretch does not wait for them.
        Tweens::MakeSequence()
            .Append(DOScale(*enemy, 1.0f, 1))
            .Append(DOShakeScale(*enemy, 1, 1.0f, 10, 90, true))
            .SetLink(*enemy);
    }
    const int pick = Random::Range(0, static_cast<int>(TeamNames.size()));
    if (compBotName) compBotName->SetText(TeamNames[static_cast<size_t>(pick)]);
}
