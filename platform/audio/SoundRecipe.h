#pragma once
// A sound described as data: a few layers, each an oscillator or noise with its own timing, pitch
// glide, level envelope and filter, summed and scaled to a peak. Synthesize turns a recipe into a
// clip. The same recipe always gives the same samples (the noise has its own fixed seed; the run's
// Random is never touched).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

enum class Wave : uint8_t { Sine, Triangle, Square, Saw, Noise };
enum class SynthFilter : uint8_t { None, LowPass, HighPass, BandPass };

struct SynthLayer {
    Wave wave = Wave::Sine;
    // Seconds from the clip's start, and the layer's own length in seconds.
    float start = 0;
    float length = 0.1f;
    // Hz at the layer's start and after the glide; an exponential glide over `glide` seconds (0: the
    // whole layer). Noise has no pitch.
    float freq = 440;
    float freqEnd = 0; // 0: no glide
    float glide = 0;
    // Linear level at the envelope's top.
    float gain = 1;
    // Seconds of linear rise; then the level falls by 1/e every `decay` seconds (0: it holds). The
    // last few milliseconds always fade to 0, so no layer ends with a click.
    float attack = 0.002f;
    float decay = 0;
    // A resonant filter whose cutoff (Hz) glides exponentially over the layer; `resonance` is its Q.
    SynthFilter filter = SynthFilter::None;
    float cutoff = 1000;
    float cutoffEnd = 0; // 0: no glide
    float resonance = 0.707f;
    // Vibrato: pitch and cutoff swing by +-vibratoDepth (a fraction) at vibratoHz.
    float vibratoHz = 0;
    float vibratoDepth = 0;
    // Tremolo: the level dips by up to tremoloDepth (0..1) at tremoloHz.
    float tremoloHz = 0;
    float tremoloDepth = 0;
};

struct SoundRecipe {
    std::string_view name;
    std::vector<SynthLayer> layers;
    // The clip is scaled so that its loudest sample has this level.
    float peak = 0.7f;
};

// A mono clip named after the recipe, as long as its longest-reaching layer, at `sampleRate` frames
// per second.
AudioClipRef Synthesize(const SoundRecipe& recipe, int sampleRate);
