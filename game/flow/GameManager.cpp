#include "game/flow/GameManager.h"

#include <cmath>

#include "platform/core/Singleton.h"

GameManager* GameManager::ins() {
    return SceneSingleton<GameManager>::Get();
}

void GameManager::Start() {
    GetAllNodesCount();
}

void GameManager::GetAllNodesCount() {}

void GameManager::AddCurentNode(int nodeValue) {
    currentNodesCount += nodeValue;
    percentage =
        nodesCount > 0 ? static_cast<float>(currentNodesCount) / static_cast<float>(nodesCount) : 0.0f;
    UpdatePercentageUI();
    CheckLevelIsFinished();
}

void GameManager::UpdatePercentageUI() {}

void GameManager::CheckLevelIsFinished() {}

int GameManager::RoundHalfToEven(float v) {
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
