/*
 * Builds a clip whose frame count and sample buffer agree.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    assert(sampleRate > 0 && "an audio clip needs a positive sample rate");
    assert((channels == 1 || channels == 2) && "an audio clip is mono or stereo");
    // Builds without assertions reach these fallbacks, which keep later divisions valid.
    if (_sampleRate <= 0) _sampleRate = 1;
    if (_channels != 1 && _channels != 2) _channels = 1;
    // Five stereo samples give 2 frames, and the buffer shrinks to 4.
    _frames = static_cast<int64_t>(_samples.size()) / _channels;
    _samples.resize(static_cast<size_t>(_frames * _channels));
}
