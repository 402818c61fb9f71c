/*
 * Opens one of three render targets and ties it to the frame loop. A GL display is built in steps,
 * first the context, from a window or an offscreen context, and then the renderer that needs it;
 * the headless one needs no context. InstallRenderer adds a render-phase hook that draws a frame
 * and then presents it. Event pumping, close requests and buffer swaps reach the window just for a
 * display of the Window kind.
 */
#include "platform/render/Display.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Screen.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenContext.h"

Display::~Display() {
    // The renderer frees its GL objects while the context is still current.
    _renderer.reset();
}

std::unique_ptr<Display> Display::OpenWindow(const WindowOptions& options, std::string& error) {
    std::unique_ptr<Display> d(new Display());
    d->_kind = Kind::Window;
    d->_window = Window::Open(options, error);
    // Returning early here or below destroys the half-built Display together with the members it
    // has already filled.
    if (!d->_window) return nullptr;
    GlRenderer::Options gl;
    gl.presentToWindow = true;
    gl.samples = options.samples;
    auto renderer = GlRenderer::Create(gl, error);
    if (!renderer) return nullptr;
    // Built before the move below, which leaves the local renderer pointer empty.
    d->_description = "window (" + d->_window->videoDriver() + "), " + renderer->Describe();
    d->_renderer = std::move(renderer);
    return d;
}

std::unique_ptr<Display> Display::OpenOffscreen(int width, int height, std::string& error, int samples) {
    std::unique_ptr<Display> d(new Display());
    d->_kind = Kind::Offscreen;
    std::string eglError;
    d->_offscreen = OffscreenContext::Create(eglError);
    std::string how = "surfaceless EGL";
    // Each attempt keeps its own error text, so when the window fails too the message gives both
    // reasons.
    if (!d->_offscreen) {
        WindowOptions hidden;
        hidden.width = width;
        hidden.height = height;
        hidden.hidden = true;
        hidden.highDpi = false;
        hidden.vsync = false;
        std::string sdlError;
        d->_window = Window::Open(hidden, sdlError);
        if (!d->_window) {
            error = "no offscreen GL: " + eglError + "; " + sdlError;
            return nullptr;
        }
        how = "hidden SDL window (" + d->_window->videoDriver() + ")";
    }
    GlRenderer::Options gl;
    gl.samples = samples;
    auto renderer = GlRenderer::Create(gl, error);
    if (!renderer) return nullptr;
    // Comes after the last step that can fail, so a failed open does not reach it.
    Screen::SetSize(width, height);
    d->_description = "offscreen " + how + ", " + renderer->Describe();
    d->_renderer = std::move(renderer);
    return d;
}

std::unique_ptr<Display> Display::OpenHeadless(int width, int height) {
    std::unique_ptr<Display> d(new Display());
    d->_kind = Kind::Headless;
    d->_renderer = std::make_unique<NullRenderer>();
    d->_description = "headless (null renderer)";
    Screen::SetSize(width, height);
    return d;
}

void Display::PumpEvents() {
    // A hidden window of an offscreen display keeps the size it was given.
    if (_window && _kind == Kind::Window) _window->PumpEvents();
}

bool Display::closeRequested() const {
    return _window && _kind == Kind::Window && _window->closeRequested();
}

void Display::Present() {
    if (_window && _kind == Kind::Window) _window->SwapBuffers();
}

std::string Display::Describe() const {
    return _description;
}

void InstallRenderer(FrameLoop& loop, Display& display) {
    // The hook keeps a reference, so the display must outlive the loop's use of it.
    loop.AddHook(FramePhase::Render, [&display] {
        display.renderer().RenderFrame();
        display.Present();
    });
}
