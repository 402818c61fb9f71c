/*
 * Turns a component's fields and play requests into mixer voices tagged with the component's
 * instance id. Each play first syncs changed fields, then starts a voice and logs it, even when
 * the mixer refused it. Handles and last-sent values are dropped once the installed backend is
 * found to have changed.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

AudioMixer* AudioSource::Mixer() {
    if (_voices.generation != Audio::generation()) _voices.Forget();
    _voices.generation = Audio::generation();
    return Audio::mixer();
}

float AudioSource::Volume() const {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

float AudioSource::Gain() const {
    return mute ? 0.0f : Volume();
}

void AudioSource::Note(const AudioClip& played, float voiceVolume, bool oneShot, bool made) const {
    AudioPlayRecord r;
    r.clip = played.name();
    r.volume = voiceVolume;
    r.pitch = pitch;
    r.loop = loop && !oneShot;
    r.oneShot = oneShot;
    r.audible = made && !mute && !Audio::IsMuted();
    r.time = Time::unscaledTime();
    r.frame = Time::frameCount();
    r.source = gameObject().Path();
    Audio::NotePlay(r);
}

void AudioSource::Play() {
    AudioMixer* mixer = Mixer();
    if (!mixer || !clip || !isActiveAndEnabled()) return;
    // Brings the remembered values level with those the new voice starts with. Otherwise pitch
    // going 1, 2, Play, 1 would look unchanged to the next Sync and leave the voice at 2.
    Sync();
    mixer->Stop(_voices.own);
    _voices.own = mixer->Start(
        {.clip = clip, .owner = GetInstanceID(), .volume = Gain(), .pitch = pitch, .loop = loop});
    // Logs the volume without mute, which shows only in the audible flag.
    Note(*clip, Volume(), false, _voices.own != 0);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale) {
    AudioMixer* mixer = Mixer();
    if (!mixer || !oneShotClip || !isActiveAndEnabled()) return;
    Sync();
    float scale = volumeScale > 0 ? volumeScale : 0.0f;
    VoiceId v = mixer->Start(
        {.clip = oneShotClip, .owner = GetInstanceID(), .volume = Gain(), .scale = scale, .pitch = pitch});
    Note(*oneShotClip, Volume() * scale, true, v != 0);
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Mixer()) mixer->StopOwner(GetInstanceID());
    _voices.own = 0;
}

bool AudioSource::isPlaying() const {
    AudioMixer* mixer = Audio::mixer();
    return mixer && mixer->CountPlaying(GetInstanceID()) > 0;
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    Sync();
}

// Passes changed fields on to the voices that are sounding.
void AudioSource::Sync() {
    AudioMixer* mixer = Mixer();
    if (!mixer) return;
    float gain = Gain();
    // After Forget the remembered volume is -1, which no gain equals, so the first Sync sends it.
    if (gain != _voices.volume) {
        mixer->SetOwnerVolume(GetInstanceID(), gain);
        _voices.volume = gain;
    }
    if (pitch != _voices.pitch) {
        mixer->SetPitch(_voices.own, pitch);
        _voices.pitch = pitch;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Voices hold their own clip reference and would sound on without the component.
    Stop();
}
