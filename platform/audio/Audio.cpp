/*
 * Keeps the master settings and passes them, plays and frame steps on to whichever backend is
 * installed; without one, settings are still stored for the next Install.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

void Audio::Install(std::unique_ptr<AudioBackend> backend) {
    s_backend = std::move(backend);
    // Bumped even for a null backend, so sources forget handles that the old mixer issued.
    ++s_generation;
    if (!s_backend) return;
    s_backend->mixer().SetMuted(s_muted);
    s_backend->mixer().SetMasterVolume(s_masterVolume);
}

int Audio::sampleRate() {
    return s_backend ? s_backend->mixer().sampleRate() : 48000;
}

void Audio::SetMuted(bool muted) {
    s_muted = muted;
    if (s_backend) s_backend->mixer().SetMuted(muted);
}

void Audio::SetMasterVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    s_masterVolume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    if (s_backend) s_backend->mixer().SetMasterVolume(s_masterVolume);
}

void Audio::Advance(float unscaledSeconds) {
    if (s_backend) s_backend->Advance(unscaledSeconds);
}

void Audio::NotePlay(const AudioPlayRecord& record) {
    if (s_backend) s_backend->OnPlay(record);
}

void Audio::Reset() {
    s_backend.reset();
    ++s_generation;
    s_sounds = SoundLibrary();
    s_muted = false;
    s_masterVolume = 1;
}
