#pragma once
// A screen-space canvas: the root of a tree of UI elements drawn over the 3D scene. Its rectangle
// covers the screen; its elements are laid out in reference units (a 1080 x 1920 portrait screen by
// default) and the canvas scales them to the window, so that every element's world position is in
// screen pixels with the origin at the bottom-left. The scale blends between matching the width
// and matching the height (geometrically, so that 0.5 treats a screen twice as wide and half as
// tall as the reference as the reference itself).
//
// Only a canvas without a canvas above it is a root; a canvas inside another is drawn as part of
// it. Root canvases draw in increasing sortingOrder, equal orders in creation order.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RectTransform;

class Canvas : public Component {
    CS_COMPONENT(Canvas, Component, referenceResolution, matchWidthOrHeight, sortingOrder)
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f; // 0 match the width, 1 match the height
    int sortingOrder = 0;

    // Screen pixels per reference unit for the current screen size.
    float scaleFactor() const;
    // Places the canvas's object at the screen's centre with the scale factor, and sizes its
    // rectangle to the screen in reference units. Every UI pass does it first; cheap when nothing changed.
    void FitToScreen();
    RectTransform& rectTransform() const;
    bool IsRoot() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Active, enabled root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();

private:
    // The enabled canvases of active objects, so that the UI passes never scan the whole scene.
    // Part of the UI's singleton state, kept by OnEnable and OnDisable.
    static inline std::vector<Ref<Canvas>> s_enabled;
};
