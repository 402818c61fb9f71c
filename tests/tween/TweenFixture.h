#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

// Every case starts with no tweens, an empty world, a fresh clock and a reseeded generator, and runs
// frames through a frame loop with the facility installed.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Tweens::Install(loop);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Tweens::Clear();
        World::Current().DestroyScene(true);
        Time::Reset();
        Random::InitState(1);
    }
    // Frame times that are exact in binary, so that tweens end on the frame one expects.
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i)
            loop.Step(dt);
    }
    FrameLoop loop;
};

// A float the tests tween through a getter and setter, counting the writes.
struct Probe {
    float x = 0;
    int writes = 0;
    Tween To(float end, float duration) {
        return Tweens::To([this] { return x; },
                          [this](float v) {
                              x = v;
                              ++writes;
                          },
                          end, duration);
    }
};

using Log = std::vector<std::string>;
