#pragma once
// The named kinds of haptic feedback the game can ask for.
#include <string_view>

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None, // plays nothing and is not recorded
};

// "LightImpact" for HapticTypes::LightImpact, and back; an unknown name gives None.
const char* HapticTypeName(HapticTypes type);
HapticTypes HapticTypeFromName(std::string_view name);
