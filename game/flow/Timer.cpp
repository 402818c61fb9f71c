/*
 * Stamps the game clock in StartCountDown and measures elapsed time from that stamp in IsFinished.
 */
#include "game/flow/Timer.h"

#include "platform/core/Time.h"

void Timer::StartCountDown() {
    StartTime = Time::time();
}

std::pair<float, bool> Timer::IsFinished() const {
    float elapsed = Time::time() - StartTime;
    if (elapsed > Duration) return {0.0f, true};
    return {elapsed, false};
}
