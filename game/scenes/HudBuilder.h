#pragma once
// Builds the shelf game's HUD into a level canvas: the in-level panel's level label, completion
// slider with three stars, next-level button ("NextLevelButton"), bonus drawer, restart button
// ("RestartButton") and confetti, with the InGamePanel that holds them; the Tutorial panel's first-
// level hint with the TutorialPanel; and, for the shelf builder, the 3D hints that sit on a shelf
// and over the box row. Call inside the scene build, after BuildLevelFrame.
//
// The shelf game's own controls (Done and Remove buttons, praise text) are added by the shelf
// builder under `HudParts::controls` and set on the InGamePanel.
#include "platform/core/Math.h"

class Button;
class CardboardSlideTutorial;
class CardboardTutorial;
class ClickTutorial;
class InGamePanel;
class ItemPlaceTutorial;
class RectTransform;
class StandartTutorial;
class Transform;
class TutorialPanel;
struct LevelCanvas;

struct HudOptions {
    // This scene carries the first-level tutorial (shown until its level is first won).
    bool firstTutorial = false;
};

struct HudParts {
    InGamePanel* inGame = nullptr;
    TutorialPanel* tutorialPanel = nullptr;
    StandartTutorial* standartTutorial = nullptr;
    Button* nextLevelButton = nullptr; // bound to UINextLevelButton::LevelComplete
    Button* restartButton = nullptr;   // bound to InGamePanel::BTN_Level_Restart
    RectTransform* controls = nullptr; // full-screen layer of the InGame panel for the shelf controls
};

HudParts BuildHud(const LevelCanvas& canvas, const HudOptions& options = {});

// The tap hint of one shelf, as a child "ClickTutorial" of the shelf at `localPosition` (closed).
ClickTutorial& BuildClickTutorial(Transform& shelf, Vector3 localPosition = {0, 0.6f, 0});

// The hints over the box row, under `parent`: the tap-a-box hint at `boxPosition`, the slide-over-
// cells hint at `cellsPosition` and the slide-the-row hint at `rowPosition` (world positions).
struct ShelfHints {
    CardboardTutorial* box = nullptr;
    ItemPlaceTutorial* cells = nullptr;
    CardboardSlideTutorial* row = nullptr;
};
ShelfHints BuildShelfHints(Transform* parent, Vector3 boxPosition, Vector3 cellsPosition,
                           Vector3 rowPosition);

// The parts BuildHud made in a canvas (null where it has none).
HudParts FindHud(const LevelCanvas& canvas);
