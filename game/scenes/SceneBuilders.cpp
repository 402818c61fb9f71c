/*
 * Turns a scene description into a function that builds the scene when called later. A shelf
 * level's file is loaded as soon as its builder is requested, so bad content is reported before
 * the scene is built. The level functions keep their own copies of what they need and do not
 * depend on the caller's objects.
 */
#include "game/scenes/SceneBuilders.h"

#include "game/flow/DataManager.h"
#include "game/flow/GameStarter.h"
#include "game/flow/LevelSelector.h"
#include "game/scenes/LevelFrame.h"
#include "game/scenes/PlaceholderLevel.h"
#include "game/scenes/ShelfLevelBuilder.h"
#include "game/scenes/ShelfLevelFile.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/WorldText.h"

namespace {
void BuildStarterScene() {
    GameObject* o = GameObject::Create("GameStarter");
    o->AddComponent<DataManager>();
    o->AddComponent<LevelSelector>();
    o->AddComponent<GameStarter>();
}
void BuildPlaceholderLevel(const SceneDescription& scene) {
    // Default options give a plain GameManager and the standard camera.
    LevelFrame frame = BuildLevelFrame(scene);
    frame.levelObject->AddComponent<PlaceholderLevel>();
    GameObject* floor = GameObject::Create("Floor", frame.world);
    auto* r = floor->AddComponent<MeshRenderer>();
    r->mesh = Meshes::Plane(40, 40);
    r->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0xF3E3C8)));
    GameObject* sign = GameObject::Create("Sign", frame.world);
    sign->transform().localPosition = {0, 2, 2};
    auto* text = sign->AddComponent<WorldText>();
    text->text = scene.name;
    text->fontSize = 1.2f;
    text->color = Color::Hex(0x3D2C8D);
}
// The level file is read with the build list, so that a bad one stops the start-up with its message.
std::function<void()> ShelfLevelBuilderFor(const SceneDescription& scene, std::string& error) {
    ShelfLevel level;
    if (!LoadShelfLevel(scene.name, level, error)) return nullptr;
    // Captured by value, so each build of the scene reuses the loaded level without reading the
    // file again.
    return [scene, level] { BuildShelfLevel(scene, level); };
}
} // namespace

const std::vector<std::string>& KnownSceneKinds() {
    static const std::vector<std::string> kinds{"starter", "placeholder", "shelf"};
    return kinds;
}

std::function<void()> SceneBuilderFor(const SceneDescription& scene, std::string& error) {
    if (scene.kind == "starter") return BuildStarterScene;
    if (scene.kind == "shelf") return ShelfLevelBuilderFor(scene, error);
    // Any other kind ends up here without an error, so a misspelt one must be caught earlier
    // against KnownSceneKinds.
    return [scene] { BuildPlaceholderLevel(scene); };
}
