// The audio thread's budget: one device callback of 512 frames must mix in well under its 10.7 ms
// at 48 kHz, with every voice busy. And the start-up cost of synthesizing the game's sound set.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/SoundLibrary.h"

static void MixCallback(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    AudioMixer mixer(48000);
    std::vector<float> tone(44100);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.1f * std::sin(0.05f * i);
    AudioClipRef clip = AudioClipRef::Make("tone", 44100, 1, tone);
    for (int i = 0; i < voices; ++i)
        mixer.Start({.clip = clip, .pitch = 0.8f + 0.01f * i, .loop = true});
    std::vector<float> out(512 * AudioMixer::kChannels);
    for (auto _ : state) {
        mixer.Mix(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(MixCallback)->Arg(1)->Arg(16)->Arg(AudioMixer::kVoices);

static void SynthesizeGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        SoundLibrary library = SoundLibrary::FromRecipes(GameSoundRecipes(), 48000);
        benchmark::DoNotOptimize(library.size());
    }
}
BENCHMARK(SynthesizeGameSounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
