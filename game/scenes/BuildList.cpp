#include "game/scenes/BuildList.h"

#include "platform/core/GameObject.h"

bool LoadBuildList(std::vector<SceneInfo>& scenes, std::string&) {
    // Until the level scenes exist, the starter scene stands alone.
    scenes = {SceneInfo{"Starter", [] { GameObject::Create("GameStarter"); }}};
    return true;
}
