#pragma once
// Chooses the scene for a level number: levels in order, then a loop over the later levels, and the
// bonus scenes by their build index.
#include "game/flow/BaseLevelSelector.h"

class LevelSelector : public BaseLevelSelector {
    CS_COMPONENT(LevelSelector, BaseLevelSelector)
public:
    static constexpr int LoopStartLevel = 10;
    static constexpr int OptionalLevelCount = 2;
    // The fewest scenes for which the loop is defined (a loop of at least one level).
    static constexpr int MinimumSceneCount = LoopStartLevel + OptionalLevelCount + 2;

    static int MaxLevel();
    static int LoopLength();
    // The build index that OpenLevel loads, given the level asked for and the stored level.
    static int BuildIndexFor(int level, bool isBonus, int storedLevel, int sceneCount);

    // A single-scene load replacing the current scene.
    void OpenLevel(int level, bool isBonus) override;
};
