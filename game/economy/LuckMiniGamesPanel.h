#pragma once
// The lucky-cups panel (CanvasId::LuckMiniGamePanel): its Shuffle button starts the game (usable
// one second after the panel opens, hidden once pressed), a text asks for a pick once the shuffle
// is over, and its Next button, shown after the free pick, leaves for the item shop.
#include "game/ui/FixedPanel.h"

class Button;
class GameObject;

class LuckMiniGamesPanel : public FixedPanel {
    CS_COMPONENT(LuckMiniGamesPanel, FixedPanel, compSelectText, compShuffle_BTN, compNext_BTN)
public:
    Ref<GameObject> compSelectText; // hidden at start
    Ref<Button> compShuffle_BTN;
    Ref<Button> compNext_BTN; // hidden at start

    void OnOpen() override;
    void WhenOpen();
    void Shuffle_BTN();
    void Next_BTN();
    void OpenSelectText();
    void OpenNext_BNT();
};
