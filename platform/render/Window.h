#pragma once
// The game's SDL2 window with an OpenGL 3.3 core context (through libepoxy). It feeds the window's
// events to InputFeed (the mouse and the first touch as the one pointer, in drawable pixels with the
// origin at the bottom-left; keys as KeyCode) and keeps Screen at the drawable size. With no display
// (DISPLAY unset) SDL falls back to its offscreen driver, so the same code runs without an X server.
// One window per run; the context stays current on the creating thread.
#include <memory>
#include <string>

struct WindowOptions {
    std::string title = "Corner Shop";
    int width = 540, height = 960; // window points; portrait
    bool resizable = true;
    bool highDpi = true; // a drawable in the screen's real pixels
    bool vsync = true;
    bool hidden = false; // for offscreen use on a machine with a display
    int samples = 4;     // multisampling of the renderer's frames; 0 turns it off
};

class Window {
public:
    // Null, with the reason in `error`, when SDL or the GL context cannot start.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();

    // Moves all waiting events into InputFeed and updates Screen; call once before each frame.
    void PumpEvents();
    // The user asked to close the window (or the system to quit).
    bool closeRequested() const;
    void SwapBuffers();
    int drawableWidth() const;
    int drawableHeight() const;
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};
