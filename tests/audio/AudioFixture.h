/*
 * Renders audio offline so that tests can check exact samples. SetUp installs the capturing
 * backend, a test plays clips on sources, Mix advances the output, and Left or At reads the
 * capture. The capture is interleaved stereo, so At(0.05) reads index 2 * 2400; At checks no
 * bounds, so that moment must have been mixed first.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "SignalAnalysis.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

// Every case starts from an empty world, a fresh clock, a reseeded generator and a capturing null
// backend at 48 kHz.
class AudioTest : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;

    void SetUp() override {
        // Clears global state an earlier test may have left, before the new backend goes in.
        Reset();
        auto backend = std::make_unique<NullAudioBackend>(kRate);
        out = backend.get();
        out->SetCapturing(true);
        Audio::Install(std::move(backend));
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        Audio::Reset();
        Time::Reset();
        Random::InitState(1);
    }

    static AudioClipRef Sine(double hz, double seconds, int rate = kRate, float level = 0.5f,
                             const char* name = "sine") {
        // The count is cut to whole samples: 0.5 s at 22050 Hz gives 11025.
        std::vector<float> s(static_cast<size_t>(seconds * rate));
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = level * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
        return AudioClipRef::Make(name, rate, 1, std::move(s));
    }
    // A constant level: sums of overlapping voices read off directly.
    static AudioClipRef Level(float level, double seconds, const char* name = "level") {
        return AudioClipRef::Make(name, kRate, 1,
                                  std::vector<float>(static_cast<size_t>(seconds * kRate), level));
    }

    AudioSource* Source(const char* name = "speaker") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    // Rounds to the nearest frame, so a product just under a whole number loses none.
    void Mix(double seconds) { out->MixFrames(static_cast<int64_t>(std::llround(seconds * kRate))); }
    std::vector<float> Left() const { return measure::Channel(out->Captured(), 0); }
    // The left channel's level at a moment of the capture.
    float At(double seconds) const { return out->Captured()[2 * static_cast<size_t>(seconds * kRate)]; }

    // Not owning: SetUp moves the backend into Audio, so don't use this once a test has reset or
    // replaced it.
    NullAudioBackend* out = nullptr;
};
