/*
 * Builds the tweens that panels and counters play, and returns them so that the caller can add a
 * completion step or end them early. The Sequence functions all go through Single, which links the
 * tween to the object it animates. Slide targets are absolute positions worked out from the
 * screen's centre and size, while fades and slides start from the current state.
 */
#include "game/ui/UiUtilities.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// A sequence of one tween, linked to what it animates.
Sequence Single(const Object& link, Tween tween) {
    // Wrapping the one tween gives fades, moves and scales the same return type, so PlayAnimation
    // can store and kill them alike.
    Sequence s = Tweens::MakeSequence();
    s.Append(tween);
    s.SetLink(link);
    return s;
}

// Moves both axes and sets z to 0, with snapping to keep the moving coordinates on whole numbers.
Sequence MoveTo(RectTransform& rectTransform, float duration, Vector2 to) {
    return Single(rectTransform,
                  DOMove(rectTransform.transform(), Vector3(to.x, to.y, 0), duration).SetSnapping());
}

// Moves y alone, so the element keeps the x it has.
Sequence MoveYTo(RectTransform& rectTransform, float duration, float y) {
    return Single(rectTransform, DOMoveY(rectTransform.transform(), y, duration).SetSnapping());
}
} // namespace

Tween UiUtilities::IncreaseNumber(Text& label, int startValue, int endValue, float duration) {
    Text* shown = &label;
    // Written at once, so a count from 0 to 50 shows 0 without waiting for the first tween update.
    shown->SetText(std::to_string(startValue));
    Tween t = DOCount([shown](int v) { shown->SetText(std::to_string(v)); }, startValue, endValue, duration);
    // The callback holds a plain pointer to the label, so it relies on this link to end the tween
    // when the label goes.
    t.SetLink(label);
    return t;
}

Sequence UiUtilities::FadeIn(RectTransform& rectTransform, float duration, CanvasGroup& group) {
    (void)rectTransform;
    // Starts from the current alpha: after a fade-out ended at 0.4 it rises from 0.4 to 1, still
    // over the full duration.
    return Single(group, DOFade(group, 1.0f, duration));
}

Sequence UiUtilities::FadeOut(RectTransform& rectTransform, float duration, CanvasGroup& group) {
    (void)rectTransform;
    return Single(group, DOFade(group, 0.0f, duration));
}

Sequence UiUtilities::ScaleUp(RectTransform& rectTransform, float duration) {
    // Snapped before the first frame is drawn, so the element never flashes at its old size.
    rectTransform.transform().localScale = Vector3(0, 0, 0);
    return Single(rectTransform, DOScale(rectTransform.transform(), Vector3(1, 1, 1), duration));
}

Sequence UiUtilities::ScaleDown(RectTransform& rectTransform, float duration) {
    // Always shrinks from full size, so a scale-up that was ended at 0.4 jumps to 1 first.
    rectTransform.transform().localScale = Vector3(1, 1, 1);
    return Single(rectTransform, DOScale(rectTransform.transform(), Vector3(0, 0, 0), duration));
}

Sequence UiUtilities::SlideInCenter(RectTransform& rectTransform, float duration, Vector2 screenCenter) {
    // The caller must have placed the element off screen beforehand; this sets only the target.
    return MoveTo(rectTransform, duration, screenCenter);
}

Sequence UiUtilities::SlideOutRight(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                                    float screenWidth) {
    // With a width of 1080 and the centre at 540 the target is x 1620, a whole screen away, which
    // takes a centred full-width element out of view.
    return MoveTo(rectTransform, duration, {screenCenter.x + screenWidth, screenCenter.y});
}

Sequence UiUtilities::SlideOutLeft(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                                   float screenWidth) {
    return MoveTo(rectTransform, duration, {screenCenter.x - screenWidth, screenCenter.y});
}

Sequence UiUtilities::SlideOutUp(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                                 float screenHeight) {
    // Only screenCenter.y is used. With a height of 1920 and the centre at 960 the target is y
    // 2880.
    return MoveYTo(rectTransform, duration, screenCenter.y + screenHeight);
}

Sequence UiUtilities::SlideOutDown(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                                   float screenHeight) {
    // The mirror of SlideOutUp: with the same screen the target is 960 - 1920 = -960.
    return MoveYTo(rectTransform, duration, screenCenter.y - screenHeight);
}
