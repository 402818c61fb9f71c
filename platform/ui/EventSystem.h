#pragma once
// Pointer events on the UI, from platform/input's Input: what is under the pointer, presses,
// drags and releases on buttons and sliders. A pointer ray hits a graphic that is a raycast target
// and lies under canvas groups that are all interactable and all block rays, on an active root
// canvas; the topmost such graphic (the last drawn) takes the event, and the nearest button or
// slider on it or above it handles it. A documented engine singleton: one pointer, one control
// held at a time.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Graphic;
class Selectable;

class EventSystem {
public:
    // Whether the pointer is over such a graphic: where taps belong to the UI, not to the world.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(Vector2 screenPixels);
    // The topmost graphic a ray at this point hits, or null.
    static Graphic* RaycastTop(Vector2 screenPixels);
    // Every graphic hit, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPixels);

    // The frame's pointer step (FramePhase::Input, after the input is applied).
    static void ProcessPointer();
    // The control the pointer went down on and still holds, or null.
    static Selectable* pressed();
    // Forgets a held control without releasing it (a new run).
    static void Reset();

private:
    static inline Ref<Selectable> s_pressed;
};
