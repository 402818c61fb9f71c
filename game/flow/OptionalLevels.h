#pragma once
// Authored data: which levels are preceded by which bonus scene.
#include <memory>
#include <string>
#include <vector>

struct OptinalLevelsClass {
    int openUpLevels = 0;        // a level number; advancing to it shows the bonus scene first
    int optionalLevelNumber = 0; // the bonus scene's build index
};

struct OptionalLevels {
    std::vector<OptinalLevelsClass> optinalLevels;
};
