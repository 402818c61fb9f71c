/*
 * Passes a tap on the restart button to the level manager, and does nothing when there is none.
 */
#include "game/ui/LosePanel.h"

#include "game/flow/LevelManager.h"

void LosePanel::BTN_Restart() {
    if (LevelManager* level = LevelManager::Ins()) level->OnRestartLevel();
}
