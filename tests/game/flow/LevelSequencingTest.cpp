/*
 * Checks the rules that pick the next scene and the numbers kept between runs: level to build
 * index, first-read defaults, the prize meter and the accuracy figure. The selector and accuracy
 * tests are pure calculations over tables of cases, while the stored values go through DataManager
 * and PlayerPrefs and so need the game fixture.
 */
#include "../GameFixture.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelSelector.h"
#include "game/flow/SaveKeys.h"

TEST(LevelSelectorTest, LevelsRunInOrderThenLoopAndBonusScenesGoByIndex) {
    struct Case {
        int level;
        bool bonus;
        int stored;
        int index;
    } cases[] = {
        {1, false, 1, 1},    {5, false, 1, 1},    {2, false, 2, 2},    {27, false, 27, 27},
        {28, false, 28, 11}, {29, false, 29, 12}, {43, false, 43, 26}, {44, false, 44, 10},
        {45, false, 45, 11}, {28, true, 6, 28},   {29, true, 1, 29},
    };
    // With 30 scenes the loop covers the 17 indices 10 to 26. Level 43 gives 26, level 44 wraps to
    // 10 and level 45 gives 11. Up to level 27 the stored index decides, so level 5 with 1 stored
    // stays on 1. A bonus level uses its own number and ignores the stored one.
    for (const Case& c : cases)
        EXPECT_EQ(LevelSelector::BuildIndexFor(c.level, c.bonus, c.stored, 30), c.index)
            << "level " << c.level << (c.bonus ? " bonus" : "") << " stored " << c.stored;
    // The loop never reaches the last normal level or the bonus scenes.
    for (int level = 28; level < 400; ++level) {
        int i = LevelSelector::BuildIndexFor(level, false, level, 30);
        ASSERT_GE(i, 10);
        ASSERT_LE(i, 26);
    }
}

TEST_F(GameTest, FirstReadsStoreTheDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("PLevel"));
    EXPECT_EQ(DataManager::Level(), 1);
    EXPECT_EQ(DataManager::Coin(), 50);
    EXPECT_EQ(DataManager::PrizePercentage(), 0.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("PLevel"));
    EXPECT_TRUE(PlayerPrefs::HasKey("PCoin"));
    EXPECT_TRUE(PlayerPrefs::HasKey("PPrizePercentage"));
    // A key whose absence means something is not created by reading it.
    EXPECT_EQ(ReadKey(SaveKeys::RewardLastClaimed), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("P_Reward_LastClaimed"));
}

TEST_F(GameTest, PrizeMeterWrapsAtOneHundred) {
    struct Case {
        float set, stored;
    } cases[] = {{99.9f, 99.9f}, {100.0f, 0.0f}, {120.0f, 0.0f}, {40.0f, 40.0f}};
    // Reaching 100 stores zero and drops the excess: 120 becomes 0, not 20.
    for (auto c : cases) {
        DataManager::SetPrizePercentage(c.set);
        EXPECT_FLOAT_EQ(DataManager::PrizePercentage(), c.stored) << c.set;
    }
    std::vector<float> cycle;
    DataManager::SetPrizePercentage(0);
    for (int i = 0; i < 5; ++i) {
        DataManager::SetPrizePercentage(DataManager::PrizePercentage() + DataManager::PercentageIncrement);
        cycle.push_back(DataManager::PrizePercentage());
    }
    // Exact comparison works here because small whole numbers have exact float values.
    EXPECT_EQ(cycle, (std::vector<float>{20, 40, 60, 80, 0}));
}

TEST(GameManagerTest, AccuracyRoundsHalvesToEven) {
    struct Case {
        float fraction;
        int accuracy;
    } cases[] = {{0.625f, 62}, {0.875f, 88}, {1.0f, 100}, {0.0f, 0}, {0.333f, 33}, {0.005f, 0}, {0.015f, 2}};
    // Ties go to the even neighbour: 62.5 gives 62, 87.5 gives 88, 0.5 gives 0 and 1.5 gives 2.
    for (auto c : cases) {
        GameManager g;
        g.percentage = c.fraction;
        EXPECT_EQ(g.GetPercentageOfAccuracy(), c.accuracy) << c.fraction;
    }
}
