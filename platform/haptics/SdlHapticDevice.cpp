/*
 * Opens one rumble-capable SDL device and turns haptic kinds into motor pulses.
 * OpenSdlHapticDevice tries controllers before plain haptic devices, and the object it returns
 * owns both the handle and the subsystems until it is destroyed.
 */
#include "platform/haptics/SdlHapticDevice.h"

#include <algorithm>

#include <SDL.h>

namespace {
// How each kind feels: strength 0..1 of the low-frequency (heavy) and high-frequency (light) motors,
// and how long, in milliseconds.
struct Pulse {
    float low, high;
    Uint32 ms;
};

Pulse PulseOf(HapticTypes type) {
    switch (type) {
    case HapticTypes::Selection:
        return {0.0f, 0.25f, 10};
    case HapticTypes::Success:
        return {0.3f, 0.6f, 60};
    case HapticTypes::Warning:
        return {0.5f, 0.5f, 80};
    case HapticTypes::Failure:
        return {0.8f, 0.4f, 120};
    case HapticTypes::LightImpact:
        return {0.0f, 0.4f, 15};
    case HapticTypes::MediumImpact:
        return {0.4f, 0.6f, 25};
    case HapticTypes::HeavyImpact:
        return {1.0f, 0.8f, 40};
    case HapticTypes::RigidImpact:
        return {0.6f, 1.0f, 12};
    case HapticTypes::SoftImpact:
        return {0.5f, 0.1f, 40};
    case HapticTypes::None:
        break;
    }
    return {0, 0, 0};
}

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

// Holds either a controller or a haptic handle, with the other null, and closes it on destruction.
class SdlHapticDevice final : public HapticDevice {
public:
    SdlHapticDevice(SDL_GameController* pad, SDL_Haptic* haptic) : _pad(pad), _haptic(haptic) {}
    ~SdlHapticDevice() override {
        if (_pad) SDL_GameControllerClose(_pad);
        if (_haptic) SDL_HapticClose(_haptic);
        // Comes after the handles are closed, since they belong to these subsystems, and balances
        // the SDL_InitSubSystem call of the opener.
        SDL_QuitSubSystem(kSubsystems);
    }
    SdlHapticDevice(const SdlHapticDevice&) = delete;
    SdlHapticDevice& operator=(const SdlHapticDevice&) = delete;

    void Play(HapticTypes type) override {
        Pulse p = PulseOf(type);
        // A length of zero marks a kind with no pulse. For the others, strengths are scaled to
        // SDL's 16-bit range: 0.25 * 65535 gives 16383 after truncation. A haptic device takes a
        // single strength, so it gets the stronger of the two.
        if (p.ms == 0) return;
        // A failed rumble (the controller was unplugged) leaves nothing to do; the game goes on.
        if (_pad)
            SDL_GameControllerRumble(_pad, static_cast<Uint16>(p.low * 0xFFFF),
                                     static_cast<Uint16>(p.high * 0xFFFF), p.ms);
        else if (_haptic)
            SDL_HapticRumblePlay(_haptic, std::max(p.low, p.high), p.ms);
    }

private:
    SDL_GameController* _pad;
    SDL_Haptic* _haptic;
};
} // namespace

std::unique_ptr<HapticDevice> OpenSdlHapticDevice() {
    if (SDL_InitSubSystem(kSubsystems) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad && SDL_GameControllerHasRumble(pad)) return std::make_unique<SdlHapticDevice>(pad, nullptr);
        // Opened but unable to rumble, so it is closed before the next one is tried.
        if (pad) SDL_GameControllerClose(pad);
    }
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            return std::make_unique<SdlHapticDevice>(nullptr, h);
        if (h) SDL_HapticClose(h);
    }
    // No device was made whose destructor would do this.
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
}
