#pragma once
// Marks the bonus-level offer of the start panel; the offer's behaviour is the start panel's.
#include "platform/core/Component.h"

class BonusLevelPanel : public Component {
    CS_COMPONENT(BonusLevelPanel, Component)
};
