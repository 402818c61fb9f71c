#pragma once
// One entry of the authored build list, and what every scene of the run shares.
#include <memory>
#include <string>

#include "game/flow/OptionalLevels.h"

struct SceneDescription {
    std::string name;
    std::string kind; // "starter", "placeholder", later the level kinds
    int buildIndex = 0;
    bool bonus = false;    // a bonus scene (reached only through the optional levels)
    std::string levelName; // reported in bonus-level analytics
    std::shared_ptr<const OptionalLevels> optionalLevels;
};
