#pragma once
// The panel of a lost level (CanvasId::Lose): its button restarts the level.
#include "platform/core/Component.h"

class LosePanel : public Component {
    CS_COMPONENT(LosePanel, Component)
public:
    void BTN_Restart();
};
