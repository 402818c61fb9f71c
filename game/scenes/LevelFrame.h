#pragma once
// The objects every level scene holds, whatever its kind: the level manager with its level
// selector, the game manager, the canvas with all panels, the camera rig, the audio manager, the
// light and the banner background. Each kind's builder calls this first and then adds the level's
// own objects under `world`.
#include <functional>
#include <vector>

#include "game/scenes/CanvasBuilder.h"
#include "game/scenes/SceneDescription.h"
#include "game/scenes/ServiceBuilders.h"

class GameManager;
class LevelManager;

struct LevelFrameOptions {
    CanvasLayout canvas;
    std::vector<CameraView> cameras; // Camera1 is added when missing
    // Adds the level's GameManager (or subclass) to the given object; empty adds a plain GameManager.
    std::function<GameManager*(GameObject&)> addGameManager;
};

struct LevelFrame {
    GameObject* levelObject = nullptr; // "LevelManager": LevelManager and LevelSelector
    LevelManager* levelManager = nullptr;
    GameManager* gameManager = nullptr;
    LevelCanvas canvas;
    CameraManager* cameras = nullptr;
    Transform* world = nullptr; // "World": parent of the level's own objects
};

// Builds the frame of `scene` and binds the plain panels' buttons (start, continue, restart) to the
// level manager.
LevelFrame BuildLevelFrame(const SceneDescription& scene, const LevelFrameOptions& options = {});

// The template of the event handler, one of the services that live for the whole run.
GameObject& EventHandlerTemplate();
