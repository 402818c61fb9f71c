#pragma once
// What a child tells the layout group above it: to be left out, or the size it prefers (negative:
// not set, the element's graphic or own layout group decides). Units are reference units.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class RectTransform;

class LayoutElement : public Component {
    CS_COMPONENT(LayoutElement, Component, ignoreLayout, preferredWidth, preferredHeight)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;

    // The size an element prefers: its LayoutElement's sizes where set, else its layout group's,
    // else its graphic's, else nothing (0). Never the current size, which a group may have set.
    static Vector2 PreferredSizeOf(RectTransform& rt);
    // Whether a layout group places this element: active, and not ignoring layout.
    static bool TakesPartInLayout(RectTransform& rt);
};
