#pragma once
// The praise word of a quick chain of placements: a random authored word that fades in, swings and
// fades out.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class UIGoodText : public Component {
    CS_COMPONENT(UIGoodText, Component, ComboTexts, compComboText)
public:
    std::vector<std::string> ComboTexts;
    Ref<Text> compComboText;

    void OpenText();
};
