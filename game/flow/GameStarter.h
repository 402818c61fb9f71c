#pragma once
// The starter scene's component: starts the publisher services and loads the stored level.
#include "game/flow/BaseLevelSelector.h"
#include "game/flow/DataManager.h"

class GameStarter : public Component {
    CS_COMPONENT(GameStarter, Component, _levelSelectable, _baseDataManager)
public:
    void Awake() override;
    void Start() override;

private:
    Ref<BaseLevelSelector> _levelSelectable;
    Ref<DataManager> _baseDataManager;
};
