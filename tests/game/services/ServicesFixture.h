#pragma once
// A game world with the modules the services use installed as the application installs them
// (tweens, UI, null audio at a low rate, cameras), haptics and the publisher started afresh (ads
// ready, 1 s placeholders that close by themselves) and the services' statics cleared.
#include "../GameFixture.h"
#include "game/services/AdsManager.h"
#include "game/services/BackgroundController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/InstallAudio.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Screen.h"
#include "platform/haptics/Haptics.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetServices();
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        InstallUi(loop);
        Tweens::Install(loop);
        InstallAudio(loop, AudioOutput::Null, 8000);
        InstallCameras(loop);
    }
    void TearDown() override {
        ResetServices();
        GameTest::TearDown();
        Audio::Reset();
    }
    void ResetServices() {
        Tweens::Clear();
        World::Current().DestroyScene(true);
        PublisherCore::Reset();
        Haptics::Reset();
        EventSystem::Reset();
        Screen::SetSize(540, 960);
        AdsManager::canShow = false;
        BackgroundController::backgroundLastHeight = 0;
        StartPublisher(PublisherSettings::Ads::Ready);
    }
    static void StartPublisher(PublisherSettings::Ads ads) {
        PublisherCore::Reset();
        PublisherSettings s;
        s.ads = ads;
        s.adSeconds = 1.0f;
        ASSERT_EQ(PublisherCore::Configure(s), "");
        PublisherCore::Setup();
    }
};
