#pragma once
// The stage tree of a café level: sequences and parallel groups whose leaves are the concrete
// preparation stages. A root stage with a game manager starts when the level starts and ends the
// level through the manager's finish check once the whole tree is done.
#include <functional>
#include <vector>

#include "game/flow/LevelType.h"
#include "platform/core/Component.h"

class GameManager;

class BaseStage : public Component, public ILevelCanStart {
    CS_ABSTRACT_COMPONENT(BaseStage, Component, CustomerGameManager)
public:
    Ref<GameManager> CustomerGameManager; // set on the root stage only

    void OnStart() override;
    virtual void OnActive() = 0;
    virtual void TriggerOwner();
    void Activate(std::function<void()> triggerNext);

protected:
    std::function<void()> _ownerAction;
};

// Runs its children one after another.
class BaseStageManagerQue : public BaseStage {
    CS_COMPONENT(BaseStageManagerQue, BaseStage, stageList, _curStageIndex)
public:
    std::vector<Ref<BaseStage>> stageList;
    void OnActive() override;
    void TriggerOwner() override;

private:
    int _curStageIndex = 0;
};

// Runs its children at once and is done when all of them are.
class BaseStageManagerCount : public BaseStage {
    CS_COMPONENT(BaseStageManagerCount, BaseStage, stageList, _curDoneCount)
public:
    std::vector<Ref<BaseStage>> stageList;
    void OnActive() override;
    void TriggerOwner() override;

private:
    int _curDoneCount = 0;
};

// A leaf that forwards to the IStageStart component on its own object.
class BaseStageObject : public BaseStage {
    CS_COMPONENT(BaseStageObject, BaseStage)
public:
    void OnActive() override;
};
