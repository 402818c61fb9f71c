/*
 * Mixes up to 64 voices held in fixed slots, handing each slot between the main and the audio
 * thread through its atomic state. Start fills a free slot and publishes it; Mix adopts it, adds
 * its samples block by block and marks it done; Collect then drops the clip and frees the slot.
 * Stops, gains and pitches travel as atomics that Mix reads once per voice and block, so a change
 * is heard from a following block. Main-thread calls reach a single voice by a handle that joins
 * slot index and generation.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {
// The low 8 bits of a handle are the slot index and the rest the generation: generation 3 in slot
// 5 gives 3 * 256 + 5 = 773.
constexpr int kIndexBits = 8;
static_assert(AudioMixer::kVoices <= (1 << kIndexBits));

float Clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
} // NaN reads as 0

bool Audible(float pitch) {
    return pitch > 0 && std::isfinite(pitch);
}

// Linear below the knee, then bends smoothly (matching slope) towards 1 without reaching it.
float SoftLimit(float x) {
    constexpr float knee = 0.8f;
    float a = std::fabs(x);
    if (a <= knee) return x;
    float over = (a - knee) / (1 - knee);
    // An input of 1 gives 0.8 + 0.2 * tanh(1), about 0.95.
    float y = knee + (1 - knee) * std::tanh(over);
    return x < 0 ? -y : y;
}
} // namespace

AudioMixer::AudioMixer(int sampleRate) : _sampleRate(sampleRate), _fadeFrames(std::max(1, sampleRate / 200)) {
    assert(sampleRate > 0 && "the mixer needs a positive output rate");
}

bool AudioMixer::Sounding(const Slot& s) {
    uint8_t st = s.state.load(std::memory_order_acquire);
    // A stopped voice may still be fading in its slot, yet it stops counting from the moment of
    // the request.
    return (st == Starting || st == Playing) && !s.stop.load(std::memory_order_relaxed);
}

const AudioMixer::Slot* AudioMixer::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    size_t index = voice & ((1u << kIndexBits) - 1);
    if (index >= _slots.size()) return nullptr;
    const Slot& s = _slots[index];
    // A reused slot carries a different generation, so an old handle finds nothing.
    if (s.generation != static_cast<uint32_t>(voice >> kIndexBits)) return nullptr;
    return &s;
}

void AudioMixer::Collect() {
    for (Slot& s : _slots)
        if (s.state.load(std::memory_order_acquire) == Done) {
            // The audio thread no longer touches a Done slot, so the last reference may be dropped
            // here; Free is stored only after that, once the slot is empty.
            s.hold = nullptr;
            s.clip = nullptr;
            s.state.store(Free, std::memory_order_release);
        }
}

VoiceId AudioMixer::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->frames() == 0 || !Audible(start.pitch)) return 0;
    Collect();
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        if (s.state.load(std::memory_order_acquire) != Free) continue;
        s.hold = start.clip;
        s.clip = start.clip.get();
        s.loop = start.loop;
        s.owner = start.owner;
        s.scale = std::max(0.0f, start.scale); // NaN reads as 0
        // Wraps at 24 bits and skips 0, so no handle equals 0, the value for no voice.
        s.generation = (s.generation + 1) & 0xFFFFFF;
        if (s.generation == 0) s.generation = 1;
        s.stop.store(false, std::memory_order_relaxed);
        s.gain.store(Clamp01(start.volume) * s.scale, std::memory_order_relaxed);
        s.pitch.store(start.pitch, std::memory_order_relaxed);
        // Must come last: the release store makes the fields above visible to the audio thread
        // once it reads Starting.
        s.state.store(Starting, std::memory_order_release);
        return (static_cast<VoiceId>(s.generation) << kIndexBits) | i;
    }
    ++_dropped;
    return 0;
}

void AudioMixer::Stop(VoiceId voice) {
    if (const Slot* s = Find(voice)) const_cast<Slot*>(s)->stop.store(true, std::memory_order_relaxed);
}

void AudioMixer::StopOwner(int64_t owner) {
    for (Slot& s : _slots)
        if (s.state.load(std::memory_order_acquire) != Free && s.owner == owner)
            s.stop.store(true, std::memory_order_relaxed);
}

void AudioMixer::SetOwnerVolume(int64_t owner, float volume) {
    float v = Clamp01(volume);
    for (Slot& s : _slots)
        if (s.state.load(std::memory_order_acquire) != Free && s.owner == owner)
            s.gain.store(v * s.scale, std::memory_order_relaxed);
}

void AudioMixer::SetPitch(VoiceId voice, float pitch) {
    if (const Slot* s = Find(voice)) const_cast<Slot*>(s)->pitch.store(pitch, std::memory_order_relaxed);
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    const Slot* s = Find(voice);
    return s && Sounding(*s);
}

int AudioMixer::CountPlaying(int64_t owner) const {
    int n = 0;
    for (const Slot& s : _slots)
        n += Sounding(s) && s.owner == owner;
    return n;
}

int AudioMixer::CountPlaying() const {
    int n = 0;
    for (const Slot& s : _slots)
        n += Sounding(s);
    return n;
}

int AudioMixer::CountBusy() const {
    int n = 0;
    for (const Slot& s : _slots)
        n += s.state.load(std::memory_order_acquire) != Free;
    return n;
}

void AudioMixer::SetMasterVolume(float volume) {
    _master.store(Clamp01(volume), std::memory_order_relaxed);
}

void AudioMixer::Mix(float* out, int frames) noexcept {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    for (Slot& s : _slots) {
        uint8_t st = s.state.load(std::memory_order_acquire);
        if (st == Starting) {
            // Position and fade belong to the audio thread, so it resets them itself when it
            // adopts the slot.
            s.position = 0;
            s.fadeLeft = -1;
            s.state.store(Playing, std::memory_order_relaxed);
            st = Playing;
        }
        if (st != Playing) continue;
        if (!MixVoice(s, out, frames)) s.state.store(Done, std::memory_order_release);
    }
    float master = _muted.load(std::memory_order_relaxed) ? 0.0f : _master.load(std::memory_order_relaxed);
    for (size_t i = 0, n = static_cast<size_t>(frames) * kChannels; i < n; ++i)
        out[i] = SoftLimit(out[i] * master);
    _mixedFrames.fetch_add(frames, std::memory_order_relaxed);
}

// Adds one voice into `out`; false once the voice has ended.
bool AudioMixer::MixVoice(Slot& s, float* out, int frames) noexcept {
    // A negative fadeLeft means no fade has begun, so a stop seen again in later blocks does not
    // restart it. At 48000 frames per second the fade is 240 frames, or 5 ms.
    if (s.stop.load(std::memory_order_relaxed) && s.fadeLeft < 0) s.fadeLeft = _fadeFrames;
    if (s.fadeLeft == 0) return false;

    const AudioClip& clip = *s.clip;
    const float* data = clip.data();
    const int64_t n = clip.frames();
    const bool stereo = clip.channels() == 2;
    const float gain = s.gain.load(std::memory_order_relaxed);
    const float pitch = s.pitch.load(std::memory_order_relaxed);
    // A held voice keeps its place; only a stop (with its fade, which then ends it) moves it on.
    if (!Audible(pitch)) {
        if (s.fadeLeft < 0) return true;
        s.fadeLeft = std::max(0, s.fadeLeft - frames);
        return s.fadeLeft > 0;
    }
    // Clip frames per output frame: a 24000 Hz clip at pitch 2 in a 48000 Hz mix advances by 1.
    const double step = static_cast<double>(pitch) * clip.sampleRate() / _sampleRate;

    double pos = s.position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= static_cast<double>(n)) {
            if (!s.loop) return false;
            // One step can exceed a short clip's length, so the remainder is taken rather than
            // subtracting n once; the fraction survives the wrap.
            pos = std::fmod(pos, static_cast<double>(n));
        }
        int64_t i0 = static_cast<int64_t>(pos);
        float frac = static_cast<float>(pos - static_cast<double>(i0));
        int64_t i1 = i0 + 1;
        // The last frame blends into frame 0 when looping, and towards silence otherwise.
        bool hasNext = i1 < n || s.loop;
        if (i1 >= n) i1 = 0;
        float l0, r0, l1 = 0, r1 = 0;
        if (stereo) {
            l0 = data[2 * i0];
            r0 = data[2 * i0 + 1];
            if (hasNext) l1 = data[2 * i1], r1 = data[2 * i1 + 1];
        } else {
            l0 = r0 = data[i0];
            if (hasNext) l1 = r1 = data[i1];
        }
        float g = gain;
        if (s.fadeLeft >= 0) {
            if (s.fadeLeft == 0) return false;
            g *= static_cast<float>(s.fadeLeft) / _fadeFrames;
            --s.fadeLeft;
        }
        out[2 * i] += (l0 + (l1 - l0) * frac) * g;
        out[2 * i + 1] += (r0 + (r1 - r0) * frac) * g;
        pos += step;
    }
    s.position = pos;
    return true;
}
