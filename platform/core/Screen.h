#pragma once
// The size of the game's drawing area in pixels (the window's, or the headless run's virtual screen).
// Set by the window or the headless runner; read by input, cameras and the UI canvas.
class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static void SetSize(int w, int h) {
        s_width = w > 0 ? w : 1;
        s_height = h > 0 ? h : 1;
    }

private:
    static inline int s_width = 540, s_height = 960;
};
