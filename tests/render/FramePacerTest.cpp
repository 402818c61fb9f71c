/*
 * Checks how the next frame deadline follows from the previous one, the current time and the frame
 * period.
 */
#include <gtest/gtest.h>

#include "platform/render/FramePacer.h"

TEST(FramePacer, DeadlinesKeepTheirRhythmButNeverHurryAfterALongFrame) {
    using namespace std::chrono;
    using C = FramePacer::Clock;
    const C::time_point t0{};
    const C::duration period = milliseconds(2); // 500 frames a second
    const struct {
        const char* what;
        C::duration now;
        C::duration expected;
    } cases[] = {
        {"early: wait for the next beat", microseconds(500), milliseconds(2)},
        {"a little late: keep the rhythm (no wait)", microseconds(2500), milliseconds(2)},
        {"a whole period late: start again from now", milliseconds(7), milliseconds(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Times are offsets from t0. At 2.5 ms the deadline stays at 2 ms, already past; at 7 ms
        // it becomes 7 ms, so missed beats are not made up.
        EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + c.now, period), t0 + c.expected);
    }
}
