#pragma once
// A clip of sound: float PCM at its own sample rate, mono or stereo, immutable once made. Clips are
// shared (AudioClipRef): a voice that is still sounding keeps its clip alive, so whoever made a clip
// may drop it at any time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

class AudioClip {
public:
    // `samples` are interleaved frames of `channels` (1 or 2) values in [-1, 1]; a trailing partial
    // frame is dropped. `sampleRate` is in frames per second (> 0).
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return _name; }
    int sampleRate() const { return _sampleRate; }
    int channels() const { return _channels; }
    int64_t frames() const { return _frames; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(_frames) / _sampleRate; }
    // Interleaved samples, frames() * channels() of them.
    const float* data() const { return _samples.data(); }
    const std::vector<float>& samples() const { return _samples; }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    int64_t _frames;
    std::vector<float> _samples;
};

// A shared reference to an immutable clip; null when empty. Field lists show it as the clip's name
// (read-only: a clip is chosen in code, not through a field).
class AudioClipRef {
public:
    AudioClipRef() = default;
    AudioClipRef(std::nullptr_t) {}
    explicit AudioClipRef(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}
    static AudioClipRef Make(std::string name, int sampleRate, int channels, std::vector<float> samples) {
        return AudioClipRef(
            std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples)));
    }

    const AudioClip* get() const { return _clip.get(); }
    const AudioClip* operator->() const { return _clip.get(); }
    const AudioClip& operator*() const { return *_clip; }
    explicit operator bool() const { return _clip != nullptr; }
    const std::shared_ptr<const AudioClip>& shared() const { return _clip; }
    friend bool operator==(const AudioClipRef& a, const AudioClipRef& b) { return a._clip == b._clip; }

    void VisitFields(FieldVisitor& v) {
        std::string shown = _clip ? _clip->name() : "";
        v.Field("name", shown);
    }

private:
    std::shared_ptr<const AudioClip> _clip;
};
