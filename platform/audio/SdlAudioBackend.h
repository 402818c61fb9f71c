#pragma once
// The backend of windowed runs: an SDL audio device whose callback runs the mixer on SDL's audio
// thread. Machines without a sound card get SDL's dummy driver, quietly: the game then runs and
// times its sounds as usual, and nothing is heard.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device (or the driver named by SDL_AUDIODRIVER), falling back to the
    // dummy driver. Null, with the reason in `error`, only when even that fails.
    static std::unique_ptr<SdlAudioBackend> Open(int sampleRate, std::string* error);
    // Closes the device (its callback has returned for good) before the mixer goes.
    ~SdlAudioBackend() override;

    std::string name() const override { return _driver; }
    void Advance(float) override { _mixer.Collect(); }

private:
    SdlAudioBackend(int sampleRate) : AudioBackend(sampleRate) {}
    uint32_t _device = 0;
    bool _driverOnly = false; // the dummy driver started without the audio subsystem
    std::string _driver;
};
