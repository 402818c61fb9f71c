#pragma once
// Measures a cool-down against the game's scaled time.
#include <utility>

class Timer {
public:
    float Duration = 0;  // seconds
    float StartTime = 0; // game time in seconds when the count began

    Timer() = default;
    explicit Timer(float duration) : Duration(duration) {}
    void StartCountDown();
    // (0, true) once more than Duration has passed; otherwise (elapsed, false).
    std::pair<float, bool> IsFinished() const;
};
