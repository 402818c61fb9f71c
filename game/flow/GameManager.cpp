/*
 * Counts the level's shelf cells at start, then turns each change in filled cells into a
 * completion fraction, shows it and checks for the finish. That check opens or closes the
 * next-level button, or starts the delayed win. The HUD elements are found in Start and may be
 * null, so each use tests them.
 */
#include "game/flow/GameManager.h"

#include <cmath>

#include "game/shelf/InGamePanel.h"
#include "game/shelf/NodeManager.h"
#include "game/shelf/Player.h"
#include "game/shelf/UILevelPercentage.h"
#include "game/shelf/UINextLevelButton.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

GameManager* GameManager::ins() {
    return SceneSingleton<GameManager>::Get();
}

void GameManager::Start() {
    BaseCanvasManager* canvas = BaseCanvasManager::Ins();
    compInGamePanel = canvas ? canvas->GetPanel<InGamePanel>() : nullptr;
    if (compInGamePanel) {
        compUINextLevelButton = compInGamePanel->compUINextLevelButton;
        compUILevelPercentage = compInGamePanel->compUILevelPercentage;
    }
    GetAllNodesCount();
}

void GameManager::GetAllNodesCount() {
    // Adds to the list and the total without resetting them, so a second call would count every
    // shelf twice. A shelf of 4 by 3 contributes 12.
    for (NodeManager* shelf : FindObjectsOfType<NodeManager>()) {
        nodeManagers.emplace_back(shelf);
        nodesCount += shelf->gridSizeX * shelf->gridSizeZ;
    }
}

void GameManager::AddCurentNode(int nodeValue) {
    currentNodesCount += nodeValue;
    // A level without cells stays at 0 instead of dividing by zero.
    percentage =
        nodesCount > 0 ? static_cast<float>(currentNodesCount) / static_cast<float>(nodesCount) : 0.0f;
    UpdatePercentageUI();
    CheckLevelIsFinished();
}

void GameManager::UpdatePercentageUI() {
    if (compUILevelPercentage) compUILevelPercentage->SetValue(percentage);
}

void GameManager::CheckLevelIsFinished() {
    UINextLevelButton* next = compUINextLevelButton.Get();
    // Exact comparison works here because equal counts convert to the same float, and their
    // quotient is exactly 1.
    if (percentage == 1.0f) {
        if (next && next->isOpen) next->CloseUp();
        // Once: a product taken off and put back within the first 0.5 s must not win twice.
        if (_finishing) return;
        _finishing = true;
        Ref<UINextLevelButton> button = next;
        // The fraction is not tested again, so taking a product off during these two seconds does
        // not cancel the win. The win itself is reported through the button, which therefore has
        // to exist.
        Tweens::MakeSequence()
            .AppendInterval(0.5f)
            .AppendCallback([] {
                if (Player* player = Player::ins()) player->isActive = false;
            })
            .AppendInterval(1.5f)
            .AppendCallback([button] {
                if (button) button->LevelComplete();
            })
            .SetLink(gameObject());
    } else if (percentage >= NextLevelFraction && next && !next->isOpen) {
        // The isOpen tests let the button move only when the threshold is crossed: with 20 cells
        // the 15th opens it, and falling back to 14 closes it.
        next->OpenUp();
    } else if (percentage < NextLevelFraction && next && next->isOpen) {
        next->CloseUp();
    }
}

int GameManager::RoundHalfToEven(float v) {
    // Examples: 82.6 gives 83, 82.5 gives 82 and 83.5 gives 84.
    float lower = std::floor(v);
    float diff = v - lower;
    int l = static_cast<int>(lower);
    if (diff > 0.5f) return l + 1;
    if (diff < 0.5f) return l;
    return (l % 2 == 0) ? l : l + 1;
}

int GameManager::GetPercentageOfAccuracy() const {
    return RoundHalfToEven(percentage * 100.0f);
}
