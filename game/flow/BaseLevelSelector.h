/*
 * Lets callers open a level without knowing which concrete selector does it.
 */
#pragma once
#include "platform/core/Component.h"

class BaseLevelSelector : public Component {
    CS_ABSTRACT_COMPONENT(BaseLevelSelector, Component)
public:
    virtual void OpenLevel(int level, bool isBonus) = 0;
};
