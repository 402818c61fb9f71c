#include "game/scenes/SceneBuilders.h"

#include "game/flow/DataManager.h"
#include "game/flow/GameStarter.h"
#include "game/flow/LevelSelector.h"
#include "platform/core/GameObject.h"

namespace {
void BuildStarterScene() {
    GameObject* o = GameObject::Create("GameStarter");
    o->AddComponent<DataManager>();
    o->AddComponent<LevelSelector>();
    o->AddComponent<GameStarter>();
}
} // namespace

const std::vector<std::string>& KnownSceneKinds() {
    static const std::vector<std::string> kinds{"starter", "placeholder"};
    return kinds;
}

std::function<void()> SceneBuilderFor(const SceneDescription& scene) {
    if (scene.kind == "starter") return BuildStarterScene;
    return [] {};
}
