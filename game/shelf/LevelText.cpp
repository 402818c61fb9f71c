/*
 * Fills the level label, doing nothing when no label is assigned.
 */
#include "game/shelf/LevelText.h"

#include "platform/ui/Text.h"

void LevelText::SetLevel(int level, bool starterScene) {
    (void)starterScene;
    if (compCurLevel) compCurLevel->SetText(prefix + std::to_string(level + levelOffset));
}
