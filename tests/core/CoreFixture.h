#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

// Every case starts from an empty world, a fresh clock and a reseeded generator.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        SceneManager::SetBuildList({});
        Time::Reset();
        Random::InitState(1);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            loop.Step(dt);
    }
    FrameLoop loop;
    std::vector<std::string> log; // outlives the test body, so teardown's OnDestroy can still write
};

// Writes each hook it receives, with its object's name, into a shared log.
class Recorder : public Component {
    CS_COMPONENT(Recorder, Component, label)
public:
    std::string label;
    std::vector<std::string>* log = nullptr;
    Recorder() = default;
    Recorder(std::vector<std::string>* l, std::string name) : label(std::move(name)), log(l) {}
    void Awake() override { Put("Awake"); }
    void OnEnable() override { Put("OnEnable"); }
    void Start() override { Put("Start"); }
    void Update() override { Put("Update"); }
    void LateUpdate() override { Put("LateUpdate"); }
    void FixedUpdate() override { Put("FixedUpdate"); }
    void OnDisable() override { Put("OnDisable"); }
    void OnDestroy() override { Put("OnDestroy"); }

private:
    void Put(const char* what) {
        if (log) log->push_back(label + ":" + what);
    }
};
