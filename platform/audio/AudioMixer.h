#pragma once
// Mixes the sounding voices into interleaved stereo float frames. Each voice plays one clip from its
// start, resampled by its pitch (linear interpolation), at its gain; the sum passes the master gain
// and a soft limiter, so the output never leaves [-1, 1].
//
// Threads: Start, Stop, the setters, the queries and Collect belong to one thread (the main thread);
// Mix may run on another (the audio device's). They meet only through per-voice atomics: Mix never
// locks, allocates or frees. A finished voice keeps its clip until the main thread's next Collect
// (Start collects too), so no clip is ever freed on the audio thread.
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/AudioClip.h"

// One voice; 0 is no voice. A handle of a finished voice stays invalid after its slot is reused.
using VoiceId = uint64_t;

struct VoiceStart {
    AudioClipRef clip;
    // Who started it (an AudioSource's instance id), for changes and stops that reach all its voices.
    int64_t owner = 0;
    // The owner's volume (0..1) and this voice's own scale of it (>= 0): the voice's gain is their product.
    float volume = 1;
    float scale = 1;
    // Playback speed: 2 is an octave up and half as long. Not above 0 (or not finite): silent.
    float pitch = 1;
    bool loop = false;
};

class AudioMixer {
public:
    static constexpr int kVoices = 64;
    static constexpr int kChannels = 2;

    // `sampleRate`: output frames per second.
    explicit AudioMixer(int sampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return _sampleRate; }

    // A new voice from the clip's first frame. None (0) for an empty clip, a pitch that is not above
    // 0 (such a voice would never end) or when all voices are busy (counted in droppedStarts).
    VoiceId Start(const VoiceStart& start);
    // Ends a voice with a fade of a few milliseconds; it no longer counts as playing.
    void Stop(VoiceId voice);
    void StopOwner(int64_t owner);
    // Volume 0..1 (clamped) for every voice of the owner, each times its own scale.
    void SetOwnerVolume(int64_t owner, float volume);
    // Pitch of one voice from the next mixed frame on; not above 0 holds the voice silent in place.
    void SetPitch(VoiceId voice, float pitch);

    bool IsPlaying(VoiceId voice) const;
    int CountPlaying(int64_t owner) const;
    int CountPlaying() const;
    // Voices not free for a new start: sounding, fading out, or ended but not yet collected.
    int CountBusy() const;
    int droppedStarts() const { return _dropped; }

    // Master gain 0..1 (clamped) and mute, applied after the voices are summed; voices go on
    // advancing while muted.
    void SetMasterVolume(float volume);
    float masterVolume() const { return _master.load(std::memory_order_relaxed); }
    void SetMuted(bool muted) { _muted.store(muted, std::memory_order_relaxed); }
    bool muted() const { return _muted.load(std::memory_order_relaxed); }

    // Releases the clips of voices that ended. Main thread.
    void Collect();

    // Writes `frames` interleaved stereo frames into `out` (overwriting it). Audio thread.
    void Mix(float* out, int frames) noexcept;
    // Frames mixed so far, from any thread.
    int64_t mixedFrames() const { return _mixedFrames.load(std::memory_order_relaxed); }

private:
    // Free -(main)-> Starting -(audio)-> Playing -(audio)-> Done -(main)-> Free. The side that moves
    // a slot out of a state is the only one that writes its plain fields in that state.
    enum State : uint8_t { Free, Starting, Playing, Done };
    struct Slot {
        std::atomic<uint8_t> state{Free};
        std::atomic<bool> stop{false};
        std::atomic<float> gain{0};
        std::atomic<float> pitch{1};
        // Written by the main thread while Free, read by the audio thread afterwards.
        const AudioClip* clip = nullptr;
        bool loop = false;
        // Main thread only.
        AudioClipRef hold;
        int64_t owner = 0;
        float scale = 1;
        uint32_t generation = 0;
        // Audio thread only.
        double position = 0;
        int fadeLeft = -1;
    };

    const Slot* Find(VoiceId voice) const;
    bool MixVoice(Slot& s, float* out, int frames) noexcept;
    static bool Sounding(const Slot& s);

    int _sampleRate;
    int _fadeFrames;
    std::array<Slot, kVoices> _slots;
    std::atomic<float> _master{1};
    std::atomic<bool> _muted{false};
    std::atomic<int64_t> _mixedFrames{0};
    int _dropped = 0;
};
