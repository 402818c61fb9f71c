#pragma once
// Accessor for the three core values of the saved progress (current level, coin balance, prize
// meter) and for the highest build index. All state lives in the preference store.
#include "game/flow/SaveKeys.h"
#include "platform/core/Component.h"

class DataManager : public Component {
    CS_COMPONENT(DataManager, Component)
public:
    static constexpr const char* LevelKey = SaveKeys::Level.name;
    static constexpr const char* CoinKey = SaveKeys::Coin.name;
    static constexpr const char* PrizePercentageKey = SaveKeys::PrizePercentage.name;
    static constexpr float PercentageIncrement = 20.0f;

    static DataManager* Ins();

    // From 1; a missing key is stored as 1 on first read.
    static int Level();
    static void SetLevel(int level);
    // A missing key is stored as 50 on first read; no lower bound is enforced here.
    static int Coin();
    static void SetCoin(int coin);
    // Percent, 0 to below 100; setting 100 or more stores 0.
    static float PrizePercentage();
    static void SetPrizePercentage(float percent);
    // The highest build index (scene count - 1).
    static int MaxLevel();
};
