#pragma once
// Plays short vibrations of named kinds behind the player's vibration setting. Made once per run
// from a template; it survives scene loads.
#include "platform/core/Component.h"
#include "platform/haptics/HapticTypes.h"

class HapticManager : public Component {
    CS_COMPONENT(HapticManager, Component, isAcive)
public:
    // Vibration switched on; the settings panel sets it from the stored setting.
    bool isAcive = true;

    static HapticManager* Ins();

    void Awake() override;
    // Plays `hapticTypes` on the haptics facility while vibration is on; otherwise nothing.
    void Vibrate(HapticTypes hapticTypes);
    void HapticOnOff(bool isActive) { isAcive = isActive; }
};
