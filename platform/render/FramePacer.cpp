/*
 * Sleeps until a running deadline to cap the frame rate, then reports the real time since the
 * previous call.
 */
#include "platform/render/FramePacer.h"

#include <thread>

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point previous, Clock::time_point now,
                                                       Clock::duration period) {
    // With a 16 ms period and a previous deadline of 100, now = 120 gives 116, while now = 140 is
    // past 132 and gives 140.
    const Clock::time_point next = previous + period;
    // More than a whole period late: start counting again from now.
    return next + period < now ? now : next;
}

float FramePacer::WaitForNextFrame(int targetFrameRate) {
    Clock::time_point now = Clock::now();
    if (!_started) {
        _started = true;
        _deadline = _last = now;
        return 0;
    }
    if (targetFrameRate > 0) {
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        _deadline = NextDeadline(_deadline, now, period);
        if (_deadline > now) std::this_thread::sleep_until(_deadline);
        // Read again so that the answer includes the sleep.
        now = Clock::now();
    }
    const float seconds = std::chrono::duration<float>(now - _last).count();
    _last = now;
    return seconds;
}
