/*
 * Forwards vibration requests to the haptics facility only while the switch is on, from an object
 * kept across scene loads.
 */
#include "game/services/HapticManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/haptics/Haptics.h"

HapticManager* HapticManager::Ins() {
    return SceneSingleton<HapticManager>::Get();
}

void HapticManager::Awake() {
    DontDestroyOnLoad(gameObject());
}

void HapticManager::Vibrate(HapticTypes hapticTypes) {
    if (isAcive) Haptics::Play(hapticTypes);
}
