#pragma once
// The HUD's next-level button: hidden below 75 % completion and shown from 75 %, so that the player
// can end a shelf level early. Its press, and the level state 2 s after full completion, end the
// level through LevelComplete.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UINextLevelButton : public Component {
    CS_COMPONENT(UINextLevelButton, Component, isOpen, compConstPanel)
public:
    bool isOpen = false;
    Ref<Component> compConstPanel; // the coin counter; authored, not read

    // Hides itself.
    void Start() override;
    // Shows the button with a punch of its scale.
    void OpenUp();
    void CloseUp();
    // Marks the level finished, closes the open shelf, hides the button and reports the win.
    void LevelComplete();
};
