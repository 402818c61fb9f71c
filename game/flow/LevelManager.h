#pragma once
// Drives the life of one level: start, win, lose, restart and the step to the next level, with the
// progression analytics of each; the first level scene of a run also creates the long-lived services.
#include <memory>
#include <utility>
#include <vector>

#include "game/flow/BaseLevelSelector.h"
#include "game/flow/DataManager.h"
#include "game/flow/OptionalLevels.h"
#include "platform/core/Component.h"

class BaseCanvasManager;
class CameraManager;
class GameObject;

class LevelManager : public Component {
    CS_COMPONENT(LevelManager, Component, targetFrameRateValue, _baseCanvasManager, _baseDataManager,
                 _levelSelectable, _compCameraManager, prfShortTimeEventManager, prfEventHandler,
                 prfAdsManager, prfHapticManager, prfItemManager, compStartObjects, compLevelCanStarts)
public:
    int targetFrameRateValue = 500;
    std::shared_ptr<const OptionalLevels> compOptionalLevels;
    // Templates of the services that live for the whole run, created in this order.
    Ref<GameObject> prfShortTimeEventManager, prfEventHandler, prfAdsManager, prfHapticManager,
        prfItemManager;
    std::vector<Ref<GameObject>> compStartObjects;
    std::vector<Ref<Component>> compLevelCanStarts; // each an ILevelCanStart, built at creation

    static LevelManager* Ins();

    void Awake() override;
    void Start() override;

    void OnStart();
    void OnWin();
    void OnLose();
    void OnRestartLevel();
    void OnNextLevel();
    // (found, index) of the first bonus entry that opens before the next level.
    std::pair<bool, int> IsNextLevelBonus() const;

private:
    bool LongLivedServicesExist() const;
    Ref<BaseCanvasManager> _baseCanvasManager;
    Ref<DataManager> _baseDataManager;
    Ref<BaseLevelSelector> _levelSelectable;
    Ref<CameraManager> _compCameraManager;
};
