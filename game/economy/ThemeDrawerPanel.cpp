/*
 * Fills in the notice's picture and text, and hands input back to the shelves on OK.
 */
#include "game/economy/ThemeDrawerPanel.h"

#include "game/economy/Feedback.h"
#include "game/economy/LevelLinks.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ThemeDrawerPanel::SetPanel(const Sprite& themeSpr, const std::string& themeTxt) {
    if (compThemeImage) compThemeImage->sprite = themeSpr;
    // A theme named "Toys" reads "Fill Up All Toys Items".
    if (compThemeText) compThemeText->SetText("Fill Up All " + themeTxt + " Items");
}

void ThemeDrawerPanel::OK_Behavior() {
    PlaySound("ClickBoink");
    LevelLinks::SetShelfInputActive(true);
}
