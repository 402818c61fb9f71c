/*
 * Starts the Go button's pulse each time its panel opens, and on a tap starts the level, opens
 * InGame and Tutorial and closes its own panel. The pulse renews itself when it completes and
 * carries the panel's id, so closing the panel ends it.
 */
#include "game/ui/StartGamePanel.h"

#include "game/flow/LevelManager.h"
#include "game/ui/PanelBase.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

void StartGamePanel::Start() {
    _levelManageable = LevelManager::Ins();
    _fixedPanel = GetComponent<PanelBase>();
    if (!_fixedPanel) return;
    Ref<StartGamePanel> self = this;
    _fixedPanel->onOpenEvents.AddListener([self] {
        if (self) self->Pulse();
    });
}

void StartGamePanel::Pulse() {
    if (!Go_BTN || !_fixedPanel) return;
    Ref<StartGamePanel> self = this;
    Transform& button = *Go_BTN;
    // One beat takes 2 s, up to 1.1 and back to 1.0. A beat killed by its id does not reach
    // OnComplete, so no further beat follows.
    Tweens::MakeSequence()
        .Append(DOScale(button, 1.1f, 1).SetEase(Ease::InCirc))
        .Append(DOScale(button, 1.0f, 1).SetEase(Ease::OutCirc))
        .SetId(_fixedPanel->panelId)
        .SetLink(button)
        .OnComplete([self] {
            if (self) self->Pulse();
        });
}

void StartGamePanel::BTN_StartGame() {
    // Falls back to the current manager when Start has not run yet or found none.
    if (LevelManager* level = _levelManageable ? _levelManageable.Get() : LevelManager::Ins())
        level->OnStart();
    if (!_fixedPanel) _fixedPanel = GetComponent<PanelBase>();
    if (!_fixedPanel) return;
    _fixedPanel->OpenPanelById(CanvasId::InGame);
    _fixedPanel->OpenPanelById(CanvasId::Tutorial);
    _fixedPanel->CloseYourSelf();
}
