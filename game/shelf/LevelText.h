#pragma once
// One level label of the HUD: the prefix followed by the level number plus an authored offset.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class LevelText : public Component {
    CS_COMPONENT(LevelText, Component, compCurLevel, prefix, levelOffset)
public:
    Ref<Text> compCurLevel;
    std::string prefix = "Level ";
    int levelOffset = 0;

    // The label reads prefix + (level + levelOffset); starterScene is not used.
    void SetLevel(int level, bool starterScene);
};
