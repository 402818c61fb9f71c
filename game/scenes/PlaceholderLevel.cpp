/*
 * Wins the level through the LevelManager on the first release of Q only.
 */
#include "game/scenes/PlaceholderLevel.h"

#include "game/flow/LevelManager.h"
#include "platform/input/Input.h"

void PlaceholderLevel::Update() {
    if (_won || !Input::GetKeyUp(KeyCode::Q)) return;
    _won = true;
    if (LevelManager* l = LevelManager::Ins()) l->OnWin();
}
