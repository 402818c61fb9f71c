#pragma once
// The machine's rumble through SDL: the first game controller that can rumble, else the first
// haptic device that can (on a phone, its vibrator). Opens and keeps SDL's game-controller and
// haptic subsystems for as long as the device lives.
#include <memory>

#include "platform/haptics/HapticDevice.h"

// Null when the machine has nothing that can rumble (or SDL cannot look); nothing is reported.
std::unique_ptr<HapticDevice> OpenSdlHapticDevice();
