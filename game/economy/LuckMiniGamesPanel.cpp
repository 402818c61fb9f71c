/*
 * Opening the panel has the manager start a game and locks the Shuffle button for a second;
 * pressing that button hides it and hands control to the manager's shuffle. The panel keeps no
 * game state of its own: the manager holds it, and the two small Open methods just reveal the
 * prompt and the Next button when called.
 */
#include "game/economy/LuckMiniGamesPanel.h"

#include "game/economy/Feedback.h"
#include "game/economy/LevelLinks.h"
#include "game/economy/LuckMiniGameManager.h"
#include "game/flow/GameManager.h"
#include "game/services/CameraManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

void LuckMiniGamesPanel::OnOpen() {
    FixedPanel::OnOpen();
    WhenOpen();
}

void LuckMiniGamesPanel::WhenOpen() {
    const GameManager* g = GameManager::ins();
    // Without a GameManager the level counts as a normal one, so the row is hidden then too.
    if (!g || !g->isBonusLevel) LevelLinks::ShowCardboardRow(false);
    if (LuckMiniGameManager* game = LuckMiniGameManager::Ins()) game->OpenMiniGame(*this);
    if (!compShuffle_BTN) return;
    compShuffle_BTN->interactable = false;
    Ref<Button> shuffle = compShuffle_BTN;
    Tweens::MakeSequence().AppendInterval(1.0f).SetLink(*shuffle).AppendCallback([shuffle] {
        if (shuffle) shuffle->interactable = true;
    });
}

void LuckMiniGamesPanel::Shuffle_BTN() {
    if (compShuffle_BTN) compShuffle_BTN->gameObject().SetActive(false);
    PlaySound("ClickBoink");
    if (LuckMiniGameManager* game = LuckMiniGameManager::Ins()) game->StartShuffle();
}

void LuckMiniGamesPanel::Next_BTN() {
    // Picks are switched off before the shop opens.
    if (LuckMiniGameManager* game = LuckMiniGameManager::Ins()) game->isActive = false;
    if (CameraManager* cameras = CameraManager::Ins()) cameras->OpenCamera(CameraKey::Camera1);
    OpenPanelById(CanvasId::ItemShop);
    CloseYourSelf();
}

void LuckMiniGamesPanel::OpenSelectText() {
    if (compSelectText) compSelectText->SetActive(true);
}

void LuckMiniGamesPanel::OpenNext_BNT() {
    if (compNext_BTN) compNext_BTN->gameObject().SetActive(true);
}
