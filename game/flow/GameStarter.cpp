/*
 * Sets up the publisher core in Awake, then has Start open the stored level as a normal, not a
 * bonus, one.
 */
#include "game/flow/GameStarter.h"

#include "platform/core/GameObject.h"
#include "platform/publisher/Publisher.h"

void GameStarter::Awake() {
    PublisherCore::Setup();
}

void GameStarter::Start() {
    _levelSelectable = GetComponent<BaseLevelSelector>();
    _baseDataManager = GetComponent<DataManager>();
    if (_levelSelectable) _levelSelectable->OpenLevel(DataManager::Level(), false);
}
