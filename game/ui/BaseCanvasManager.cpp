#include "game/ui/BaseCanvasManager.h"

#include "platform/core/Singleton.h"

// Leaves finding the scene's manager to SceneSingleton.
BaseCanvasManager* BaseCanvasManager::Ins() {
    return SceneSingleton<BaseCanvasManager>::Get();
}
