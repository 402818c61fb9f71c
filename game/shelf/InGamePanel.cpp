/*
 * Passes level events on to the HUD's elements and the restart request to the level manager. Awake
 * caches the labels that UpdateTexts walks later, so a label added after it is not reached.
 */
#include "game/shelf/InGamePanel.h"

#include "game/flow/LevelManager.h"
#include "game/shelf/LevelText.h"
#include "game/shelf/UINextLevelButton.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

void InGamePanel::Awake() {
    _levelManager = LevelManager::Ins();
    _levelTexts.clear();
    for (LevelText* t : gameObject().GetComponentsInChildren<LevelText>(true))
        _levelTexts.emplace_back(t);
}

void InGamePanel::UpdateTexts(int level, bool isStarterScene) {
    (void)isStarterScene;
    for (const Ref<LevelText>& t : _levelTexts)
        if (t) t->SetLevel(level, false);
}

void InGamePanel::BTN_Level_Restart() {
    // The lookup in Awake may have found no manager yet, so it is repeated while the reference is
    // empty.
    if (!_levelManager) _levelManager = LevelManager::Ins();
    if (_levelManager) _levelManager->OnRestartLevel();
}

void InGamePanel::SetActiveNextLevel() {
    if (compUINextLevelButton) compUINextLevelButton->gameObject().SetActive(true);
}

void InGamePanel::PlayConfetti() {
    if (compConfetti1) compConfetti1->Play();
    if (compConfetti2) compConfetti2->Play();
}
