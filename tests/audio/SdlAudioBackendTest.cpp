#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio/SdlAudioBackend.h"

namespace {
// Waits for `done` for at most `seconds` of wall time.
template <class F> bool Within(double seconds, F done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
} // namespace

// These machines have no sound card: the device must still open (on the dummy driver if need be)
// without a word on stderr, and its callback must run the mixer on the audio thread.
TEST(SdlAudioBackend, OpensQuietlyAndMixesOnTheAudioThread) {
    testing::internal::CaptureStderr();
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(48000, &error);
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(said, "");
    EXPECT_FALSE(backend->name().empty());

    AudioMixer& mixer = backend->mixer();
    ASSERT_TRUE(Within(5, [&] { return mixer.mixedFrames() > 0; })) << "the device never asked for samples";

    // Silence, so that a machine with speakers hears nothing.
    AudioClipRef clip = AudioClipRef::Make("quiet", 48000, 1, std::vector<float>(2400, 0.0f));
    std::weak_ptr<const AudioClip> watch = clip.shared();
    VoiceId v = mixer.Start({.clip = clip});
    clip = nullptr;
    EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_TRUE(Within(5, [&] { return !mixer.IsPlaying(v); }))
        << "the audio thread never finished the voice";
    backend->Advance(0.016f);
    EXPECT_TRUE(watch.expired()) << "the main thread should release a finished voice's clip";
}

TEST(SdlAudioBackend, ClosesAndReopens) {
    for (int i = 0; i < 2; ++i) {
        std::string error;
        auto backend = SdlAudioBackend::Open(44100, &error);
        ASSERT_TRUE(backend) << error;
        EXPECT_EQ(backend->mixer().sampleRate(), 44100);
    }
}

// Main thread and audio thread hand voices to each other all the time; build with a thread
// sanitizer to see that they never race.
TEST(SdlAudioBackend, VoicesStartAndStopWhileTheDeviceMixes) {
    std::string error;
    auto backend = SdlAudioBackend::Open(48000, &error);
    ASSERT_TRUE(backend) << error;
    AudioMixer& mixer = backend->mixer();
    std::vector<VoiceId> voices;
    for (int i = 0; i < 300; ++i) {
        AudioClipRef clip = AudioClipRef::Make("quiet", 48000, 1, std::vector<float>(240 + i, 0.0f));
        voices.push_back(
            mixer.Start({.clip = clip, .owner = i % 3, .pitch = 1 + (i % 4) * 0.5f, .loop = i % 5 == 0}));
        if (i % 2) mixer.Stop(voices[i / 2]);
        if (i % 7 == 0) mixer.StopOwner(1);
        mixer.SetOwnerVolume(i % 3, 0.5f);
        if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        backend->Advance(0.001f);
    }
    for (int owner = 0; owner < 3; ++owner)
        mixer.StopOwner(owner);
    EXPECT_TRUE(Within(5, [&] {
        backend->Advance(0.001f);
        return mixer.CountBusy() == 0;
    })) << "stopped voices never came back free";
}
