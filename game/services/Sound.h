#pragma once
// One entry of the audio manager's sound list: authored name, clip and source settings, and what
// the manager fills in when it is created.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

struct Sound {
    CS_FIELDS(name, clip, volume, pitch, loop, lenght, source)
    std::string name; // what callers play it by (exact, case-sensitive)
    AudioClipRef clip;
    float volume = 1; // 0..1, given to its source
    float pitch = 1;  // the source's pitch until the first Play
    bool loop = false;
    float lenght = 0;        // seconds of the clip at pitch 1, filled in at creation
    Ref<AudioSource> source; // made at creation on the manager's object
};
