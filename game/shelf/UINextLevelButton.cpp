/*
 * Switches the button on and off with isOpen in OpenUp and CloseUp, and ends the level by going
 * through the game manager, the player and the level manager in turn.
 */
#include "game/shelf/UINextLevelButton.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/shelf/Player.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

namespace {
// The player controller's Done: closes the open shelf.
void FinishPlayer() {
    if (Player* player = Player::ins()) player->Done();
}
} // namespace

void UINextLevelButton::Start() {
    gameObject().SetActive(false);
}

void UINextLevelButton::OpenUp() {
    gameObject().SetActive(true);
    isOpen = true;
    Transform& t = transform();
    Tweens::MakeSequence()
        .Append(DOPunchScale(t, {0.5f, 0.5f, 0.5f}, 0.3f, 10, 1))
        .Append(DOScale(t, Vector3(1, 1, 1), 0.1f))
        .SetLink(gameObject());
}

void UINextLevelButton::CloseUp() {
    gameObject().SetActive(false);
    isOpen = false;
}

void UINextLevelButton::LevelComplete() {
    // Set before the shelf closes and the win is reported, so code run by those calls already
    // finds the level finished.
    if (GameManager* g = GameManager::ins()) g->isFinished = true;
    FinishPlayer();
    gameObject().SetActive(false);
    if (LevelManager* l = LevelManager::Ins()) l->OnWin();
}
