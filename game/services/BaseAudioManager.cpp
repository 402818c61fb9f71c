/*
 * Gives each listed sound its own AudioSource in Awake, then looks sounds up by name to play or
 * stop them. Awake must have run first, since Play and Stop skip a sound that has no source.
 */
#include "game/services/BaseAudioManager.h"

#include <cassert>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"

BaseAudioManager* BaseAudioManager::Ins() {
    return SceneSingleton<BaseAudioManager>::Get();
}

void BaseAudioManager::Awake() {
    ins = this;
    // Emptied first so that the list matches `sounds` one to one even if it arrives filled.
    audioSourceList.clear();
    for (Sound& s : sounds) {
        AudioSource* source = gameObject().AddComponent<AudioSource>();
        source->clip = s.clip;
        source->volume = s.volume;
        source->pitch = s.pitch;
        source->loop = s.loop;
        s.lenght = s.clip ? static_cast<float>(s.clip->length()) : 0.0f;
        s.source = source;
        audioSourceList.emplace_back(source);
    }
}

Sound* BaseAudioManager::Find(const std::string& name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    // Stops a build with asserts on; with NDEBUG the null goes back to Play and Stop, which both
    // check for it.
    assert(false && "BaseAudioManager: no sound of that name in the scene's sound list");
    return nullptr;
}

void BaseAudioManager::Play(const std::string& name, float pitchValue) {
    Sound* s = Find(name);
    if (!s || !s->source) return;
    s->source->pitch = pitchValue;
    s->source->PlayOneShot(s->clip);
}

void BaseAudioManager::Stop(const std::string& name) {
    Sound* s = Find(name);
    if (s && s->source) s->source->Stop();
}

void BaseAudioManager::MuteOnOff(bool isMuted) {
    for (Ref<AudioSource>& source : audioSourceList)
        if (source) source->SetEnabled(isMuted);
}
