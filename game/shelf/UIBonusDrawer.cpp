/*
 * Keeps the sign's content apart from its visibility: Setup fills it, while OpenUp and CloseUp
 * leave the last picture and text in place.
 */
#include "game/shelf/UIBonusDrawer.h"

#include "game/services/BaseAudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UIBonusDrawer::Setup(const Sprite& sprite, const std::string& text) {
    if (compBonusDrawer_IMG) compBonusDrawer_IMG->sprite = sprite;
    // A text of "Fruit" reads "All Fruit Box".
    if (compBonusDrawer_TXT) compBonusDrawer_TXT->SetText("All " + text + " Box");
}

void UIBonusDrawer::OpenUp() {
    gameObject().SetActive(true);
    if (BaseAudioManager* audio = BaseAudioManager::Ins()) audio->Play("FinishLevel", 1);
}

void UIBonusDrawer::CloseUp() {
    gameObject().SetActive(false);
}
