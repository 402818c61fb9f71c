/*
 * Passes every read and write straight to the preference store and keeps no copy, so callers see
 * the latest stored value. The accessors are static and need no instance.
 */
#include "game/flow/DataManager.h"

#include "game/flow/SaveKeys.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Singleton.h"

DataManager* DataManager::Ins() {
    return SceneSingleton<DataManager>::Get();
}

int DataManager::Level() {
    return ReadKey(SaveKeys::Level);
}
void DataManager::SetLevel(int level) {
    WriteKey(SaveKeys::Level, level);
}
int DataManager::Coin() {
    return ReadKey(SaveKeys::Coin);
}
void DataManager::SetCoin(int coin) {
    WriteKey(SaveKeys::Coin, coin);
}
float DataManager::PrizePercentage() {
    return ReadKey(SaveKeys::PrizePercentage);
}
void DataManager::SetPrizePercentage(float percent) {
    // Any excess is dropped: both 100 and 110 start the next meter at 0.
    WriteKey(SaveKeys::PrizePercentage, percent >= 100.0f ? 0.0f : percent);
}
int DataManager::MaxLevel() {
    // Build indices start at 0, so five scenes give 4.
    return SceneManager::sceneCountInBuildSettings() - 1;
}
