#pragma once
// The backend of headless runs and tests: no device. It mixes on the main thread, a frame's worth
// of unscaled time at each Advance, so voices start, sound and end exactly as they would on a
// device, and it keeps the log of every play. While capturing, it keeps the mixed samples too.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioBackend.h"

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(int sampleRate = 48000) : AudioBackend(sampleRate) {}

    std::string name() const override { return "null"; }
    // Mixes round(elapsed time * rate) frames in total, carrying the fraction from frame to frame.
    void Advance(float unscaledSeconds) override;
    void OnPlay(const AudioPlayRecord& record) override { _plays.push_back(record); }
    // Mixes exactly `frames` frames (for tests that count samples).
    void MixFrames(int64_t frames);

    const std::vector<AudioPlayRecord>& Plays() const { return _plays; }
    void ClearPlays() { _plays.clear(); }

    // Off at first: a long run would otherwise keep every sample it made.
    void SetCapturing(bool on) { _capturing = on; }
    bool capturing() const { return _capturing; }
    // The mixed output since capturing began (or the last ClearCapture): interleaved stereo frames.
    const std::vector<float>& Captured() const { return _captured; }
    int64_t capturedFrames() const { return static_cast<int64_t>(_captured.size()) / AudioMixer::kChannels; }
    void ClearCapture() { _captured.clear(); }

private:
    std::vector<AudioPlayRecord> _plays;
    std::vector<float> _captured;
    std::vector<float> _scratch;
    double _owedFrames = 0;
    bool _capturing = false;
};
