#pragma once
// A level whose content is still to come: the developer key Q wins it, as on a shelf level.
#include "platform/core/Component.h"

class PlaceholderLevel : public Component {
    CS_COMPONENT(PlaceholderLevel, Component, _won)
public:
    void Update() override;

private:
    bool _won = false;
};
