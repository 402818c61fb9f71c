#pragma once
// The HUD button that switches the player into remove mode (the button grows) and back.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class UIRemoveButton : public Component {
    CS_COMPONENT(UIRemoveButton, Component, isBTNBig, compConstPanel, compDolarImg)
public:
    bool isBTNBig = false;                        // enlarged: remove mode is on
    Ref<GameObject> compConstPanel, compDolarImg; // authored, not read

    void BTN_RemoveButton();
    // Shrinks the button back, if it is enlarged.
    void BTN_UnSelect();
};
