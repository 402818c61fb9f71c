/*
 * Chooses and installs the audio backend, fills the sound library and hooks audio into the frame
 * loop.
 */
#include "platform/audio/InstallAudio.h"

#include <cstdio>

#include "platform/audio/Audio.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"

void InstallAudio(FrameLoop& loop, AudioOutput output, int sampleRate) {
    std::unique_ptr<AudioBackend> backend;
    if (output == AudioOutput::Device) {
        std::string error;
        backend = SdlAudioBackend::Open(sampleRate, &error);
        if (!backend) std::fprintf(stderr, "audio: %s; the game runs without sound\n", error.c_str());
    }
    if (!backend) backend = std::make_unique<NullAudioBackend>(sampleRate);
    Audio::Install(std::move(backend));
    // Has to follow Install, since the rate passed here is that of the installed backend.
    Audio::SetSounds(SoundLibrary::FromRecipes(GameSoundRecipes(), Audio::sampleRate()));
    // Captures no backend, so it follows a later replacement and does nothing after Reset.
    loop.AddHook(FramePhase::Render, [] { Audio::Advance(Time::unscaledDeltaTime()); });
}
