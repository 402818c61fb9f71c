#pragma once
// Something that can make the player feel a haptic kind: a phone's vibrator, a controller's
// rumble motors. Playing a kind while another still runs replaces it.
#include "platform/haptics/HapticTypes.h"

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Play(HapticTypes type) = 0;
};
