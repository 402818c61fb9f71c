#pragma once
// Plays the game's short sounds by name, each from a source of its own on the manager's object.
// One per scene; every sound the game plays goes through it.
#include <string>
#include <vector>

#include "game/services/Sound.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AudioSource;

class BaseAudioManager : public Component {
    CS_COMPONENT(BaseAudioManager, Component, sounds, audioSourceList)
public:
    std::vector<Sound> sounds;
    // The sources made at creation, in the order of `sounds`.
    std::vector<Ref<AudioSource>> audioSourceList;

    // The manager made last; every caller plays through it.
    static inline Ref<BaseAudioManager> ins;
    static BaseAudioManager* Ins();

    // Makes one source per sound, with the sound's clip, volume, pitch and loop.
    void Awake() override;

    // Plays the first sound called `name` once at `pitchValue`, over any play of it still sounding.
    // The pitch stays on its source until the next Play of that sound. The name must be in the list.
    void Play(const std::string& name, float pitchValue);
    void Stop(const std::string& name);
    // true switches every source on, false switches them all off (a switched-off source plays nothing).
    void MuteOnOff(bool isMuted);

private:
    Sound* Find(const std::string& name);
};
