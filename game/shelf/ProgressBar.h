#pragma once
// A generic progress bar: a filled image and a cursor that travels along it. The bar measures its
// length (in the UI's reference units) at the end of its first frame, once the layout has placed it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;
class RectTransform;

class ProgressBar : public Component {
    CS_COMPONENT(ProgressBar, Component, compSlider, compCursor, value, OffsetX, Width, _measured)
public:
    Ref<Image> compSlider;         // the filled image
    Ref<RectTransform> compCursor; // anchored along the bar
    float value = 0;               // not read
    float OffsetX = 0, Width = 0;  // half the cursor's width, the bar's width

    void LateUpdate() override;
    // progress 0 to 1: the fill and the cursor's place along the bar.
    void UpdateProgress(float progress);
    // Width from the slider image's rectangle, OffsetX from half the cursor's.
    void Measure();

protected:
    bool _measured = false;
};
