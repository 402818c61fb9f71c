#pragma once
// The base of the per-mode tutorials (the shelf game's here, the jar and sandwich games' beside
// their modes) whose "finished" flags are stored, and the reading of the player's progress that
// the shelf hints watch every frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class TutorialBase : public Component {
    CS_COMPONENT(TutorialBase, Component, dont, step1, step2, step3, isStandart_1_Tutorial,
                 isStandart_2_Tutorial, is_Jar_Tutorial, is_Sandwich_Tutorial)
public:
    // Authored: which tutorial this scene carries, and its steps.
    bool dont = false, step1 = false, step2 = false, step3 = false;
    bool isStandart_1_Tutorial = false, isStandart_2_Tutorial = false;
    bool is_Jar_Tutorial = false, is_Sandwich_Tutorial = false;

    // Stores the tutorial's finished flag when it is this level's tutorial; nothing in the base.
    virtual void ChangeStatus() {}
    // Shows or hides openItem.
    void ActivateTutorial(GameObject* openItem, bool isActive);
};

// What the shelf hints need to know of the player's first steps, read once a frame.
struct ShelfPlayState {
    bool shelfOpen = false;   // a shelf is open
    bool boxSelected = false; // a box is selected
    bool openShelfHasFilledCell = false;
    float boxRowWorldX = 0; // the box row's world x
};
ShelfPlayState ReadShelfPlayState();
