/*
 * Converts elapsed time into whole frames and mixes them in chunks of at most 1024.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cmath>

void NullAudioBackend::Advance(float unscaledSeconds) {
    if (!(unscaledSeconds > 0)) return;
    _owedFrames += static_cast<double>(unscaledSeconds) * _mixer.sampleRate();
    // The slack counts 799.9999999 as 800 despite rounding; 484.8 owed frames mix 484 and carry
    // 0.8.
    double whole = std::floor(_owedFrames + 1e-6);
    _owedFrames -= whole;
    MixFrames(static_cast<int64_t>(whole));
}

void NullAudioBackend::MixFrames(int64_t frames) {
    constexpr int64_t chunk = 1024;
    while (frames > 0) {
        int n = static_cast<int>(frames < chunk ? frames : chunk);
        float* out;
        if (_capturing) {
            size_t at = _captured.size();
            _captured.resize(at + static_cast<size_t>(n) * AudioMixer::kChannels);
            // Taken after the resize, which may move the buffer.
            out = _captured.data() + at;
        } else {
            _scratch.resize(static_cast<size_t>(chunk) * AudioMixer::kChannels);
            out = _scratch.data();
        }
        _mixer.Mix(out, n);
        frames -= n;
    }
    _mixer.Collect();
}
