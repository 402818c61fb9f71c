/*
 * Exercises rewarded and interstitial ads, which appear as an `AdPlaceholder` object in the scene,
 * and checks both what is on screen and what the caller's callback is told. A case typically
 * starts the services with chosen settings, asks for an ad, steps the game in frames of 0.1 s and
 * then compares the scene with what the callback recorded. The callbacks write into locals by
 * reference, so a case that records an outcome steps past the ad's end, or resets, before those
 * locals go away.
 */
#include <optional>

#include "PublisherFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace {
PublisherSettings Ads(PublisherSettings::Ads ads, bool autoClose = true, float seconds = 1.0f) {
    PublisherSettings s;
    s.ads = ads;
    s.autoCloseAds = autoClose;
    s.adSeconds = seconds;
    return s;
}
} // namespace

// `Unready` and `Fail` both end unrewarded but differ on the way: `Fail` reports ready and shows
// the placeholder first, while `Unready` shows nothing. The callback still comes exactly once in
// each case.
TEST_F(PublisherTest, RewardedReadinessAndOutcomeFollowTheSetting) {
    struct Case {
        PublisherSettings::Ads ads;
        bool ready;
        bool showsPlaceholder;
        bool earned;
    };
    const Case cases[] = {
        {PublisherSettings::Ads::Ready, true, true, true},
        {PublisherSettings::Ads::Unready, false, false, false},
        {PublisherSettings::Ads::Fail, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ads));
        Reset();
        Start(Ads(c.ads));
        EXPECT_EQ(PublisherRewardedAds::IsReady(), c.ready);
        std::vector<bool> results;
        PublisherRewardedAds::Show("RV_Test", [&](bool earned) { results.push_back(earned); });
        EXPECT_EQ(PublisherCore::IsAdShowing(), c.showsPlaceholder);
        EXPECT_EQ(World::Current().Find("AdPlaceholder") != nullptr, c.showsPlaceholder);
        // 30 frames are 3 s, well past the 1 s ad, so a second callback would show up in the size
        // check below.
        Frames(30);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.earned);
        EXPECT_FALSE(PublisherCore::IsAdShowing());
        EXPECT_EQ(World::Current().Find("AdPlaceholder"), nullptr);
    }
}

TEST_F(PublisherTest, PlaceholderCountsUnscaledTimeWhileTheGameIsPaused) {
    Start(Ads(PublisherSettings::Ads::Ready, true, 1.0f));
    // With the scale at 0 a countdown on scaled time would stand still and the ad would never
    // close.
    Time::SetTimeScale(0); // as the game does while an ad is on screen
    int closed = 0;
    EXPECT_TRUE(PublisherInterstitials::Show("midLevelInterstitial", [&] { ++closed; }));
    Frames(9); // 0.9 s
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(PublisherCore::IsAdShowing());
    auto* countdown = World::Current().Find("AdPlaceholder/AdCountdown")->GetComponent<Text>();
    // At 0.9 s there is 0.1 s left and the text still reads 1, so the countdown rounds up.
    EXPECT_EQ(countdown->text, "1");
    // Now at 1.1 s. Checking at 0.9 s and 1.1 s keeps the result clear of how ten steps of 0.1 s
    // add up in floating point.
    Frames(2);
    EXPECT_EQ(closed, 1);
    Frames(20);
    EXPECT_EQ(closed, 1);
}

TEST_F(PublisherTest, WithoutAutoCloseTheCloseButtonWorksOnceTheCountdownIsOver) {
    Start(Ads(PublisherSettings::Ads::Ready, false, 1.0f));
    std::optional<bool> result;
    int calls = 0;
    PublisherRewardedAds::Show("RV_Test", [&](bool earned) {
        result = earned;
        ++calls;
    });
    std::string error;
    Frames(5);
    EXPECT_FALSE(ClickButtonNamed("AdCloseButton", error));
    EXPECT_NE(error.find("not interactable"), std::string::npos) << error;
    // 1.5 s have passed, beyond the 1 s countdown, yet without auto-close the ad stays.
    Frames(10);
    EXPECT_TRUE(PublisherCore::IsAdShowing()) << "it waits for the player";
    ASSERT_TRUE(ClickButtonNamed("AdCloseButton", error)) << error;
    // No frame runs between the click and this check, so the callback has to run within the click.
    // An empty optional is not equal to true, so this also fails if it never ran.
    EXPECT_EQ(result, true);
    EXPECT_FALSE(ClickButtonNamed("AdCloseButton", error)); // gone at the end of the frame, inert before
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FindButton("AdCloseButton"), nullptr);
}

TEST_F(PublisherTest, PlaceholderTakesTouchesAboveEverything) {
    Start(Ads(PublisherSettings::Ads::Ready));
    PublisherInterstitials::Show("LevelEndInter", nullptr);
    Frames(1);
    Graphic* top = EventSystem::RaycastTop({270, 480});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name, "AdBackground");
}

TEST_F(PublisherTest, RequestsWhileAnAdShowsAreAnsweredOnceAfterIt) {
    Start(Ads(PublisherSettings::Ads::Ready, true, 1.0f));
    std::vector<std::string> order;
    EXPECT_TRUE(PublisherInterstitials::Show("first", [&] { order.push_back("first"); }));
    // False means that this ad will not be shown, not that the callback is dropped: it is held
    // until the first ad closes.
    EXPECT_FALSE(PublisherInterstitials::Show("second", [&] { order.push_back("second"); }));
    PublisherRewardedAds::Show("RV_Test",
                               [&](bool earned) { order.push_back(earned ? "rv:true" : "rv:false"); });
    Frames(5);
    EXPECT_TRUE(order.empty());
    Frames(10);
    // The waiting callbacks run in the order of the requests, after the first ad's own. The
    // rewarded one gets false because its ad was never shown, although the setting is `Ready`.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "rv:false"}));
    EXPECT_FALSE(PublisherCore::IsAdShowing());
}

TEST_F(PublisherTest, BeforeSetupNoAdShowsAndEveryCallbackRunsAtOnce) {
    // Configured only, without `Setup`, so even the `Ready` setting gives no ad.
    ASSERT_EQ(PublisherCore::Configure(Ads(PublisherSettings::Ads::Ready)), "");
    int closed = 0;
    EXPECT_FALSE(PublisherInterstitials::Show("early", [&] { ++closed; }));
    // No frame has run, so the callback was called inside `Show`.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PublisherRewardedAds::IsReady());
    std::optional<bool> result;
    PublisherRewardedAds::Show("RV_Early", [&](bool earned) { result = earned; });
    EXPECT_EQ(result, false);
    EXPECT_FALSE(PublisherCore::IsAdShowing());
}

TEST_F(PublisherTest, ResetTakesAnAdOffWithoutItsCallback) {
    Start(Ads(PublisherSettings::Ads::Ready, true, 1.0f));
    int closed = 0;
    PublisherInterstitials::Show("midLevelInterstitial", [&] { ++closed; });
    PublisherCore::Reset();
    // 2 s, twice the ad's length: a countdown that survived the reset would have closed by now and
    // called back.
    Frames(20);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(World::Current().Find("AdPlaceholder"), nullptr);
}
