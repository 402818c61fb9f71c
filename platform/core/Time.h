#pragma once
// The run's clock of frames: scaled and unscaled frame time, the time scale, the fixed step. One per
// run (a documented engine singleton); the frame loop advances it, tests may reset it.
class Time {
public:
    // Seconds of game time this frame (unscaled time times the time scale); inside FixedUpdate, the fixed
    // step.
    static float deltaTime() { return s_inFixedStep ? s_fixedDeltaTime : s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    // Seconds of game time since the run started.
    static float time() { return s_time; }
    static float unscaledTime() { return s_unscaledTime; }
    static float timeScale() { return s_timeScale; }
    // 0 freezes game time (and so every tween and delay); negative values are taken as 0.
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    // The physics and FixedUpdate step in seconds of game time (default 0.02).
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { s_fixedDeltaTime = seconds; }
    static float fixedTime() { return s_fixedTime; }
    // The longest frame the game sees, in seconds; longer frames are cut to this.
    static float maximumDeltaTime() { return s_maximumDeltaTime; }
    static long frameCount() { return s_frameCount; }
    static bool inFixedTimeStep() { return s_inFixedStep; }

    // The frame loop's side.
    static void BeginFrame(float unscaledSeconds);
    static void BeginFixedStep();
    static void EndFixedStep() { s_inFixedStep = false; }
    static void Reset();

private:
    static inline float s_deltaTime = 0, s_unscaledDeltaTime = 0, s_time = 0, s_unscaledTime = 0;
    static inline float s_timeScale = 1, s_fixedDeltaTime = 0.02f, s_fixedTime = 0,
                        s_maximumDeltaTime = 1.0f / 3;
    static inline long s_frameCount = 0;
    static inline bool s_inFixedStep = false;
};
