/*
 * Checks how the product catalogue moves products from its locked, prize, daily and timed lists to
 * the active one, and what it stores about that. MakeManager only creates the component; its
 * start-up, which reads the stored unlocks, runs in the Frames(1) that follows, so preferences are
 * written before that and lists are read after it. A product's name is its key, with 1 for
 * unlocked. ResetWorld followed by another MakeManager plays a new launch.
 */
#include <gtest/gtest.h>

#include "game/flow/SaveKeys.h"
#include "game/shelf/ItemManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/catalog/CatalogFixture.h"

using Strings = std::vector<std::string>;

TEST_F(CatalogTest, FirstRunLocksTheLockedListAndOffersExactlyTheDefaults) {
    ItemManager& m = MakeManager();
    Frames(1);
    EXPECT_EQ(Names(m.activeItemsList), (Strings{"A", "B"}));
    EXPECT_EQ(Names(m.deActiveItemsList), (Strings{"L0", "L1", "L2"}));
    // Start-up writes an explicit 0 for the locked products, while the prize P0 gets no key.
    for (const char* n : {"L0", "L1", "L2"}) {
        ASSERT_TRUE(PlayerPrefs::HasKey(n)) << n;
        EXPECT_EQ(PlayerPrefs::GetInt(n), 0) << n;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("P0"));
    EXPECT_EQ(Names(m.prizeItemsList), (Strings{"P0", "P1", "P2", "P3", "P4"}));
    EXPECT_TRUE(m.prioritizeItemsList.empty());
}

TEST_F(CatalogTest, StoredUnlocksComeBackAtStartUpFromEveryList) {
    for (const char* n : {"L1", "P2", "D1", "T0"})
        PlayerPrefs::SetInt(n, 1);
    PlayerPrefs::SetInt("L2", 0);
    ItemManager& m = MakeManager();
    Frames(1);
    // The order is that of the lists, not of the writes above: defaults, then prizes, locked,
    // daily and timed.
    EXPECT_EQ(Names(m.activeItemsList), (Strings{"A", "B", "P2", "L1", "D1", "T0"}));
    EXPECT_EQ(Names(m.deActiveItemsList), (Strings{"L0", "L2"}));
    // Restored products are not new: they were given a box in an earlier run.
    EXPECT_TRUE(m.prioritizeItemsList.empty());
}

TEST_F(CatalogTest, BoughtProductsWaitForTheNextLevelAndThenStayUnlocked) {
    ItemManager& m = MakeManager();
    Frames(1);
    m.BuyItem(ItemNamed("L1"), 300, ListType::Deactive);
    m.BuyItem(ItemNamed("D0"), 0, ListType::Daily);
    // Buying only queues: L1 still has the 0 from start-up and D0 has no key yet.
    EXPECT_EQ(PlayerPrefs::GetInt("L1"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("D0"));
    EXPECT_EQ(Names(m.activeItemsList), (Strings{"A", "B"}));
    EXPECT_EQ(m.boughtItemListTypes, (std::vector<ListType>{ListType::Deactive, ListType::Daily}));

    // Applies the queue in order of purchase: each product becomes active, joins the prioritized
    // ones and is stored as 1. Both queues are emptied together, since their entries belong in
    // pairs.
    m.SetActiveBoughtItems();
    EXPECT_EQ(Names(m.activeItemsList), (Strings{"A", "B", "L1", "D0"}));
    EXPECT_EQ(Names(m.prioritizeItemsList), (Strings{"L1", "D0"}));
    EXPECT_EQ(Names(m.deActiveItemsList), (Strings{"L0", "L2"}));
    EXPECT_TRUE(m.boughtItems.empty());
    EXPECT_TRUE(m.boughtItemListTypes.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("L1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("D0"), 1);

    // The next launch: a new catalogue over the same store.
    ResetWorld();
    ItemManager& again = MakeManager();
    Frames(1);
    EXPECT_EQ(Names(again.activeItemsList), (Strings{"A", "B", "L1", "D0"}));
    EXPECT_EQ(Names(again.deActiveItemsList), (Strings{"L0", "L2"}));
}

TEST_F(CatalogTest, PrizeUnlockAdvancesTheStoredPrizeIndex) {
    // Five prize products: 4 -> 5, 5 -> 6, 6 -> 0 (the prize meter restarts any index of 5 or more).
    const std::vector<std::pair<int, int>> cases{{-1, 1}, {0, 1}, {4, 5}, {5, 6}, {6, 0}};
    for (auto [stored, expected] : cases) {
        ResetWorld();
        PlayerPrefs::DeleteAll();
        // -1 stands for no stored index, which counts as 0: both lead to 1.
        if (stored >= 0) PlayerPrefs::SetInt(SaveKeys::PrizeItemIndex.name, stored);
        ItemManager& m = MakeManager();
        Frames(1);
        // P3 is at position 3 in its list, yet the result follows the stored index alone.
        EXPECT_TRUE(m.SetItemActive(ItemNamed("P3"), ListType::Prize));
        EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::PrizeItemIndex.name), expected) << "stored " << stored;
    }
}

TEST_F(CatalogTest, UnlockFromTheWrongListIsReportedAndChangesNothing) {
    struct Case {
        const char* product;
        ListType list;
        const char* listName;
    };
    // P1 is a prize and L0 a locked product, so neither is in the list asked for; LuckGame looks
    // in the same list as Deactive. D0 is in the right list, but twice, and that is refused as
    // well.
    const std::vector<Case> cases{
        {"A", ListType::Deactive, "deActiveItemsList"}, // a default product is not for sale
        {"P1", ListType::LuckGame, "deActiveItemsList"},
        {"L0", ListType::Prize, "prizeItemsList"},
        {"D0", ListType::Daily, "dailyItemsList"}, // listed twice below
    };
    for (const Case& c : cases) {
        ResetWorld();
        PlayerPrefs::DeleteAll();
        // A stored 2 would become 3 if the refused prize unlock still advanced it.
        PlayerPrefs::SetInt(SaveKeys::PrizeItemIndex.name, 2);
        ItemManager& m = MakeManager();
        Frames(1);
        // Added after start-up has filled the list from dailyItemDB, which makes this the second
        // D0.
        m.dailyItemsList.push_back(ItemNamed("D0"));
        const Strings active = Names(m.activeItemsList), locked = Names(m.deActiveItemsList);

        testing::internal::CaptureStderr();
        const bool applied = m.SetItemActive(ItemNamed(c.product), c.list);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(applied) << c.product;
        EXPECT_NE(err.find(c.product), std::string::npos) << err;
        EXPECT_NE(err.find(c.listName), std::string::npos) << err;
        EXPECT_EQ(Names(m.activeItemsList), active);
        EXPECT_EQ(Names(m.deActiveItemsList), locked);
        EXPECT_TRUE(m.prioritizeItemsList.empty());
        // The key may be 0, as for L0, or missing; a 1 would mean that the unlock was stored.
        EXPECT_NE(PlayerPrefs::GetInt(c.product, 0), 1) << c.product;
        EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::PrizeItemIndex.name), 2);
    }
}

TEST_F(CatalogTest, TheCatalogueSurvivesSceneLoadsAndIsFoundLazily) {
    ItemManager& m = MakeManager();
    Frames(1);
    // The new scene builds nothing, so the manager found afterwards can only be the one from
    // before.
    SceneManager::SetBuildList({{"Empty", [] {}}});
    SceneManager::LoadSceneNow(0);
    EXPECT_EQ(ItemManager::ins(), &m);
    EXPECT_EQ(Names(m.activeItemsList), (Strings{"A", "B"}));
}
