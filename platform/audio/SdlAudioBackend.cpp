#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <dlfcn.h>

namespace {
void MixCallback(void* user, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(user)->Mix(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels));
}

// ALSA's library prints its own lines on stderr when it finds no card, before SDL can report the
// failure to us. We fall back to the dummy driver in that case anyway, so while the device is being
// opened its messages go to a handler that drops them. SDL loads libasound itself; we reach the same
// loaded copy by name, and do without when it is not there.
class AlsaQuiet {
public:
    AlsaQuiet() {
        _lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (!_lib) _lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (_lib) _set = reinterpret_cast<SetHandler>(dlsym(_lib, "snd_lib_error_set_handler"));
        if (_set) _set(&Drop);
    }
    ~AlsaQuiet() {
        if (_set) _set(nullptr); // back to ALSA's default printer
        if (_lib) dlclose(_lib);
    }
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Drop(const char*, int, const char*, int, const char*, ...) {}
    void* _lib = nullptr;
    SetHandler _set = nullptr;
};
} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int sampleRate, std::string* error) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(sampleRate));
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = 512;
    want.callback = MixCallback;
    want.userdata = &backend->_mixer;
    SDL_AudioSpec have{};

    {
        AlsaQuiet quiet;
        // With no changes allowed, SDL converts to the device's own format and rate for us.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            backend->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (backend->_device == 0) {
                SDL_AudioQuit();
                if (SDL_AudioInit("dummy") == 0)
                    backend->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            }
            if (backend->_device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else if (SDL_AudioInit("dummy") == 0) {
            // Not even a driver to start: the dummy one, outside the subsystem's count.
            backend->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (backend->_device == 0)
                SDL_AudioQuit();
            else
                backend->_driverOnly = true;
        }
    }
    if (backend->_device == 0) {
        if (error) *error = std::string("no audio device, not even SDL's dummy one: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->_driver = driver ? driver : "unknown";
    SDL_PauseAudioDevice(backend->_device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    if (_driverOnly)
        SDL_AudioQuit();
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
