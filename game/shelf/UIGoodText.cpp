/*
 * Picks a word at random and animates it with one sequence linked to the text object.
 */
#include "game/shelf/UIGoodText.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

void UIGoodText::OpenText() {
    if (!compComboText || ComboTexts.empty()) return;
    Text& text = *compComboText;
    // The index relies on Range leaving out its upper bound, the list's size.
    text.text = ComboTexts[static_cast<size_t>(Random::Range(0, static_cast<int>(ComboTexts.size())))];
    Transform& t = text.transform();
    Tweens::MakeSequence()
        .Append(DOFade(text, 1, 0.1f))
        .Append(DOLocalRotate(t, {0, 0, 20}, 0.4f).SetEase(Ease::Linear))
        .Join(DOShakeScale(t, 0.5f, 0.5f, 5, 90, true))
        .Append(DOLocalRotate(t, {0, 0, -20}, 0.3f).SetEase(Ease::Linear))
        .Append(DOFade(text, 0, 0.3f))
        .SetLink(text.gameObject());
}
