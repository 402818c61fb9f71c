#pragma once
// The HUD button that closes the open shelf.
#include "platform/core/Component.h"

class UIDoneButton : public Component {
    CS_COMPONENT(UIDoneButton, Component)
public:
    void Done();
};
