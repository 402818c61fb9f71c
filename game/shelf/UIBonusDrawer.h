#pragma once
// The HUD's sign of a themed shelf's bonus: the theme's picture and "All <theme> Box". Shown while
// a themed shelf whose bonus is unpaid is open, and once more when the bonus is won.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"

class Image;
class Text;

class UIBonusDrawer : public Component {
    CS_COMPONENT(UIBonusDrawer, Component, compBonusDrawer_IMG, compBonusDrawer_TXT)
public:
    Ref<Image> compBonusDrawer_IMG;
    Ref<Text> compBonusDrawer_TXT;

    void Setup(const Sprite& sprite, const std::string& text);
    // Shows the drawer and plays "FinishLevel".
    void OpenUp();
    void CloseUp();
};
