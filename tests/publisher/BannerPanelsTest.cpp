/*
 * Drives the publisher's banner, privacy dialog and rate prompt through their static calls, then
 * checks what the callbacks, the world's objects and the list of opened URLs show. Each case
 * configures the settings first and calls Setup after that, directly or through Start. Panels are
 * found by object path and closed by clicking a named button. A frame is stepped after the click
 * before a closed panel is expected to be gone from the world.
 */
#include "PublisherFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQuery.h"

TEST_F(PublisherTest, BannerReportsItsHeightToHandlersOnEachChange) {
    PublisherSettings s;
    s.bannerHeight = 120;
    ASSERT_EQ(PublisherCore::Configure(s), "");
    std::vector<int> seen, other;
    int handle = PublisherBanners::AddStatusChangeHandler([&](int h) { seen.push_back(h); });
    int otherHandle = PublisherBanners::AddStatusChangeHandler([&](int h) { other.push_back(h); });
    EXPECT_NE(handle, 0);
    EXPECT_FALSE(PublisherBanners::Show()) << "needs Setup";
    PublisherCore::Setup();
    EXPECT_TRUE(PublisherBanners::Show());
    // Showing a banner that is already up still succeeds but tells the handlers nothing, so each
    // list gets one 60 (120 * 960 / 1920).
    EXPECT_TRUE(PublisherBanners::Show());
    // Removed between Show and Hide, so this handler gets the 60 but not the 0 that Hide reports.
    PublisherBanners::RemoveStatusChangeHandler(otherHandle);
    EXPECT_TRUE(PublisherBanners::Hide());
    EXPECT_FALSE(PublisherBanners::IsShown());
    // The setting is for a 1920-pixel-tall screen; this one is 960 tall.
    EXPECT_EQ(seen, (std::vector<int>{60, 0}));
    EXPECT_EQ(other, (std::vector<int>{60}));
}

TEST_F(PublisherTest, BannerStripScalesWithTheScreenAtTheBottom) {
    PublisherSettings s;
    s.bannerHeight = 150;
    Start(s);
    PublisherBanners::Show();
    // 540 x 960 is half the reference size: the strip is half of its 150 pixels tall.
    Frames(1);
    GameObject* strip = World::Current().Find("AdBanner/BannerStrip");
    ASSERT_NE(strip, nullptr);
    auto rect = ScreenRectOf(*strip);
    ASSERT_TRUE(rect);
    // Screen y runs up from the bottom edge, so 0 means the strip touches it.
    EXPECT_NEAR(rect->y, 0, 1e-3);
    EXPECT_NEAR(rect->height, 75, 1e-3);
    EXPECT_NEAR(rect->width, 540, 1e-3);
}

TEST_F(PublisherTest, ConsentDialogOpensOnceAndAnswersEveryCallerWhenClosed) {
    PublisherSettings s;
    s.consent = 2;
    Start(s);
    EXPECT_EQ(PublisherPrivacySettings::CustomConsentGetConsent(), 2);
    int closed = 0;
    PublisherPrivacySettings::ShowPrivacySettings([&] { ++closed; });
    // The steps of 1 and 10 tell the callbacks apart: 11 means each ran exactly once.
    PublisherPrivacySettings::ShowPrivacySettings([&] { closed += 10; });
    PublisherPrivacySettings::ShowPrivacySettings(); // no callback, as the settings panel calls it
    Frames(1);
    int dialogs = 0;
    // A destroyed object can stay in the list until it is removed later, so those already marked
    // are not counted.
    for (auto& o : World::Current().Objects())
        if (o->name == "PrivacyDialog" && !o->IsDestroyPending()) ++dialogs;
    EXPECT_EQ(dialogs, 1);
    std::string error;
    ASSERT_TRUE(ClickButtonNamed("PrivacyDialog/CloseButton", error)) << error;
    EXPECT_EQ(closed, 11);
    Frames(1);
    EXPECT_EQ(World::Current().Find("PrivacyDialog"), nullptr);
    // A new call opens it again.
    PublisherPrivacySettings::ShowPrivacySettings([&] { ++closed; });
    ASSERT_TRUE(ClickButtonNamed("PrivacyDialog/OkButton", error)) << error;
    // 11 + 1: the callbacks answered by the first closing must not run again.
    EXPECT_EQ(closed, 12);
}

TEST_F(PublisherTest, RatePromptOkOpensTheGamesPageOnTheSite) {
    PublisherSettings s;
    s.webHost = "https://games.example.org";
    Start(s);
    PublisherRateUs::Button();
    std::string error;
    ASSERT_TRUE(ClickButtonNamed("RatePrompt/OkButton", error)) << error;
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://games.example.org/app/"}));
    Frames(1);
    EXPECT_EQ(World::Current().Find("RatePrompt"), nullptr);
    // Closing without OK opens nothing.
    PublisherRateUs::Button();
    ASSERT_TRUE(ClickButtonNamed("RatePrompt/CloseButton", error)) << error;
    // Still the single URL from the OK click above.
    EXPECT_EQ(Application::OpenedUrls().size(), 1u);
}
