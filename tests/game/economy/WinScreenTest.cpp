/*
 * Follows the money from a won level to the next one. WinWith opens the win screen, the continue
 * or multiplier button starts the pay-out, an ad may pause the game, the coins are counted up, and
 * then the shop or the lucky cups open. The counter keeps a target besides the number it shows,
 * and the next level stores that target. The other tests cover what else a win drives: the stars,
 * the prize meter and the counter's warning.
 */
#include "EconomyFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

TEST_F(EconomyTest, CountsStartFromTheLevelStartAndReadsNeverTakeAPassingValue) {
    Launch(2, 500);
    ConstPanel& coins = Coins();
    EXPECT_EQ(coins.ShownCoins(), 500);

    // A purchase lowers the label at once; the next count still starts from the level-start balance
    // and ends on the lowered balance plus the reward.
    coins.UpdateCoinBy(-100);
    EXPECT_EQ(coins.ShownCoins(), 400);
    // Counts down from 500 to 400 + 50 = 450, which is why the label may be above the target on
    // the first frame.
    coins.UpdateCoinAnimation(2, coins.GetCoinOnScene() + 50);
    Frames(1);
    EXPECT_GE(coins.ShownCoins(), 449);
    EXPECT_LE(coins.ShownCoins(), 500);
    Seconds(1);
    EXPECT_EQ(coins.GetCoinOnScene(), 450) << "the balance is the count's target while it runs";
    const int passing = coins.ShownCoins();
    // Makes sure the next reward really arrives in the middle of a count; otherwise the check on
    // the target would show nothing.
    EXPECT_NE(passing, 450);
    // A second reward during the count adds to the target, not to the passing value.
    coins.UpdateCoinAnimation(2, coins.GetCoinOnScene() + 200);
    Seconds(2.1f);
    EXPECT_EQ(coins.ShownCoins(), 650);
    // A purchase during a count ends it on the new balance.
    coins.UpdateCoinAnimation(2, coins.GetCoinOnScene() + 100);
    // At this point the target is 750 and the label is somewhere on its way.
    Seconds(0.5f);
    coins.UpdateCoinBy(-100);
    EXPECT_EQ(coins.ShownCoins(), 650);
    // Longer than what was left of the count, so a count that had gone on would have moved the
    // label away from 650.
    Seconds(2);
    EXPECT_EQ(coins.ShownCoins(), 650);
}

TEST_F(EconomyTest, TheWinScreenPaysTheAccuracyAndTheNextLevelStoresIt) {
    Launch(1, 50, 0);
    // A fraction of 0.8 pays 80 coins, so the balance goes from 50 to 130.
    WinWith(0.8f);
    ASSERT_TRUE(IsOpen(CanvasId::Win));
    EXPECT_FALSE(IsOpen(CanvasId::InGame));
    Seconds(1);
    EXPECT_EQ(Canvas().GetPanel<UIStars>()->starCount, 2);
    EXPECT_EQ(Win().compAccuracyPercentText->GetText(), "Accuracy : %80");
    EXPECT_EQ(Win().compDollarText->GetText(), "Get +80");

    ASSERT_TRUE(Click("ContinueButton"));
    EXPECT_FALSE(Win().compContinueBtn->interactable) << "the buttons lock for the pay-out";
    EXPECT_FALSE(Win().compMultiplierBtn->interactable);
    // The level-end interstitial holds the game until it closes; then the coins fly for 2 s.
    Seconds(AdSeconds + 0.2f);
    // The shop has to stay shut while the coins fly: 1.2 s after the ad it is still closed, and
    // 2.4 s after it the 2 s flight is over.
    Seconds(1.0f);
    EXPECT_FALSE(IsOpen(CanvasId::ItemShop));
    Seconds(1.2f);
    EXPECT_EQ(Coins().ShownCoins(), 130);
    EXPECT_FALSE(IsOpen(CanvasId::Win));
    EXPECT_TRUE(IsOpen(CanvasId::ItemShop));

    Seconds(0.3f);
    ASSERT_TRUE(Click("ShopNextButton"));
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
    EXPECT_EQ(DataManager::Level(), 2);
    EXPECT_EQ(DataManager::Coin(), 130);
    // One win adds 20 to the prize meter, which started at 0.
    EXPECT_FLOAT_EQ(DataManager::PrizePercentage(), 20);
    EXPECT_EQ(Coins().ShownCoins(), 130) << "the next level starts from the stored balance";
}

// Levels 9 and 18 are multiples of nine and lead to the cups. Level 18 as a bonus leads to the
// shop, so the number alone does not decide.
TEST_F(EconomyTest, EveryNinthNormalLevelOpensTheLuckyCupsAndOthersTheShop) {
    struct Case {
        int level;
        bool bonus;
        CanvasId opens;
    } cases[] = {
        {9, false, CanvasId::LuckMiniGamePanel},  {10, false, CanvasId::ItemShop},
        {18, false, CanvasId::LuckMiniGamePanel}, {18, true, CanvasId::ItemShop},
        {8, false, CanvasId::ItemShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.bonus ? " bonus" : ""));
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(PublisherSettings::Ads::Ready);
        if (c.bonus)
            LaunchBonus(c.level);
        else
            Launch(c.level);
        if (c.bonus) {
            // The bonus level's offer is taken as if its video was watched.
            Canvas().GetPanel<StartPanel>()->BTN_StartBehavior();
            // The win is raised directly here, with the percentage set first because the pay-out
            // is worked out from it.
            GameManager::ins()->percentage = 1;
            LevelManager::Ins()->OnWin();
            Seconds(1.5f);
        } else {
            WinWith(1);
        }
        // Opened by hand, so that there is a panel for the cups to close and for the shop to leave
        // alone.
        Canvas().OpenPanelById(CanvasId::ShortTimeEventPanel);
        Seconds(0.3f);
        ASSERT_TRUE(Click("ContinueButton"));
        Seconds(AdSeconds + 2.5f);
        EXPECT_FALSE(IsOpen(CanvasId::Win));
        EXPECT_TRUE(IsOpen(c.opens));
        const bool cups = c.opens == CanvasId::LuckMiniGamePanel;
        EXPECT_EQ(IsOpen(CanvasId::ItemShop), !cups);
        EXPECT_EQ(IsOpen(CanvasId::ShortTimeEventPanel), !cups) << "the cups close the timed event's panel";
    }
}

// The distance from the centre sets the factor and the side does not matter: 5 up to 0.13, 3 from
// 0.14 to 0.32, and 2 from 0.33 to the end at 0.5. At -0.2 the claim is 3x, so 100 coins show as
// "+ 300".
TEST_F(EconomyTest, TheNeedlePaysMostAtTheCentre) {
    Launch(3);
    WinWith(1);
    // Without this the swing would keep moving the needle away from the values set below.
    Tweens::Kill(UIMultiplier::SwingId);
    UIMultiplier& m = Multiplier();
    ASSERT_EQ(m.moneyValue, 100);
    struct Case {
        float needle;
        int claim;
    } cases[] = {{0, 5},     {0.13f, 5}, {-0.13f, 5}, {0.14f, 3}, {-0.2f, 3},
                 {0.32f, 3}, {0.33f, 2}, {-0.4f, 2},  {0.5f, 2},  {-0.5f, 2}};
    for (const Case& c : cases) {
        m.compCursorSlider->SetValue(c.needle);
        EXPECT_EQ(m.GetClaimValue(), c.claim) << c.needle;
        EXPECT_EQ(m.compMultiplier_TXT->GetText(), "Claim " + std::to_string(c.claim) + "x") << c.needle;
        EXPECT_EQ(m.compCoin_TXT->GetText(), "+ " + std::to_string(100 * c.claim)) << c.needle;
    }
    // The needle swings on its own while the screen is open, a half swing in 0.8 s.
    m.compCursorSlider->SetValue(0);
    // The swing was stopped above, so it has to be started again.
    m.SliderMove();
    Seconds(0.8f);
    EXPECT_GT(m.compCursorSlider->value(), 0.2f);
}

// With the needle at the centre a full win pays 100 * 5, so 50 becomes 550. A win with fraction 0
// pays 5 * 0 and still goes on to the shop, because the pay-out depends on the video and not on
// the amount.
TEST_F(EconomyTest, TheMultiplierPaysAfterTheVideoOrAtOnceWithAdsOff) {
    enum class Ads { Ready, Off, Unready, Fail };
    struct Case {
        Ads ads;
        float fraction;
        int coinsAfter; // from 50
        bool paysOut;
    } cases[] = {
        {Ads::Ready, 1.0f, 550, true}, {Ads::Off, 1.0f, 550, true},  {Ads::Unready, 1.0f, 50, false},
        {Ads::Fail, 1.0f, 50, false},  {Ads::Ready, 0.0f, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ads " + std::to_string(static_cast<int>(c.ads)) + " fraction " +
                     std::to_string(c.fraction));
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(c.ads == Ads::Unready ? PublisherSettings::Ads::Unready
               : c.ads == Ads::Fail  ? PublisherSettings::Ads::Fail
                                     : PublisherSettings::Ads::Ready);
        Launch(3, 50);
        if (c.ads == Ads::Off) AdsManager::Ins()->isActive = false;
        WinWith(c.fraction);
        Tweens::Kill(UIMultiplier::SwingId);
        // The needle is fixed before the click, so the factor is 5 in each case.
        Multiplier().compCursorSlider->SetValue(0);
        const int clicks = EventCount(UIMultiplier::Placement);
        ASSERT_TRUE(Click("MultiplierButton"));
        // In the other two cases no video starts, so there is no pause to check.
        if (c.ads == Ads::Ready || c.ads == Ads::Fail) {
            EXPECT_EQ(Time::timeScale(), 0) << "paused for the video";
        }
        // Leaves time for two ads one after the other and then for the flight of the coins.
        Seconds(2 * AdSeconds + 2.4f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Coins().ShownCoins(), c.coinsAfter);
        EXPECT_EQ(IsOpen(CanvasId::ItemShop), c.paysOut);
        if (!c.paysOut) {
            EXPECT_TRUE(IsOpen(CanvasId::Win));
            EXPECT_TRUE(Win().compContinueBtn->IsInteractable())
                << "a missed video leaves the buttons usable";
            EXPECT_TRUE(Win().compMultiplierBtn->IsInteractable());
        }
        // With ads off the claim is paid but no watch is counted, unlike the bonus offer, which
        // counts two events in that case.
        const int watched = c.ads == Ads::Ready ? 1 : 0;
        EXPECT_EQ(EventCount(UIMultiplier::Placement) - clicks, 1 + watched) << "the click, then the watch";
    }
}

// The cases sit on both sides of the limits: two stars begin at exactly 0.75, and the third needs
// the full 1.0.
TEST_F(EconomyTest, StarsFollowTheCompletion) {
    struct Case {
        float fraction;
        int stars;
    } cases[] = {{0.74f, 1}, {0.75f, 2}, {0.99f, 2}, {1.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(PublisherSettings::Ads::Ready);
        Launch(4);
        WinWith(c.fraction);
        Seconds(1.5f);
        UIStars& stars = *Canvas().GetPanel<UIStars>();
        EXPECT_EQ(stars.starCount, c.stars);
        for (size_t i = 0; i < stars.starImg.size(); ++i)
            EXPECT_EQ(stars.starImg[i]->color == stars.starColor, static_cast<int>(i) < c.stars)
                << "star " << i;
    }
}

// A win adds 20, so only a start at 80 reaches 100 and queues a prize; 60 stops at 80. The stored
// index picks one of five prizes, and an index outside 0 to 4, such as 9 or -2, falls back to P0.
TEST_F(EconomyTest, TheFifthWinFillsThePrizeMeterAndQueuesTheNextPrize) {
    struct Case {
        float start;
        int storedIndex;
        const char* prize; // queued, or null
    } cases[] = {{80, 0, "P0"},  {80, 3, "P3"},    {80, 9, "P0"},
                 {80, -2, "P0"}, {60, 0, nullptr}, {0, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + " index " + std::to_string(c.storedIndex));
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(PublisherSettings::Ads::Ready);
        // Written before Launch, so that the meter starts with this index.
        PlayerPrefs::SetInt("PPrizeItemIndex", c.storedIndex);
        Launch(5, 50, c.start);
        UIPrize& prize = *Canvas().GetPanel<UIPrize>();
        // The fill runs from 0 to 1 while the stored meter runs from 0 to 100, so 80 shows as 0.8.
        EXPECT_FLOAT_EQ(prize.compPrizePercentImage->fillAmount, c.start / 100);
        WinWith(1);
        Seconds(2.5f);
        EXPECT_FLOAT_EQ(prize.compPrizePercentImage->fillAmount, (c.start + 20) / 100);
        EXPECT_EQ(prize.compPrizePercentText->GetText(),
                  "% " + std::to_string(static_cast<int>(c.start) + 20));
        const ItemManager& catalogue = Catalogue();
        if (c.prize) {
            ASSERT_EQ(Names(catalogue.boughtItems), std::vector<std::string>{c.prize});
            EXPECT_EQ(catalogue.boughtItemListTypes[0], ListType::Prize);
            EXPECT_EQ(prize.prizeItem->gameObject().name, c.prize) << "the meter shows the prize it gives";
        } else {
            EXPECT_TRUE(catalogue.boughtItems.empty());
        }
        // The win does not move the index on: 3 stays 3, while 9 and -2 have been replaced by 0.
        EXPECT_EQ(PlayerPrefs::GetInt("PPrizeItemIndex"),
                  c.storedIndex >= 0 && c.storedIndex < 5 ? c.storedIndex : 0);
    }
}

TEST_F(EconomyTest, TheCountersWarningSlidesInAndGoes) {
    Launch(2);
    NotAvailable& warning = *Coins().compNotAvailable;
    GameObject* shown = warning.Warning("Ad Not Available !!");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->transform().parent(), &warning.transform());
    EXPECT_EQ(shown->GetComponentInChildren<Text>()->GetText(), "Ad Not Available !!");
    // The warning starts below its place and slides up to 0.
    EXPECT_LT(shown->transform().localPosition.y, 0);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(shown->transform().localPosition.y, 0) << "in place after 0.25 s";
    // A Ref turns false once its object is destroyed, whereas the raw pointer must not be used
    // after the wait. It is taken while the warning still exists.
    Ref<GameObject> ref = shown;
    Seconds(0.5f);
    EXPECT_FALSE(ref) << "gone after 0.75 s";
}
