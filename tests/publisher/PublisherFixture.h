#pragma once
// An empty world on a half-size screen with a fresh publisher run: settings in memory only (a case
// that needs the events file gives a folder), the UI installed as the application does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/publisher/Publisher.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

class PublisherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        InstallUi(loop);
        folder = std::filesystem::temp_directory_path() /
                 ("cs-publisher-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        Reset();
        std::filesystem::remove_all(folder);
    }
    static void Reset() {
        PublisherCore::Reset();
        ASSERT_EQ(PublisherCore::Configure(PublisherSettings{}), "");
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        Application::Reset();
        InputFeed::Reset();
        EventSystem::Reset();
        Time::Reset();
        Random::InitState(1);
        Screen::SetSize(540, 960);
    }
    // Configures and starts the services.
    void Start(PublisherSettings settings) {
        ASSERT_EQ(PublisherCore::Configure(settings), "");
        PublisherCore::Setup();
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            loop.Step(dt);
    }

    FrameLoop loop;
    std::filesystem::path folder;
};
