#pragma once
// The game's scenes by build index: 0 is the starter scene, then the levels, then the bonus scenes.
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"

// Fills `scenes` from the authored build list; false with a message naming the file and field.
bool LoadBuildList(std::vector<SceneInfo>& scenes, std::string& error);
