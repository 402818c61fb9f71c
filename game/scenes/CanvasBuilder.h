#pragma once
// Builds the UI canvas every level scene holds: a screen-space canvas (reference 1080 x 1920) with
// a SimpleCanvasManager and one full-screen panel per CanvasId, each an object named after its id
// ("Start", "InGame", "Win", ...) with a canvas group, a rounded backing and its title. The start
// panel and the Const overlay are open when the scene begins; every other panel is closed (alpha 0,
// inert). The Start, Win and Lose panels carry the buttons "StartButton", "ContinueButton" and
// "LoseRestartButton" as direct children, for the scene builder to bind.
//
// Panels' own controllers and contents are added by the caller to the panel objects afterwards;
// a panel with behaviour of its own (a class derived from FixedPanel) comes from its addPanel.
#include <array>
#include <functional>
#include <string>

#include "game/ui/AnimationType.h"
#include "game/ui/CanvasId.h"

class Button;
class GameObject;
class PanelBase;
class SimpleCanvasManager;
class Transform;

struct PanelLayout {
    AnimationType openAnimation = AnimationType::FadeIn;
    AnimationType closeAnimation = AnimationType::FadeOut;
    std::string title; // empty: the panel's usual title
    // Adds the panel component to the panel's object and returns it; empty adds a FixedPanel.
    std::function<PanelBase*(GameObject&)> addPanel;
};

struct CanvasLayout {
    // Open when the scene begins (with the Const overlay, which always is).
    CanvasId startPanel = CanvasId::Start;
    std::array<PanelLayout, CanvasIdCount> panels{};

    PanelLayout& operator[](CanvasId id) { return panels.at(static_cast<size_t>(id)); }
    const PanelLayout& operator[](CanvasId id) const { return panels.at(static_cast<size_t>(id)); }
};

struct LevelCanvas {
    GameObject* canvas = nullptr; // the root object, "Canvas"
    SimpleCanvasManager* manager = nullptr;
    std::array<PanelBase*, CanvasIdCount> panels{};
    Button* startButton = nullptr;       // Start/StartButton
    Button* continueButton = nullptr;    // Win/ContinueButton
    Button* loseRestartButton = nullptr; // Lose/LoseRestartButton

    PanelBase& Panel(CanvasId id) const;
    GameObject& PanelObject(CanvasId id) const;
};

// Creates the canvas in the current scene, under `parent` when given. The manager is added after
// the panels, so that it registers all of them when it is created.
LevelCanvas BuildLevelCanvas(const CanvasLayout& layout = {}, Transform* parent = nullptr);

// The title a panel shows unless its layout gives one.
const char* DefaultPanelTitle(CanvasId id);
