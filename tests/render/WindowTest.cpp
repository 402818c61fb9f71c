// The window's events reach the game's input as one pointer in drawable pixels from the bottom-left.
// Runs on SDL's offscreen driver, so no display is needed.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"

namespace {
// SDL copies the event into its queue, so a local is enough, and returns 1 when it was queued. A
// failed ASSERT leaves this helper, not the calling test.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}
// Motion and button events use different members of SDL's union, so the fields are filled
// according to the type. `which` names the source device; SDL_TOUCH_MOUSEID marks a mouse event
// that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, with y measured from the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
} // namespace

TEST(Window, EventsBecomeOnePointerFlippedToTheBottomLeftAndKeyCodes) {
    // Must come before the window opens, because SDL picks its video driver when video starts. The
    // 1 replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Input state is static and outlives a test, so it is cleared here and again at the end.
    InputFeed::Reset();
    std::string error;
    WindowOptions options;
    options.hidden = true;
    auto window = Window::Open(options, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(Screen::width(), window->drawableWidth());
    EXPECT_EQ(Screen::height(), window->drawableHeight());
    const float w = static_cast<float>(window->drawableWidth()),
                h = static_cast<float>(window->drawableHeight());
    // One game frame: pump SDL's queue into the feed, then apply the feed to Input. Pushed events
    // are invisible to the checks until both have run, and presses and releases count for the
    // frame in which they arrive.
    auto frame = [&] {
        window->PumpEvents();
        InputFeed::ApplyFrame();
    };

    Push(Mouse(SDL_MOUSEMOTION, 100, 60));
    frame();
    // SDL counts y down from the top, the game counts it up from the bottom: 60 becomes h - 60.
    EXPECT_EQ(Input::mousePosition(), Vector3(100, h - 60, 0));

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 950));
    frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, h - 950, 0));
    Push(Mouse(SDL_MOUSEBUTTONUP, 12, 950));
    frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // SDL's mouse copy of a touch is ignored: the touch itself presses once.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A quarter of the way down is three quarters of the way up, hence 0.75 * h.
    EXPECT_EQ(Input::mousePosition(), Vector3(0.5f * w, 0.75f * h, 0));
    // A second finger neither moves nor lifts the pointer.
    Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    // All three events fall in one frame, so the pointer must follow finger 7 by its id, not
    // whichever finger came last.
    Push(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(0.25f * w, 0.5f * h, 0));
    Push(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Push(Key(SDL_KEYDOWN, SDLK_q));
    Push(Key(SDL_KEYDOWN, SDLK_F5));
    Push(Key(SDL_KEYDOWN, SDLK_CAPSLOCK));
    frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    Push(Key(SDL_KEYDOWN, SDLK_q, true));
    frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q)) << "a key's auto-repeat is not a new press";
    // The repeat does not end the hold begun by the first press; the key stays down until its
    // key-up.
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    Push(Key(SDL_KEYUP, SDLK_q));
    frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));

    EXPECT_FALSE(window->closeRequested());
    // Zeroed first, as a quit event needs no field beyond its type.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    frame();
    EXPECT_TRUE(window->closeRequested());
    InputFeed::Reset();
}
