#pragma once
// Runs one frame of the game in the engine's fixed order:
//   Input hooks; fixed steps (FixedUpdate, then Physics hooks) for the game time that has built up;
//   pending Starts; Update; Tween hooks; LateUpdate; Camera hooks; UiLayout hooks; Render hooks;
//   deferred destroys; a pending scene load.
// Modules outside the core (input, physics, tweens, cameras, UI, renderer) register their hooks;
// the application owns the loop.
#include <functional>
#include <vector>

enum class FramePhase { Input, Physics, Tweens, Camera, UiLayout, Render, Count };

class FrameLoop {
public:
    void AddHook(FramePhase phase, std::function<void()> hook);
    // Advances the run by one frame of `unscaledSeconds` of real (or simulated) time.
    void Step(float unscaledSeconds);

private:
    void RunHooks(FramePhase phase);
    std::vector<std::function<void()>> _hooks[static_cast<int>(FramePhase::Count)];
    double _fixedAccumulator = 0;
};
