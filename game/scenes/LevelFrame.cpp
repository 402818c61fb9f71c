/*
 * Assembles the objects common to all levels and returns the ones a level's builder goes on with.
 * The managers come first, then canvas, cameras, sound and light, and last the HUD and economy
 * screens, because those fill panels the canvas must already have. Everything is made anew on each
 * call except the event handler template, which is created once and then found by name.
 */
#include "game/scenes/LevelFrame.h"

#include "game/flow/EventHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSelector.h"
#include "game/scenes/EconomyBuilder.h"
#include "game/scenes/HudBuilder.h"
#include "game/shelf/ProductCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"

GameObject& EventHandlerTemplate() {
    World& world = World::Current();
    if (GameObject* t = world.FindTemplate("prfEventHandler")) return *t;
    GameObject* t = world.CreateTemplate("prfEventHandler");
    t->AddComponent<EventHandler>();
    return *t;
}

LevelFrame BuildLevelFrame(const SceneDescription& scene, const LevelFrameOptions& options) {
    LevelFrame f;
    f.levelObject = GameObject::Create("LevelManager");
    f.levelObject->AddComponent<LevelSelector>();
    f.levelManager = f.levelObject->AddComponent<LevelManager>();
    f.levelManager->compOptionalLevels = scene.optionalLevels;
    f.levelManager->prfEventHandler = &EventHandlerTemplate();
    f.levelManager->prfAdsManager = &AdsManagerTemplate();
    f.levelManager->prfHapticManager = &HapticManagerTemplate();
    f.levelManager->prfItemManager = ProductCatalogueTemplate();

    GameObject* gameObject = GameObject::Create("GameManager");
    // A supplied function must return a valid GameManager, since its fields are set right after.
    f.gameManager = options.addGameManager ? options.addGameManager(*gameObject)
                                           : gameObject->AddComponent<GameManager>();
    f.gameManager->isBonusLevel = scene.bonus;
    f.gameManager->levelType = scene.bonus ? LevelType::Bonus : LevelType::Default;
    f.gameManager->levelName = scene.levelName;

    // A copy, because AddEconomyPanels edits the layout and the caller's options are const.
    CanvasLayout layout = options.canvas;
    AddEconomyPanels(layout);
    f.canvas = BuildLevelCanvas(layout);
    f.cameras = &BuildCameraRig(options.cameras);
    BuildAudioManager(nullptr);
    BuildBackgroundController();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    // Must exist before BuildEconomy, which receives it as the parent for the cups' rig.
    f.world = &GameObject::Create("World")->transform();
    // Every level kind shows the level label and completion bar; the shelf builder adds its controls.
    BuildHud(f.canvas);

    // The screens around the level: coin counter, win screen, shop, lucky cups, start and lose panels.
    BuildEconomy(f.canvas, f.world, !scene.bonus);
    return f;
}
