#pragma once
// Caps a windowed run's frame rate at the application's target (Application::targetFrameRate):
// each frame waits until one period after the previous frame's deadline. A frame that ran late
// moves the deadline rather than letting later frames hurry to catch up.
#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Waits as the cap asks (no wait for a target of 0 or below: vsync alone paces the run), then
    // answers the real seconds since the previous call (0 for the first).
    float WaitForNextFrame(int targetFrameRate);

    // The deadline of the frame after one whose deadline was `previous`, at `now`, for `period`.
    static Clock::time_point NextDeadline(Clock::time_point previous, Clock::time_point now,
                                          Clock::duration period);

private:
    bool _started = false;
    Clock::time_point _deadline{}, _last{};
};
