#pragma once
// The run's sound output (a documented engine singleton): the installed backend with its mixer, the
// master volume and mute, and the library of named clips. Sources play through it; with no backend
// installed every play is silent and unrecorded.
#include <memory>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLibrary.h"

class Audio {
public:
    // Replaces the backend (the old one stops at once, its voices with it). The master volume and
    // mute carry over to the new one.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend* backend() { return s_backend.get(); }
    // Counts installs, so that voice handles of a replaced backend are never taken for the new one's.
    static int generation() { return s_generation; }
    // Null without a backend.
    static AudioMixer* mixer() { return s_backend ? &s_backend->mixer() : nullptr; }
    // Output frames per second of the installed backend; 48000 without one.
    static int sampleRate();

    // Silences everything (voices go on advancing); kept across backends.
    static void SetMuted(bool muted);
    static bool IsMuted() { return s_muted; }
    // 0..1, clamped.
    static void SetMasterVolume(float volume);
    static float masterVolume() { return s_masterVolume; }

    // The frame loop's step (unscaled seconds): lets the backend mix or tidy up.
    static void Advance(float unscaledSeconds);
    // Hands a play to the backend's log.
    static void NotePlay(const AudioPlayRecord& record);

    static void SetSounds(SoundLibrary library) { s_sounds = std::move(library); }
    static const SoundLibrary& sounds() { return s_sounds; }
    // The library's clip of that name; null when it has none.
    static AudioClipRef Clip(std::string_view name) { return s_sounds.Find(name); }

    // Drops the backend and the library and unmutes: a new run, or the end of one (before SDL_Quit).
    static void Reset();

private:
    static inline std::unique_ptr<AudioBackend> s_backend;
    static inline SoundLibrary s_sounds;
    static inline bool s_muted = false;
    static inline float s_masterVolume = 1;
    static inline int s_generation = 0;
};
