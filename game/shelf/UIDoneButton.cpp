/*
 * Passes the press to the player, if there is one.
 */
#include "game/shelf/UIDoneButton.h"

#include "game/shelf/Player.h"

void UIDoneButton::Done() {
    if (Player* player = Player::ins()) player->Done();
}
