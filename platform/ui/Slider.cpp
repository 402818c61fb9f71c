/*
 * Keeps a value within a range, mirrors it in the fill and handle anchors, and turns pointer
 * positions back into values. Every setter ends in Set, which constrains, stores, redraws and then
 * notifies; the pointer path reaches it through SetNormalizedValue. Only anchors are written here,
 * and the rectangles' positions catch up when they are next synced.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

// The bounds are sorted because the minimum may be the larger one. With whole numbers in 0.5 to
// 2.5, a value of 2.5 rounds to 3 and the second clamp returns it to 2.5.
float Slider::Constrain(float v) const {
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    // Rounding may leave a fractional range; stay inside it.
    return Mathf::Clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    // An unchanged value stops here, so a listener that sets the same value again does not loop.
    // The new value and anchors are in place before listeners run.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    _minValue = v;
    Set(_value, true);
    // Set returns early when the value stays put, yet its place in the range has moved: 5 sits at
    // 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
}

// Holds for a descending range too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3. The equality
// test avoids dividing by zero.
float Slider::normalizedValue() const {
    if (_maxValue == _minValue) return 0;
    return Mathf::Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::LerpUnclamped(_minValue, _maxValue, Mathf::Clamp01(n)));
}

// Bypasses Set, so no listener runs and the anchors are placed even when the value needed no
// change.
void Slider::Awake() {
    _value = Constrain(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // At 0.3 a reversed slider fills from 0.7 to 1 and puts its handle at 0.7. Across the axis
    // both span the full track.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo(0, 0), hi(1, 1);
        if (reversed)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo(0, 0), hi(1, 1);
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(Vector2 at) {
    // The track is the area the fill (or else the handle) moves in: its parent, or the slider itself.
    auto parentRect = [](RectTransform* rt) -> RectTransform* {
        Transform* p = rt ? rt->transform().parent() : nullptr;
        return p ? RectTransform::Of(p->gameObject()) : nullptr;
    };
    // Measures the parent because the fill itself grows and shrinks with the value.
    RectTransform* track = parentRect(fillRect.Get());
    if (!track) track = parentRect(handleRect.Get());
    if (!track) track = RectTransform::Of(gameObject());
    if (!track) return;
    Vector3 c[4];
    track->GetWorldCorners(c);
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Project onto the track's axis in screen space, so that scaled or rotated sliders work too.
    const Vector2 origin(c[0]), end = horizontal ? Vector2(c[3]) : Vector2(c[1]);
    const Vector2 axis = end - origin;
    const float len2 = glm::dot(axis, axis);
    if (len2 <= 0) return;
    // Movement across the track drops out of the dot product: on a track from (100, 50) to (300,
    // 50), a pointer at (150, 80) gives 50 * 200 / 40000 = 0.25, or 0.75 when reversed.
    float n = Mathf::Clamp01(glm::dot(at - origin, axis) / len2);
    if (reversed) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerPress(Vector2 at) {
    // Marks the control pressed, which OnPointerDragTo requires; the value then jumps to the
    // pointer at once, without waiting for a drag.
    Selectable::OnPointerPress(at);
    SetFromPointer(at);
}

void Slider::OnPointerDragTo(Vector2 at) {
    if (isPressed()) SetFromPointer(at);
}
