#pragma once
// Where the mixer's output goes: a sound device (SdlAudioBackend) or a buffer (NullAudioBackend).
// The backend owns the mixer; Audio holds the installed backend.
#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"

// One play as the game asked for it, for logs and tests.
struct AudioPlayRecord {
    std::string clip;
    // The voice's volume (source volume times the one-shot scale) and pitch as played.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    // False when the play is silent: the source or the master output is muted, or the pitch is not above 0.
    bool audible = true;
    // Unscaled seconds since the run started, and the frame, when the play was asked for.
    double time = 0;
    long frame = 0;
    // The path of the object whose source played it.
    std::string source;

    // One line: "12.500 Coin pitch=1.2 volume=1 one-shot [muted]".
    std::string Text() const;
};

class AudioBackend {
public:
    explicit AudioBackend(int sampleRate) : _mixer(sampleRate) {}
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    AudioMixer& mixer() { return _mixer; }
    // "null", or the SDL driver in use ("pulseaudio", "alsa", "dummy", ...).
    virtual std::string name() const = 0;
    // Once a frame, with the frame's unscaled seconds, on the main thread. A device mixes on its own
    // thread and needs nothing; the null backend mixes the frame's worth here.
    virtual void Advance(float unscaledSeconds) = 0;
    // Every play, as it is asked for (main thread).
    virtual void OnPlay(const AudioPlayRecord&) {}

protected:
    AudioMixer _mixer;
};
