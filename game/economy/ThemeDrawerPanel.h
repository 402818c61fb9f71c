#pragma once
// The themed-shelf notice (CanvasId::ThemedDrawerPanel): tells the player which theme a shelf
// wants; its OK gives the shelf game its input back.
#include <string>

#include "game/ui/FixedPanel.h"
#include "platform/core/Texture.h"

class Image;
class Text;

class ThemeDrawerPanel : public FixedPanel {
    CS_COMPONENT(ThemeDrawerPanel, FixedPanel, compThemeImage, compThemeText)
public:
    Ref<Image> compThemeImage;
    Ref<Text> compThemeText;

    void SetPanel(const Sprite& themeSpr, const std::string& themeTxt);
    void OK_Behavior();
};
