/*
 * Turns layered recipes into mono float samples. Synthesize sizes a double-precision buffer to the
 * furthest layer end, lets Render add each layer into it, then scales the sum once, so layers may
 * exceed 1 together without clipping. Within Render each sample passes from oscillator or noise
 * through the filter to the envelope and tremolo. Phase, filter memory and noise state are local
 * to one layer, so layers affect each other only through the sum and the final scale.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kEndFade = 0.005; // seconds

// Band-limiting step correction for the square and saw edges (polyBLEP), t and dt in cycles.
double PolyBlep(double t, double dt) {
    // Just after the wrap the correction climbs from -1 to 0, and just before it from 0 to 1. With
    // dt = 0.1, t = 0.05 gives 0.5 + 0.5 - 0.25 - 1 = -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// A state-variable filter in its trapezoidal form: stable at every cutoff below Nyquist.
class Svf {
public:
    Svf(SynthFilter kind, double q) : _kind(kind), _k(1 / std::max(q, 0.1)) {}
    void SetCutoff(double hz, double rate) {
        // The tangent grows without bound towards half the sample rate, hence the 0.45 cap. Only
        // coefficients change here; the filter's memory in _ic1 and _ic2 carries on, so a moving
        // cutoff doesn't restart it.
        double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, rate * 0.45) / rate);
        _a1 = 1 / (1 + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }
    double Run(double x) {
        double v3 = x - _ic2;
        double v1 = _a1 * _ic1 + _a2 * v3;
        double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2 * v1 - _ic1;
        _ic2 = 2 * v2 - _ic2;
        switch (_kind) {
        case SynthFilter::LowPass:
            return v2;
        case SynthFilter::BandPass:
            return v1;
        case SynthFilter::HighPass:
            return x - _k * v1 - v2;
        case SynthFilter::None:
            break;
        }
        return x;
    }

private:
    SynthFilter _kind;
    double _k, _a1 = 1, _a2 = 0, _a3 = 0;
    double _ic1 = 0, _ic2 = 0;
};

// xorshift64*, seeded per layer.
class Noise {
public:
    // A state of 0 would stay 0 through every shift and xor, so it is swapped for a nonzero
    // constant.
    explicit Noise(uint64_t seed) : _s(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double Next() {
        _s ^= _s >> 12;
        _s ^= _s << 25;
        _s ^= _s >> 27;
        uint64_t r = _s * 0x2545F4914F6CDD1Dull;
        // The top 53 bits divided by 2^52 lie in [0, 2), so the result lies in [-1, 1).
        return static_cast<double>(r >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    uint64_t _s;
};

uint64_t Seed(std::string_view name, size_t layer) {
    // The name's bytes are hashed in order and the layer index is mixed in, so two noise layers of
    // one recipe differ. Renaming a recipe changes its noise.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name)
        h = (h ^ c) * 1099511628211ull;
    return h ^ (0x9E3779B97F4A7C15ull * (layer + 1));
}

// Glides and decays are exponential, so they advance by a constant factor per sample.
void Render(const SynthLayer& L, uint64_t seed, double rate, std::vector<double>& out) {
    const int64_t first = static_cast<int64_t>(std::llround(L.start * rate));
    const int64_t count = static_cast<int64_t>(std::llround(L.length * rate));
    const int64_t glideFrames = std::max<int64_t>(1, std::llround((L.glide > 0 ? L.glide : L.length) * rate));
    const int64_t attackFrames = static_cast<int64_t>(std::llround(L.attack * rate));
    // Multiplying by this once per frame lands on freqEnd after glideFrames: 440 to 880 Hz over
    // 4800 frames is 2^(1/4800), about 1.000144. A glide needs a nonzero starting freq.
    const double freqStep = L.freqEnd > 0 ? std::pow(L.freqEnd / L.freq, 1.0 / glideFrames) : 1.0;
    const double cutoffStep =
        L.cutoffEnd > 0 ? std::pow(L.cutoffEnd / L.cutoff, 1.0 / std::max<int64_t>(1, count)) : 1.0;
    const double decayStep = L.decay > 0 ? std::exp(-1.0 / (L.decay * rate)) : 1.0;
    const bool cutoffMoves = cutoffStep != 1.0 || L.vibratoDepth > 0;
    constexpr int kFilterEvery = 16; // samples between updates of a moving cutoff

    Noise noise(seed);
    Svf svf(L.filter, L.resonance);
    double phase = 0, freq = L.freq, cutoff = L.cutoff, decay = 1;
    for (int64_t i = 0; i < count; ++i) {
        const double t = i / rate;
        const double vib = L.vibratoDepth > 0 ? 1 + L.vibratoDepth * std::sin(kTwoPi * L.vibratoHz * t) : 1.0;

        double x;
        if (L.wave == Wave::Noise) {
            x = noise.Next();
        } else {
            const double dt = freq * vib / rate;
            switch (L.wave) {
            case Wave::Sine:
                x = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                x = 1 - 4 * std::fabs(phase - 0.5);
                break;
            case Wave::Square:
                // A square has two edges per cycle: the rise at phase 0 and the fall at 0.5. The
                // second correction is shifted by half a cycle to meet the fall.
                x = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                    PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
                break;
            default:
                x = 2 * phase - 1 - PolyBlep(phase, dt);
                break;
            }
            // Summing the step, rather than computing phase from t, keeps the wave continuous
            // while glide and vibrato change the pitch.
            phase += dt;
            phase -= std::floor(phase);
            if (i < glideFrames) freq *= freqStep;
        }
        if (L.filter != SynthFilter::None) {
            // The first sample must set the cutoff, because the initial coefficients let nothing
            // through a low-pass. Later updates are spaced out to save the tangent, while cutoff
            // itself advances on every sample.
            if (i == 0 || (cutoffMoves && i % kFilterEvery == 0)) svf.SetCutoff(cutoff * vib, rate);
            x = svf.Run(x);
            cutoff *= cutoffStep;
        }

        double env = 1;
        if (i < attackFrames) {
            // Decay is held at 1 until the rise ends, so the level meets it without a step. With
            // no attack frames this branch, and its division, is never reached.
            env = static_cast<double>(i) / attackFrames;
        } else {
            env = decay;
            decay *= decayStep;
        }
        env *= std::clamp((L.length - t) / kEndFade, 0.0, 1.0);
        if (L.tremoloDepth > 0) env *= 1 - L.tremoloDepth * 0.5 * (1 - std::cos(kTwoPi * L.tremoloHz * t));

        const int64_t at = first + i;
        // Start and length are rounded separately and can overrun the buffer: 1.5 frames each
        // become 2 + 2 = 4, but the buffer holds 3. Samples outside it are dropped.
        if (at >= 0 && at < static_cast<int64_t>(out.size()))
            out[static_cast<size_t>(at)] += x * env * L.gain;
    }
}
} // namespace

AudioClipRef Synthesize(const SoundRecipe& recipe, int sampleRate) {
    const double rate = sampleRate;
    double end = 0;
    for (const SynthLayer& L : recipe.layers)
        end = std::max(end, static_cast<double>(L.start + L.length));
    std::vector<double> mix(static_cast<size_t>(std::ceil(end * rate)), 0.0);
    for (size_t i = 0; i < recipe.layers.size(); ++i)
        Render(recipe.layers[i], Seed(recipe.name, i), rate, mix);

    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::fabs(v));
    // Only the ratios between layer gains matter, since doubling them all halves this scale. A
    // silent mix gets 0 instead of a division by zero.
    const double scale = peak > 0 ? recipe.peak / peak : 0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [&](double v) { return static_cast<float>(v * scale); });
    return AudioClipRef::Make(std::string(recipe.name), sampleRate, 1, std::move(samples));
}
