#pragma once
// Brings one tab of the market in front of the others.
#include "platform/core/Component.h"

class GameObject;

class TabController : public Component {
    CS_COMPONENT(TabController, Component, tabCount)
public:
    int tabCount = 0; // the sibling position that draws a tab in front

    void SetTabFront(GameObject& tabObject);
};
