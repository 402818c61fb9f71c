#include "platform/audio/InstallAudio.h"
#include "AudioFixture.h"

using namespace measure;

// The application's path: the null backend advances with each frame's unscaled time, so a sound
// asked for in a frame is heard from that frame's stretch of output, and it does so even while game
// time stands still (as it does behind an ad).
TEST_F(AudioTest, InstalledNullAudioMixesEachFrameOfUnscaledTime) {
    Audio::Reset();
    FrameLoop loop;
    InstallAudio(loop, AudioOutput::Null);
    auto* null = dynamic_cast<NullAudioBackend*>(Audio::backend());
    ASSERT_TRUE(null);
    null->SetCapturing(true);
    ASSERT_TRUE(Audio::Clip("Coin"));
    EXPECT_EQ(Audio::Clip("Coin")->sampleRate(), Audio::sampleRate());

    AudioSource* s = Source();
    for (int i = 0; i < 3; ++i)
        loop.Step(1.0f / 60);
    Time::SetTimeScale(0);
    s->PlayOneShot(Level(0.25f, 0.1));
    for (int i = 0; i < 9; ++i)
        loop.Step(1.0f / 60);
    EXPECT_EQ(null->capturedFrames(), 12 * kRate / 60);
    std::vector<float> heard = measure::Channel(null->Captured(), 0);
    EXPECT_EQ(heard[3 * kRate / 60 - 1], 0.0f);
    EXPECT_NEAR(heard[3 * kRate / 60], 0.25f, 1e-6);
    EXPECT_NEAR(ActiveSeconds(heard, kRate), 0.1, 1e-4);
    EXPECT_NEAR(null->Plays().at(0).time, 3.0 / 60, 1e-6);
}

TEST_F(AudioTest, FramesOfUnevenLengthAddUpToTheExactSampleCount) {
    for (int i = 0; i < 1000; ++i)
        out->Advance(1.0f / 144);
    EXPECT_NEAR(out->capturedFrames(), 1000.0 * kRate / 144, 1.0);
}
