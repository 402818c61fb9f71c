#pragma once
// The builders that assemble each kind of scene from its description.
#include <functional>
#include <string>
#include <vector>

#include "game/scenes/SceneDescription.h"

const std::vector<std::string>& KnownSceneKinds();
// The builder of `scene`; empty, with `error` naming the file and field, when its content is bad.
std::function<void()> SceneBuilderFor(const SceneDescription& scene, std::string& error);
