/*
 * Turns a level number into a build index and loads that scene. BuildIndexFor works from its
 * arguments alone, while OpenLevel supplies the stored level and scene count.
 */
#include "game/flow/LevelSelector.h"

#include <cassert>

#include "game/flow/DataManager.h"
#include "platform/core/SceneManager.h"

int LevelSelector::MaxLevel() {
    return DataManager::MaxLevel();
}

int LevelSelector::LoopLength() {
    return MaxLevel() - OptionalLevelCount - LoopStartLevel;
}

int LevelSelector::BuildIndexFor(int level, bool isBonus, int storedLevel, int sceneCount) {
    int maxLevel = sceneCount - 1;
    int lastNormal = maxLevel - OptionalLevelCount;
    if (isBonus) return level;
    if (storedLevel == 1) return 1;
    if (level <= lastNormal) return level;
    int loopLength = maxLevel - OptionalLevelCount - LoopStartLevel;
    // The build list is checked at start-up to hold enough scenes for a loop.
    assert(loopLength >= 1 && "the build list is too short for the level loop");
    // With 20 scenes, lastNormal is 17 and loopLength 7: level 18 gives 10 + 1 = 11, level 23
    // gives 16 and level 24 wraps to 10.
    return LoopStartLevel + (level - lastNormal) % loopLength;
}

void LevelSelector::OpenLevel(int level, bool isBonus) {
    SceneManager::LoadScene(
        BuildIndexFor(level, isBonus, DataManager::Level(), SceneManager::sceneCountInBuildSettings()));
}
