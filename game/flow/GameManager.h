#pragma once
// The level's progress: what kind of level this is, how many shelf cells it has and how many are
// filled, the completion fraction, and when a shelf level is finished.
#include <string>
#include <vector>

#include "game/flow/LevelType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class InGamePanel;
class NodeManager;
class UILevelPercentage;
class UINextLevelButton;

class GameManager : public Component {
    CS_COMPONENT(GameManager, Component, levelName, levelType, isFinished, isBonusLevel, isCustomerLevel,
                 nodesCount, currentNodesCount, percentage, compInGamePanel, compUILevelPercentage,
                 compUINextLevelButton, nodeManagers, _finishing)
public:
    std::string levelName = "Default";
    LevelType levelType = LevelType::Default;
    bool isFinished = false;
    bool isBonusLevel = false;
    bool isCustomerLevel = false;
    int nodesCount = 0;
    int currentNodesCount = 0;
    float percentage = 0; // currentNodesCount / nodesCount, 0 to 1
    Ref<InGamePanel> compInGamePanel; // the HUD and two of its elements, found at start
    Ref<UILevelPercentage> compUILevelPercentage;
    Ref<UINextLevelButton> compUINextLevelButton;
    std::vector<Ref<NodeManager>> nodeManagers; // the level's shelves, found at start

    // From this completion on the player may end a shelf level early.
    static constexpr float NextLevelFraction = 0.75f;

    static GameManager* ins();

    // A café level flagged as bonus still counts as normal.
    bool IsNormalLevel() const { return !isBonusLevel || isCustomerLevel; }

    // Finds the HUD, then counts the cells of every active shelf.
    void Start() override;
    void AddCurentNode(int nodeValue);
    virtual void UpdatePercentageUI();
    // The shelf game's: at 100 % input stops 0.5 s later and the level is won 2 s later (once); from
    // 75 % the next-level button is shown, below it hidden.
    virtual void CheckLevelIsFinished();
    // The fraction times 100 in single precision, to the nearest integer, halves to even.
    int GetPercentageOfAccuracy() const;
    virtual void GetAllNodesCount();

    static int RoundHalfToEven(float v);

private:
    bool _finishing = false; // the finish sequence has started
};
