/*
 * Opens an SDL window with an OpenGL context and turns its events into pointer and key calls on
 * InputFeed. Open starts SDL, the window and the context in that order, holding them in an Impl
 * whose destructor undoes whatever was reached. PumpEvents drains the SDL queue through Handle,
 * which converts positions with the sizes UpdateSize last stored, and then refreshes those sizes
 * and Screen. A close request is only recorded here; the caller has to poll for it.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace {
// The three ranges map by offset, so KeyCode's letters, digits and function keys must be
// consecutive and in SDL's order: SDLK_d lies 3 past SDLK_a and becomes KeyCode::A + 3. Keys
// outside the table give None, which Handle drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    default:
        return KeyCode::None;
    }
}
} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool closeRequested = false;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    int drawW = 1, drawH = 1, winW = 1, winH = 1;

    // The context goes before its window and the window before the subsystem. The null checks
    // cover an Open that failed halfway.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void UpdateSize() {
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        SDL_GetWindowSize(window, &winW, &winH);
        // When SDL reports an empty drawable, the window size stands in for it.
        if (drawW < 1 || drawH < 1) SDL_GetWindowSize(window, &drawW, &drawH);
        Screen::SetSize(drawW, drawH);
    }

    // Window points from the top-left to drawable pixels from the bottom-left.
    Vector2 FromWindow(int x, int y) const {
        // With a 540x960 window and a 1080x1920 drawable both scales are 2, so window point (100,
        // 60) becomes pixel (200, 1800). The max keeps a zero window size from dividing by zero.
        const float sx = static_cast<float>(drawW) / static_cast<float>(std::max(winW, 1));
        const float sy = static_cast<float>(drawH) / static_cast<float>(std::max(winH, 1));
        return {static_cast<float>(x) * sx, static_cast<float>(winH - y) * sy};
    }
    // SDL gives touch positions as fractions of the window with y downwards: (0.5, 0.25) on a
    // 1080x1920 drawable becomes (540, 1440).
    Vector2 FromTouch(float nx, float ny) const {
        return {nx * static_cast<float>(drawW), (1.0f - ny) * static_cast<float>(drawH)};
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
            // The new size is taken at once, so events later in the same queue are converted with
            // it.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                InputFeed::MovePointer(FromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // The pointer moves first so that the press or release happens at the event's own
            // position, even if no motion event came before it.
            InputFeed::MovePointer(FromWindow(e.button.x, e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                InputFeed::PressPointer();
            else
                InputFeed::ReleasePointer();
            break;
        case SDL_FINGERDOWN:
            // Only the first finger down is the pointer; others are ignored until it lifts.
            if (fingerDown) break;
            fingerDown = true;
            finger = e.tfinger.fingerId;
            InputFeed::MovePointer(FromTouch(e.tfinger.x, e.tfinger.y));
            InputFeed::PressPointer();
            break;
        case SDL_FINGERMOTION:
            if (fingerDown && e.tfinger.fingerId == finger)
                InputFeed::MovePointer(FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            // When the tracked finger lifts, another finger still on the screen does not take
            // over; the pointer goes down again only with a new SDL_FINGERDOWN.
            if (!fingerDown || e.tfinger.fingerId != finger) break;
            fingerDown = false;
            InputFeed::MovePointer(FromTouch(e.tfinger.x, e.tfinger.y));
            InputFeed::ReleasePointer();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one PressKey rather than a stream of
            // them.
            if (e.key.repeat) break;
            const KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) break;
            if (e.type == SDL_KEYDOWN)
                InputFeed::PressKey(k);
            else
                InputFeed::ReleaseKey(k);
            break;
        }
        default:
            break;
        }
    }
};

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
    // Touches arrive as touches; SDL's mouse copies of them would press the pointer twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // This failure returns before an Impl exists, because Impl's destructor quits the video
    // subsystem and that must pair with a successful start. Later failures rely on that destructor
    // to clean up.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn into the renderer's own buffers; the window's needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                    o.height, flags);
    if (!impl->window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    impl->UpdateSize();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        _impl->Handle(e);
    // Catches a drawable size that changed without a size event in the queue.
    _impl->UpdateSize();
}

bool Window::closeRequested() const {
    return _impl->closeRequested;
}
void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_impl->window);
}
int Window::drawableWidth() const {
    return _impl->drawW;
}
int Window::drawableHeight() const {
    return _impl->drawH;
}

std::string Window::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}
