/*
 * Lets isBTNBig decide what a press does: a big button returns to normal size, a normal one grows
 * and vibrates.
 */
#include "game/shelf/UIRemoveButton.h"

#include "game/services/HapticManager.h"
#include "game/shelf/Player.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenShortcuts.h"

void UIRemoveButton::BTN_RemoveButton() {
    Player* player = Player::ins();
    if (isBTNBig) {
        // Back to add mode; SetAdding shrinks the button too.
        if (player) player->SetAdding();
        // Shrinks the button when there is no player; if SetAdding has already done so, this call
        // returns at once.
        BTN_UnSelect();
        return;
    }
    isBTNBig = true;
    if (player) player->SetAdding();
    DOScale(transform(), Vector3(1.2f, 1.2f, 1), 0.2f);
    if (HapticManager* h = HapticManager::Ins()) h->Vibrate(HapticTypes::MediumImpact);
}

void UIRemoveButton::BTN_UnSelect() {
    if (!isBTNBig) return;
    isBTNBig = false;
    DOScale(transform(), Vector3(1, 1, 1), 0.2f);
}
