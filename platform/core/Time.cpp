/*
 * Advances the scaled, unscaled and fixed-step clocks.
 */
#include "platform/core/Time.h"

#include <algorithm>

void Time::BeginFrame(float unscaledSeconds) {
    s_unscaledDeltaTime = std::max(0.0f, unscaledSeconds);
    s_unscaledTime += s_unscaledDeltaTime;
    // The cap comes before the scale: a 1 s frame at scale 2 adds 1/3 * 2 = 0.667 s of game time,
    // yet 1 s of unscaled time.
    s_deltaTime = std::min(s_unscaledDeltaTime, s_maximumDeltaTime) * s_timeScale;
    s_time += s_deltaTime;
    ++s_frameCount;
}

void Time::BeginFixedStep() {
    s_inFixedStep = true;
    s_fixedTime += s_fixedDeltaTime;
}

void Time::Reset() {
    s_deltaTime = s_unscaledDeltaTime = s_time = s_unscaledTime = s_fixedTime = 0;
    s_timeScale = 1;
    s_fixedDeltaTime = 0.02f;
    s_frameCount = 0;
    s_inFixedStep = false;
}
