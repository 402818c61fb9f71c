#include "game/economy/LevelLinks.h"

#include "game/shelf/CardBoardManager.h"
#include "game/shelf/Player.h"

// The timed event is not part of the game yet; until it is, its countdown calls find nothing to do.
namespace LevelLinks {
void SetShelfInputActive(bool active) {
    if (Player* player = Player::ins()) player->isActive = active;
    if (CardBoardManager* row = CardBoardManager::ins()) row->isActive = active;
}

void ShowCardboardRow(bool shown) {
    if (CardBoardManager* row = CardBoardManager::ins()) row->Activate(shown);
}

void StartTimedEventCountdown() {}
void StopTimedEventCountdown() {}
} // namespace LevelLinks
