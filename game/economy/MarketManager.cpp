/*
 * Looks up the scene's MarketManager through SceneSingleton on each call.
 */
#include "game/economy/MarketManager.h"

#include "platform/core/Singleton.h"

MarketManager* MarketManager::Ins() {
    return SceneSingleton<MarketManager>::Get();
}
