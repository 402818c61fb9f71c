#pragma once
// Where the coin counter shows a short warning ("Ad Not Available !!"): each warning is a copy of
// the template's label, made under this object, that slides to its place and goes away after
// 0.75 s of game time. Reached through AdsManager::AdNotAvailable, which lets one warning show at
// a time.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class NotAvailable : public Component {
    CS_COMPONENT(NotAvailable, Component, prfNotAvailable)
public:
    Ref<GameObject> prfNotAvailable; // a template whose tree holds a Text

    // The warning's object (destroyed by itself when it is over), or null without a template.
    GameObject* Warning(const std::string& warningText);
};
