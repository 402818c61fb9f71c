#pragma once
// The market's marker in a scene, found through Ins(); it holds no state of its own.
#include "platform/core/Component.h"

class MarketManager : public Component {
    CS_COMPONENT(MarketManager, Component)
public:
    static MarketManager* Ins();
};
