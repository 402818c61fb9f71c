#pragma once
// A component that plays clips through the installed audio backend. There is one listener and no
// panning: every source is heard the same wherever it is.
//
// Play() plays `clip` on the source's own voice, restarting it; PlayOneShot() adds a voice of its
// own each time, so one-shots of the same clip overlap instead of cutting each other off. A one-shot
// keeps the pitch the source had when it started; every voice of the source follows its volume and
// mute. A source that is disabled, or whose object is inactive, plays nothing: disabling it stops
// whatever it was playing, and plays asked of it while disabled are dropped.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

class AudioSource : public Component {
    CS_COMPONENT(AudioSource, Component, clip, volume, pitch, loop, mute, playOnAwake)
public:
    AudioClipRef clip;
    // 0..1 (clamped when played).
    float volume = 1;
    // Playback speed: 1 is as recorded, 2 an octave up in half the time. Not above 0: silent (a
    // play asked for at such a pitch makes no voice; the source's own voice holds still).
    float pitch = 1;
    // Play() repeats the clip until Stop(); one-shots never loop.
    bool loop = false;
    // Silent, but voices go on and are heard again when unmuted.
    bool mute = false;
    // Play() once when first active (before the first Update).
    bool playOnAwake = false;

    void Play();
    // Stops the source's own voice and its one-shots.
    void Stop();
    // Whether any voice of this source (its own or a one-shot) is still sounding.
    bool isPlaying() const;
    // `volumeScale` (>= 0) multiplies the source's volume for this one play.
    void PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale = 1);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sync();
    // The installed mixer, after forgetting handles that belong to a replaced one.
    AudioMixer* Mixer();
    void Note(const AudioClip& played, float voiceVolume, bool oneShot, bool made) const;
    // The volume clamped to 0..1, and that as heard (0 while muted).
    float Volume() const;
    float Gain() const;

    // What the voices were last told; a copy of the source starts with none.
    struct Voices {
        Voices() = default;
        Voices(const Voices&) {}
        Voices& operator=(const Voices&) { return *this; }
        void Forget() { own = 0, volume = -1, pitch = 1; }
        int generation = -1; // of Audio's installs, when these were told
        VoiceId own = 0;
        float volume = -1;
        float pitch = 1;
    };
    Voices _voices;
};
