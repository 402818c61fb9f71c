#pragma once
// The level's progress: what kind of level this is, how many shelf cells it has and how many are
// filled, the completion fraction, and when a shelf level is finished.
#include <string>
#include <vector>

#include "game/flow/LevelType.h"
#include "platform/core/Component.h"

class GameManager : public Component {
    CS_COMPONENT(GameManager, Component, levelName, levelType, isFinished, isBonusLevel, isCustomerLevel,
                 nodesCount, currentNodesCount, percentage)
public:
    std::string levelName = "Default";
    LevelType levelType = LevelType::Default;
    bool isFinished = false;
    bool isBonusLevel = false;
    bool isCustomerLevel = false;
    int nodesCount = 0;
    int currentNodesCount = 0;
    float percentage = 0; // currentNodesCount / nodesCount, 0 to 1

    static GameManager* ins();

    // A café level flagged as bonus still counts as normal.
    bool IsNormalLevel() const { return !isBonusLevel || isCustomerLevel; }

    void Start() override;
    void AddCurentNode(int nodeValue);
    virtual void UpdatePercentageUI();
    virtual void CheckLevelIsFinished();
    // The fraction times 100 in single precision, to the nearest integer, halves to even.
    int GetPercentageOfAccuracy() const;
    virtual void GetAllNodesCount();

    static int RoundHalfToEven(float v);
};
