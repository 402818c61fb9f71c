#pragma once
// Builders of the small tweens that panel animations and number labels use. Each starts its tween
// at once with the facility's default ease, playing once, and returns it so that the caller can
// attach a completion callback. Every tween is linked to the element it animates, so destroying
// the element kills it silently.
//
// Positions are world positions of the rect transform: screen pixels (origin bottom-left) for the
// elements of a screen-space canvas. Slides round the moving position to whole pixels on every
// update. Durations are seconds of scaled game time.
#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class RectTransform;
class Text;

class UiUtilities {
public:
    UiUtilities() = delete;

    // Counts from startValue to endValue; the label shows startValue at once and then the current
    // whole number, in plain decimal, on every update.
    static Tween IncreaseNumber(Text& label, int startValue, int endValue, float duration);

    // The group's alpha from its current value to 1 (or 0); the rect transform is not touched.
    static Sequence FadeIn(RectTransform& rectTransform, float duration, CanvasGroup& group);
    static Sequence FadeOut(RectTransform& rectTransform, float duration, CanvasGroup& group);

    // Sets the scale to 0 (or 1) at once, then scales to 1 (or 0).
    static Sequence ScaleUp(RectTransform& rectTransform, float duration);
    static Sequence ScaleDown(RectTransform& rectTransform, float duration);

    // Moves to (screenCenter.x, screenCenter.y, 0).
    static Sequence SlideInCenter(RectTransform& rectTransform, float duration, Vector2 screenCenter);
    // Moves to one screen width right (or left) of the centre, at the centre's height.
    static Sequence SlideOutRight(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                                  float screenWidth);
    static Sequence SlideOutLeft(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                                 float screenWidth);
    // Moves the vertical coordinate alone to one screen height above (or below) the centre.
    static Sequence SlideOutUp(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                               float screenHeight);
    static Sequence SlideOutDown(RectTransform& rectTransform, float duration, Vector2 screenCenter,
                                 float screenHeight);
};
