/*
 * Gives the camera tests a main camera that only moves when Frames steps the loop. Rig adds
 * virtual cameras for the brain to choose from, and View reads the result off the rendering
 * camera.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

// An empty world and fresh clock per case, a rendering camera with its brain, and the camera step
// installed in the loop.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world, clock and random generator are global, so they are cleared before the test as
        // well as after it.
        Reset();
        InstallCameras(loop);
        GameObject* o = GameObject::Create("Main Camera");
        camera = o->AddComponent<Camera>();
        brain = o->AddComponent<CameraBrain>();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Current().DestroyScene(true);
        Time::Reset();
        Random::InitState(1);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            loop.Step(dt);
    }
    static VirtualCamera* Rig(const std::string& name, Vector3 pos, int priority) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        auto* v = o->AddComponent<VirtualCamera>();
        // Written to the field after the component exists, so the brain picks it up at the next
        // camera step.
        v->priority = priority;
        return v;
    }
    Vector3 View() const { return camera->transform().position(); }

    FrameLoop loop;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};
