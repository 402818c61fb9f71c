#pragma once
// Where frames go: a window on the screen, an offscreen GL target (no display needed) or nowhere
// (the null renderer of headless runs). A Display owns its GL context and its renderer and ends them
// in the right order. The application opens one, installs it into the frame loop and, per frame,
// pumps events, steps the loop (which renders and presents) and paces itself:
//
//   std::string error;
//   auto display = Display::OpenWindow({}, error);          // or OpenOffscreen(540, 960, error)
//   if (!display) { std::fprintf(stderr, "%s\n", error.c_str()); return 1; }
//   InstallRenderer(loop, *display);
//   FramePacer pacer;
//   while (!display->closeRequested() && !Application::IsQuitRequested()) {
//       display->PumpEvents();
//       loop.Step(pacer.WaitForNextFrame(Application::targetFrameRate()));
//   }
#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

class FrameLoop;
class OffscreenContext;

class Display {
public:
    enum class Kind { Window, Offscreen, Headless };

    // A window with the GL renderer; null, with the reason in `error`, when it cannot open.
    static std::unique_ptr<Display> OpenWindow(const WindowOptions& options, std::string& error);
    // The GL renderer drawing `width` x `height` pixels with no window: EGL's surfaceless platform,
    // or else a hidden SDL window. Sets Screen to that size. `samples`: multisampling, 0 for none.
    static std::unique_ptr<Display> OpenOffscreen(int width, int height, std::string& error, int samples = 4);
    // The null renderer; sets Screen to `width` x `height`.
    static std::unique_ptr<Display> OpenHeadless(int width, int height);
    ~Display();

    Kind kind() const { return _kind; }
    Renderer& renderer() { return *_renderer; }
    // Window events into InputFeed and the drawable size into Screen; nothing without a window.
    void PumpEvents();
    bool closeRequested() const;
    // Shows the frame just rendered (swaps the window's buffers); nothing without a window.
    void Present();
    // One line about the backend for logs: driver, GL version and device.
    std::string Describe() const;

private:
    Display() = default;
    Kind _kind = Kind::Headless;
    // Declared before the renderer so that the context outlives it.
    std::unique_ptr<Window> _window;
    std::unique_ptr<OffscreenContext> _offscreen;
    std::unique_ptr<Renderer> _renderer;
    std::string _description;
};

// Hooks the display into the loop's render phase: render the frame, then present it.
void InstallRenderer(FrameLoop& loop, Display& display);
