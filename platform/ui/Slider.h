#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle, and dragged by the
// pointer along its length. Setting the value clamps it into the range (and rounds it with
// wholeNumbers) and runs onValueChanged when the value actually changed. The fill's anchors cover
// the range up to the value and the handle's anchors sit at the value, so both follow it at once.
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
    CS_COMPONENT(Slider, Selectable, _minValue, _maxValue, _value, _wholeNumbers, direction, fillRect,
                 handleRect)
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    bool wholeNumbers() const { return _wholeNumbers; }
    // Changing the range or the rounding puts the value back into it (notifying when it moves).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value's place in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    // Moves the fill and handle anchors to the value.
    void UpdateVisuals();

    void Awake() override;
    void OnPointerPress(Vector2 at) override;
    void OnPointerDragTo(Vector2 at) override;

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 at);

    float _minValue = 0, _maxValue = 1, _value = 0;
    bool _wholeNumbers = false;
};
