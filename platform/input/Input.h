#pragma once
// Pointer and keyboard state for the frame, as the game reads it. Positions are in screen pixels
// with the origin at the bottom-left, or in viewport units (0..1, origin bottom-left). A window
// backend and the scenario runner feed the same state through InputFeed. A documented engine
// singleton: one pointer (the primary touch or the mouse), one keyboard.
#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"

enum class KeyCode : uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "Q", "space", "escape", "f1", "0": case-insensitive; None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
const char* KeyCodeName(KeyCode key);

class Input {
public:
    // button 0 is the primary pointer; others are never pressed on touch devices.
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && s_pointerDown; }
    static bool GetMouseButton(int button = 0) { return button == 0 && s_pointerHeld; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && s_pointerUp; }
    static Vector3 mousePosition() { return {s_pointer.x, s_pointer.y, 0}; }
    // The pointer in viewport units: (0, 0) bottom-left, (1, 1) top-right.
    static Vector2 pointerViewport();
    // Pixels the pointer moved since the previous frame.
    static Vector2 pointerDelta() { return s_pointer - s_previousPointer; }
    static int touchCount() { return s_pointerHeld || s_pointerUp ? 1 : 0; }

    static bool GetKeyDown(KeyCode k) { return s_keys[Index(k)] & kDown; }
    static bool GetKey(KeyCode k) { return s_keys[Index(k)] & kHeld; }
    static bool GetKeyUp(KeyCode k) { return s_keys[Index(k)] & kUp; }

private:
    friend class InputFeed;
    static constexpr uint8_t kDown = 1, kHeld = 2, kUp = 4;
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    static inline Vector2 s_pointer{0, 0}, s_previousPointer{0, 0};
    static inline bool s_pointerDown = false, s_pointerHeld = false, s_pointerUp = false;
    static inline uint8_t s_keys[static_cast<size_t>(KeyCode::Count)] = {};
};

// The backends' side. Events arrive between frames and are applied at the frame's input step, so a
// press and a release that arrive before the same frame still show as a press in that frame and a
// release in the next: no tap is ever lost.
class InputFeed {
public:
    static void MovePointer(Vector2 pixels);
    static void PressPointer();
    static void ReleasePointer();
    static void PressKey(KeyCode k);
    static void ReleaseKey(KeyCode k);
    // The frame loop's input step.
    static void ApplyFrame();
    static void Reset();
};
