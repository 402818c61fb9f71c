#pragma once
// The sound and vibration of the economy screens' reactions. Both are optional in a scene: a scene
// without an audio manager, or a run without the haptics service, stays silent and still.
#include <string>

#include "game/services/BaseAudioManager.h"
#include "game/services/HapticManager.h"

inline void PlaySound(const std::string& name, float pitch = 1) {
    if (BaseAudioManager::ins) BaseAudioManager::ins->Play(name, pitch);
}

inline void Vibrate(HapticTypes kind) {
    if (HapticManager* h = HapticManager::Ins()) h->Vibrate(kind);
}
