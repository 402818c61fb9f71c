/*
 * Plays the three-cup mini game, after a won level or opened directly, with simulated clicks and
 * pointer presses. The order of calls matters: the shuffle button is locked for the first second,
 * and a pick counts only once the shuffle has ended. The first pick is free and a later one costs
 * a video. Coins go to the counter and products to the catalogue's bought lists, and the next
 * level stores the coins and unlocks the products.
 */
#include <algorithm>

#include "EconomyFixture.h"
#include "platform/camera/Camera.h"
#include "platform/render/WorldText.h"

namespace {
std::vector<LuckyCups*> AllCups() {
    return LuckMiniGameManager::Ins()->compCupsContainer->gameObject().GetComponentsInChildren<LuckyCups>();
}

bool Opened(const LuckyCups& cup) {
    return cup.IsOpened();
}

// Ignores whether the cup is already opened. The result is null when no cup of the kind exists,
// and callers dereference it directly, so they need a level with a locked product, which gives one
// product cup and two coin cups.
LuckyCups* FirstCup(bool coin) {
    for (LuckyCups* c : AllCups())
        if (c->coin == coin) return c;
    return nullptr;
}
} // namespace

class LuckyCupsTest : public EconomyTest {
protected:
    // Level 9 won with `fraction`; the cups' panel is open.
    void OpenCupsAfterAWin(float fraction = 1, int coins = 50) {
        Launch(9, coins);
        WinWith(fraction);
        // gtest's ASSERT macros return from the enclosing function, so this helper has to stay
        // void.
        ASSERT_TRUE(Click("ContinueButton"));
        // Covers the level-end interstitial, then the 2 s flight of the coins, with 0.3 s left for
        // the panel to open.
        Seconds(AdSeconds + 2.3f);
        ASSERT_TRUE(IsOpen(CanvasId::LuckMiniGamePanel));
    }
    void Shuffle() {
        // The button does not accept a click during the panel's first second.
        Seconds(1.1f);
        ASSERT_TRUE(Click("ShuffleButton"));
        Seconds(LuckMiniGameManager::ShuffleSeconds + 0.2f);
    }
    // Holds the pointer on the cup for `frames` frames, then lets go.
    void Press(const LuckyCups& cup, int frames = 3) {
        // Aims one unit above the cup's origin, in world space, before projecting to screen
        // pixels.
        const Vector3 p = Camera::main()->WorldToScreenPoint(cup.transform().position() + Vector3(0, 1, 0));
        InputFeed::MovePointer({p.x, p.y});
        InputFeed::PressPointer();
        // Frames have to run while the pointer is down, and one more after the release, so that
        // the game sees both changes.
        Frames(frames);
        InputFeed::ReleasePointer();
        Frames(1);
    }
};

TEST_F(LuckyCupsTest, OneCupHidesAProductTheOthersCoinsAndTheFreePickPaysOnce) {
    OpenCupsAfterAWin(1, 50);
    const int balance = Coins().GetCoinOnScene();
    // A full win pays 100 here: 50 + 100 = 150.
    ASSERT_EQ(balance, 150);
    std::vector<LuckyCups*> cups = AllCups();
    ASSERT_EQ(cups.size(), 3u);
    int products = 0;
    for (LuckyCups* c : cups) {
        if (!c->coin) {
            ++products;
            ASSERT_TRUE(c->selectedItem);
            EXPECT_EQ(c->selectedItem->gameObject().name[0], 'L') << "a locked product";
            EXPECT_TRUE(c->selectedCompBody->gameObject().activeInHierarchy()) << "shown before the shuffle";
        } else {
            // The upper bound is exclusive, so a cup holds 150 to 349 coins.
            EXPECT_GE(c->moneyValue, 150);
            EXPECT_LT(c->moneyValue, 350);
            EXPECT_EQ(c->compCoin_TXT->text, std::to_string(c->moneyValue));
        }
    }
    EXPECT_EQ(products, 1);

    Button& shuffle = *Canvas().GetPanel<LuckMiniGamesPanel>()->compShuffle_BTN;
    EXPECT_FALSE(shuffle.IsInteractable()) << "for the first second";
    Seconds(1.1f);
    ASSERT_TRUE(Click("ShuffleButton"));
    EXPECT_FALSE(shuffle.gameObject().activeSelf());
    Seconds(0.5f);
    Press(*cups[0]);
    EXPECT_FALSE(Cups().firstUsed) << "picks during the shuffle are ignored";
    // Half a second of the shuffle has already passed, so a full ShuffleSeconds more is sure to
    // reach its end.
    Seconds(LuckMiniGameManager::ShuffleSeconds);
    EXPECT_TRUE(Cups().isActive);
    EXPECT_TRUE(Canvas().GetPanel<LuckMiniGamesPanel>()->compSelectText->activeSelf());
    for (LuckyCups* c : cups)
        EXPECT_NE(std::count_if(
                      cups.begin(), cups.end(),
                      [c](LuckyCups* o) { return o->transform().position() == c->transform().position(); }),
                  2)
            << "the cups end on distinct places";

    LuckyCups& pick = *FirstCup(true);
    const int amount = pick.moneyValue;
    // The event count is taken before the press, so that the difference shows only what this pick
    // caused.
    const int impressions = EventCount(LuckyCups::Placement);
    Press(pick);
    EXPECT_TRUE(Cups().firstUsed);
    EXPECT_TRUE(Opened(pick));
    EXPECT_EQ(Cups().luckyCups.size(), 2u);
    EXPECT_EQ(EventCount(LuckyCups::Placement) - impressions, 2) << "a video badge on each closed cup";
    for (LuckyCups* c : cups)
        EXPECT_EQ(c->compRV_SPR->activeSelf(), c != &pick);
    EXPECT_TRUE(Canvas().GetPanel<LuckMiniGamesPanel>()->compNext_BTN->gameObject().activeSelf());
    // Halfway through the count the label still lags, while GetCoinOnScene already gives the
    // target. With a cup of 200 the balance reads 350 at once and the label reaches it only after
    // the further 1.5 s.
    Seconds(1.4f);
    EXPECT_LT(Coins().ShownCoins(), balance + amount) << "the count takes 2.8 s";
    EXPECT_EQ(Coins().GetCoinOnScene(), balance + amount);
    Seconds(1.5f);
    EXPECT_EQ(Coins().ShownCoins(), balance + amount);

    const int clicks = EventCount(LuckyCups::Placement);
    Press(pick);
    EXPECT_EQ(EventCount(LuckyCups::Placement), clicks) << "an opened cup cannot be picked again";
    EXPECT_EQ(Coins().GetCoinOnScene(), balance + amount);
}

// Covers a watched video, none ready and a failed one. In each case the free pick is spent first,
// because only then does a cup ask for a video.
TEST_F(LuckyCupsTest, EachOtherCupOpensForOneWatchedVideo) {
    struct Case {
        PublisherSettings::Ads ads;
        bool opens;
    } cases[] = {{PublisherSettings::Ads::Ready, true},
                 {PublisherSettings::Ads::Unready, false},
                 {PublisherSettings::Ads::Fail, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ads));
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(c.ads);
        OpenCupsAfterAWin();
        Shuffle();
        // The product cup takes the free pick, which adds no coins and leaves both coin cups
        // closed for the video.
        Press(*FirstCup(false));
        ASSERT_TRUE(Cups().firstUsed);
        // The two lists run in parallel, so they are emptied together.
        Catalogue().boughtItems.clear();
        Catalogue().boughtItemListTypes.clear();

        LuckyCups& other = *FirstCup(true);
        const int before = Coins().GetCoinOnScene();
        const int events = EventCount(LuckyCups::Placement);
        Press(other, 20); // shorter than the video
        EXPECT_EQ(EventCount(LuckyCups::Placement) - events, 1) << "a long press asks for one video";
        // Read once right after the press and once after the video's time, since the warning goes
        // away by itself and one late reading could miss it.
        bool warned = AdsManager::canShow;
        Seconds(AdSeconds + 0.2f);
        warned = warned || AdsManager::canShow;
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Opened(other), c.opens);
        EXPECT_EQ(other.compRV_SPR->activeSelf(), !c.opens);
        EXPECT_EQ(Coins().GetCoinOnScene(), before + (c.opens ? other.moneyValue : 0));
        EXPECT_EQ(warned, c.ads == PublisherSettings::Ads::Unready) << "the warning when no video is ready";
        // A second video result for a paid cup pays nothing more.
        other.OnRewardedAdsResult(true);
        // After a missed video the direct call is the first paid result, after a watched one it is
        // the second. Both ways the cup has paid exactly once, so a cup of 200 on a balance of 150
        // ends at 350.
        EXPECT_EQ(Coins().GetCoinOnScene(), before + other.moneyValue);
    }
}

TEST_F(LuckyCupsTest, TheProductCupDrawsFromTheLockedProductsOrHidesCoinsWhenNoneAreLeft) {
    struct Case {
        int locked;
        int productCups;
    } cases[] = {{0, 0}, {1, 1}, {10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.locked) + " locked");
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(PublisherSettings::Ads::Ready);
        // Set before Launch, so that the level starts with this many locked products.
        lockedCount = c.locked;
        Launch(9);
        LuckMiniGamesPanel& panel = *Canvas().GetPanel<LuckMiniGamesPanel>();
        // No cup is picked between the two games, so a single locked product is still there to be
        // drawn the second time.
        for (int game = 0; game < 2; ++game) {
            Cups().OpenMiniGame(panel);
            Frames(2);
            int products = 0;
            for (LuckyCups* cup : AllCups()) {
                if (cup->coin) {
                    EXPECT_GE(cup->moneyValue, 150);
                    continue;
                }
                ++products;
                if (c.locked == 1)
                    EXPECT_EQ(cup->selectedItem->gameObject().name, "L0") << "the last one, every game";
            }
            EXPECT_EQ(products, c.productCups);
        }
        lockedCount = 10;
    }
}

// The expected scales are 0.9 divided by the longer ground side: 0.9 / 3 = 0.3 for a 3x1 product
// and 0.9 / 2 = 0.45 for a 2x2 one.
TEST_F(LuckyCupsTest, AProductIsShownAtItsFootprintsScale) {
    struct Case {
        Vector3Int footprint;
        float scale;
    } cases[] = {{{1, 1, 1}, 0.9f}, {{3, 1, 1}, 0.3f}, {{2, 1, 2}, 0.45f}};
    for (const Case& c : cases) {
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(PublisherSettings::Ads::Ready);
        lockedFootprint = c.footprint;
        Launch(9);
        Cups().OpenMiniGame(*Canvas().GetPanel<LuckMiniGamesPanel>());
        LuckyCups& cup = *FirstCup(false);
        EXPECT_FLOAT_EQ(cup.itemScale.x, c.scale) << c.footprint.x << "x" << c.footprint.z;
        // The scale sits two levels above the body, not on the body itself.
        EXPECT_FLOAT_EQ(cup.selectedCompBody->parent()->parent()->localScale.x, c.scale);
        lockedFootprint = {1, 1, 1};
    }
}

TEST_F(LuckyCupsTest, WinningTheProductCupQueuesItAndLeavingAtOnceKeepsEveryCoin) {
    // A win with fraction 0 pays nothing, so the balance stays 50 and the final sum shows the
    // cup's coins alone.
    OpenCupsAfterAWin(0, 50);
    Shuffle();
    LuckyCups& product = *FirstCup(false);
    const Ref<Item> item = product.selectedItem;
    Press(product);
    ASSERT_TRUE(Opened(product));
    EXPECT_EQ(Names(Catalogue().boughtItems), std::vector<std::string>{item->gameObject().name});
    EXPECT_EQ(Catalogue().boughtItemListTypes[0], ListType::LuckGame);

    // A coin cup by video, then straight on: the next level stores the whole reward, not the
    // number the counter was passing.
    LuckyCups& coins = *FirstCup(true);
    const int amount = coins.moneyValue;
    Press(coins);
    Seconds(AdSeconds + 0.2f);
    ASSERT_TRUE(Opened(coins));
    ASSERT_TRUE(Click("CupsNextButton"));
    // The 2.8 s count is still running here, which is what makes the stored sum below worth
    // checking.
    Seconds(0.3f);
    EXPECT_TRUE(IsOpen(CanvasId::ItemShop));
    for (const Ref<IUBuyButton>& offer : Shop().buyButtons)
        EXPECT_NE(offer->compItem, item) << "the product just won is not for sale";
    ASSERT_TRUE(Click("ShopNextButton"));
    // Gives the next level time to load; the balance and the unlocking are stored on that change.
    Frames(2);
    EXPECT_EQ(DataManager::Coin(), 50 + amount);
    EXPECT_EQ(PlayerPrefs::GetInt(item->gameObject().name), 1) << "the product is unlocked on the next level";
}
