/*
 * Queues pointer and key events as they arrive and turns them into per-frame input state.
 * InputFeed's move, press and release calls only append to the queue; ApplyFrame, meant to run
 * once a frame, takes events in order until one has to wait, and writes the result into Input's
 * static fields. What is left starts the next frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/core/Screen.h"

namespace {
struct PendingEvent {
    enum Kind { Move, Press, Release, KeyPress, KeyRelease } kind;
    Vector2 pos{0, 0};
    KeyCode key = KeyCode::None;
};
// Part of the input singleton: events waiting for the next frame.
std::vector<PendingEvent>& Pending() {
    static std::vector<PendingEvent> events;
    return events;
}

const char* const kNames[] = {
    "none", "a",     "b",      "c",      "d",         "e",   "f",    "g",     "h",   "i",    "j",  "k",
    "l",    "m",     "n",      "o",      "p",         "q",   "r",    "s",     "t",   "u",    "v",  "w",
    "x",    "y",     "z",      "0",      "1",         "2",   "3",    "4",     "5",   "6",    "7",  "8",
    "9",    "space", "return", "escape", "backspace", "tab", "left", "right", "up",  "down", "f1", "f2",
    "f3",   "f4",    "f5",     "f6",     "f7",        "f8",  "f9",   "f10",   "f11", "f12"};
// Only the count is checked; the names must also stand in the order of KeyCode.
static_assert(sizeof kNames / sizeof kNames[0] == static_cast<size_t>(KeyCode::Count));
} // namespace

// Ignores case and accepts "enter" and "esc" as aliases. An unknown name gives None.
KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "enter") lower = "return";
    if (lower == "esc") lower = "escape";
    for (size_t i = 1; i < static_cast<size_t>(KeyCode::Count); ++i)
        if (lower == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

const char* KeyCodeName(KeyCode key) {
    return kNames[static_cast<size_t>(key)];
}

// Pixels become a fraction of the screen: (960, 270) on 1920 by 1080 gives (0.5, 0.25).
Vector2 Input::pointerViewport() {
    return {s_pointer.x / static_cast<float>(Screen::width()),
            s_pointer.y / static_cast<float>(Screen::height())};
}

void InputFeed::MovePointer(Vector2 pixels) {
    Pending().push_back({PendingEvent::Move, pixels});
}
void InputFeed::PressPointer() {
    Pending().push_back({PendingEvent::Press});
}
void InputFeed::ReleasePointer() {
    Pending().push_back({PendingEvent::Release});
}
void InputFeed::PressKey(KeyCode k) {
    Pending().push_back({PendingEvent::KeyPress, {}, k});
}
void InputFeed::ReleaseKey(KeyCode k) {
    Pending().push_back({PendingEvent::KeyRelease, {}, k});
}

// A press and release queued together show as down in one frame and up in the next, so a quick tap
// is not lost.
void InputFeed::ApplyFrame() {
    Input::s_previousPointer = Input::s_pointer;
    Input::s_pointerDown = Input::s_pointerUp = false;
    for (auto& k : Input::s_keys)
        k &= Input::kHeld;

    auto& events = Pending();
    size_t used = 0;
    bool pointerEdge = false;
    uint8_t keyEdge[static_cast<size_t>(KeyCode::Count)] = {};
    for (; used < events.size(); ++used) {
        const PendingEvent& e = events[used];
        if (e.kind == PendingEvent::Move) {
            // A move after an edge this frame waits, so the edge is seen at the place it happened.
            if (pointerEdge) break;
            Input::s_pointer = e.pos;
        } else if (e.kind == PendingEvent::Press || e.kind == PendingEvent::Release) {
            if (pointerEdge) break; // one edge a frame: the next one shows in the next frame
            pointerEdge = true;
            bool press = e.kind == PendingEvent::Press;
            // A repeated press or release changes nothing and sets no flag, yet it still counts as
            // this frame's edge.
            if (press == Input::s_pointerHeld) continue;
            Input::s_pointerHeld = press;
            (press ? Input::s_pointerDown : Input::s_pointerUp) = true;
        } else {
            size_t i = static_cast<size_t>(e.key);
            // A second edge of one key stops the whole queue, not just that key, which keeps the
            // order between keys and pointer. With A pressed, A released and B pressed, B also
            // waits for the next frame.
            if (keyEdge[i]) break;
            keyEdge[i] = 1;
            bool press = e.kind == PendingEvent::KeyPress;
            bool held = Input::s_keys[i] & Input::kHeld;
            if (press == held) continue;
            // A release leaves kUp alone, so the key no longer counts as held; the masking at the
            // start of the next frame clears it.
            Input::s_keys[i] = press ? (Input::kDown | Input::kHeld) : Input::kUp;
        }
    }
    events.erase(events.begin(), events.begin() + static_cast<long>(used));
}

void InputFeed::Reset() {
    Pending().clear();
    Input::s_pointer = Input::s_previousPointer = {0, 0};
    Input::s_pointerDown = Input::s_pointerHeld = Input::s_pointerUp = false;
    for (auto& k : Input::s_keys)
        k = 0;
}
