/*
 * Drives a frame by alternating World passes with the hooks registered for each phase; game time
 * left over from fixed steps carries into the next frame.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

void FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    _hooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void FrameLoop::RunHooks(FramePhase phase) {
    // Hooks run in registration order. One must not add another to its own phase here, as growing
    // the vector would invalidate this loop.
    for (auto& h : _hooks[static_cast<int>(phase)])
        h();
}

void FrameLoop::Step(float unscaledSeconds) {
    World& world = World::Current();
    Time::BeginFrame(unscaledSeconds);
    RunHooks(FramePhase::Input);

    _fixedAccumulator += Time::deltaTime();
    // A small tolerance so that a frame of exactly one step is not lost to rounding.
    const double step = Time::fixedDeltaTime();
    // With a step of 0.02 and 0.05 built up, two steps run and 0.01 remains. A step of zero or
    // less runs none, where the loop would otherwise never end.
    while (step > 0 && _fixedAccumulator >= step - 1e-6) {
        _fixedAccumulator -= step;
        Time::BeginFixedStep();
        world.RunFixedUpdate();
        RunHooks(FramePhase::Physics);
        Time::EndFixedStep();
    }

    world.RunPendingStarts();
    world.RunUpdate();
    RunHooks(FramePhase::Tweens);
    world.RunLateUpdate();
    RunHooks(FramePhase::Camera);
    RunHooks(FramePhase::UiLayout);
    RunHooks(FramePhase::Render);
    world.FlushDestroys();
    SceneManager::ProcessPendingLoad();
}
