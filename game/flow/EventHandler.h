#pragma once
// Remembers across scene loads whether the player is replaying a level after a restart.
#include <string>

#include "platform/core/Component.h"

class EventHandler : public Component {
    CS_COMPONENT(EventHandler, Component, isFail)
public:
    bool isFail = false;

    static EventHandler* Ins();
    void Awake() override;
    // "retry" while replaying after a restart, "new" otherwise.
    std::string IsFail() const { return isFail ? "retry" : "new"; }
};
