/*
 * Gives each case its own world state, frame loop and preference store, and drives time by
 * stepping that loop. SetUp connects the store before it resets the shared state. TearDown resets
 * the world while the store is still there, then disconnects the store, and only then frees it and
 * deletes the folder.
 */
#pragma once
// A headless world with a fresh preference store in a temporary folder, reseeded per case.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("cs-game-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        store = std::make_unique<PrefStore>(_dir / "prefs.json");
        PlayerPrefs::Use(store.get());
        ResetWorld();
    }
    void TearDown() override {
        ResetWorld();
        PlayerPrefs::Use(nullptr);
        store.reset();
        std::filesystem::remove_all(_dir);
    }
    // Leaves the preference store as it is, so a case can call this to play a second launch over
    // the same saved data.
    static void ResetWorld() {
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        SceneManager::SetBuildList({});
        InputFeed::Reset();
        Time::Reset();
        Random::InitState(1);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            loop.Step(dt);
    }
    // Adding 0.5 rounds to the nearest whole frame: 0.75 s at 1/60 is 45 frames.
    void Seconds(float s, float dt = 1.0f / 60) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

    std::unique_ptr<PrefStore> store;
    FrameLoop loop;

private:
    std::filesystem::path _dir;
};
