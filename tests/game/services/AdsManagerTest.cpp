/*
 * Exercises the ads, haptics and background services against a simulated publisher, checking
 * rewards, pauses, warnings and analytics events. The helpers build the smallest canvas that can
 * show a warning, create an ads manager with ads on or off, and press a rewarded offer the way the
 * game does. A press reports the click, then grants, warns or shows an ad whose callback answers
 * later, so tests let time run before reading the result. Warnings also depend on a static guard
 * in AdsManager, which outlives a scene.
 */
#include <optional>

#include "ServicesFixture.h"
#include "game/economy/ConstPanel.h"
#include "game/economy/NotAvailable.h"
#include "game/flow/DataManager.h"
#include "game/scenes/ServiceBuilders.h"
#include "game/services/HapticManager.h"
#include "game/ui/SimpleCanvasManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
const char* const kWarning = "Ad Not Available !!";

// The coin counter's warning place, as a level canvas has it: each warning is a copy of its label.
NotAvailable& WarningPlace() {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* counter = GameObject::Create("Const", &canvas->transform());
    auto* coins = counter->AddComponent<ConstPanel>();
    auto* place = GameObject::Create("NotAvailable", &counter->transform())->AddComponent<NotAvailable>();
    // The template is looked up first so that a second scene calling this in the same world reuses
    // it.
    GameObject* label = World::Current().FindTemplate("prfWarningLabel");
    if (!label) {
        label = World::Current().CreateTemplate("prfWarningLabel");
        label->AddComponent<RectTransform>();
        label->AddComponent<Text>();
    }
    place->prfNotAvailable = label;
    // ShownWarning goes from the canvas manager to the coin panel and then through this link, so
    // without it no warning would be found.
    coins->compNotAvailable = place;
    canvas->AddComponent<SimpleCanvasManager>();
    return *place;
}

// The text of the newest warning on screen, or "" when none shows.
std::string ShownWarning() {
    BaseCanvasManager* canvas = BaseCanvasManager::Ins();
    ConstPanel* coins = canvas ? canvas->GetPanel<ConstPanel>() : nullptr;
    if (!coins || !coins->compNotAvailable) return "";
    Transform& place = coins->compNotAvailable->transform();
    // Children are walked from last to first so that the newest warning wins. One already marked
    // for destruction can still be in the list, and it no longer counts as shown.
    for (int i = place.childCount() - 1; i >= 0; --i) {
        GameObject& shown = place.GetChild(i)->gameObject();
        if (shown.IsDestroyPending()) continue;
        if (Text* t = shown.GetComponent<Text>()) return t->text;
    }
    return "";
}

AdsManager& MakeAdsManager(bool isActive = true) {
    GameObject& t = AdsManagerTemplate();
    // The switch is set on the template before copying, so the copy has the right value from its
    // very start. The template is shared for the whole run, so every call writes the switch again
    // and does not inherit the previous one.
    t.GetComponent<AdsManager>()->isActive = isActive;
    return *Instantiate(t)->GetComponent<AdsManager>();
}

// A rewarded offer's button as the game's offers handle it. Only some offers grant their reward
// at once when ads are switched off.
void PressOffer(AdsManager& ads, const std::string& location, bool grantsWhenAdsOff,
                std::optional<bool>& granted) {
    // The click is reported before any check, which is why even an offer that ends in a warning
    // leaves one event.
    AdsManager::rvCliked(location);
    if (grantsWhenAdsOff && !ads.isActive) {
        granted = true;
        return;
    }
    // On this path the result is left untouched, so nullopt tells "no ad was offered" apart from
    // false, "the ad gave no reward".
    if (!ads.OnRewardedAdsButtonClicked()) {
        AdsManager::AdNotAvailable(kWarning, 0.7f);
        return;
    }
    // The callback runs after this function has returned. The location is therefore copied, while
    // the result is held by reference and must outlive the ad.
    PublisherRewardedAds::Show(location, [&granted, location](bool earned) {
        if (!earned) {
            // A failed ad must also end the pause, or the game would stay frozen at time scale 0.
            Time::SetTimeScale(1);
            granted = false;
            return;
        }
        AdsManager::rvWatched(location);
        granted = true;
    });
}

std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (auto& e : PublisherAnalytics::EventsThisRun())
        names.push_back(e.name);
    return names;
}

// The pointer leads into the event itself and is valid only as long as the event is. It is null
// when the key is absent, so callers that dereference it rely on the key being there.
const AnalyticsValue* Param(const AnalyticsEvent& e, const std::string& key) {
    for (auto& [k, v] : e.params)
        if (k == key) return &v;
    return nullptr;
}
} // namespace

TEST_F(ServicesTest, RewardedOfferOnEveryAdsSetting) {
    using Ads = PublisherSettings::Ads;
    struct Case {
        const char* what;
        bool adsOn;
        Ads ads;
        bool grantsWhenAdsOff;
        bool adShows;
        std::optional<bool> granted; // nullopt: no answer, the warning instead
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"video watched", true, Ads::Ready, false, true, true, {"RV_Cup", "RV_Cup"}},
        {"video fails", true, Ads::Fail, false, true, false, {"RV_Cup"}},
        {"no video", true, Ads::Unready, false, false, std::nullopt, {"RV_Cup"}},
        {"ads off, granting offer", false, Ads::Ready, true, false, true, {"RV_Cup"}},
        {"ads off, other offer", false, Ads::Ready, false, false, std::nullopt, {"RV_Cup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh services, so events and warnings from the case before cannot
        // leak in.
        ResetServices();
        StartPublisher(c.ads);
        WarningPlace();
        AdsManager& ads = MakeAdsManager(c.adsOn);
        std::optional<bool> granted;
        PressOffer(ads, "RV_Cup", c.grantsWhenAdsOff, granted);
        EXPECT_EQ(PublisherCore::IsAdShowing(), c.adShows);
        EXPECT_EQ(Time::timeScale(), c.adShows ? 0.0f : 1.0f);
        // At half a second the ad is still up, and a warning lasting 0.7 s is still visible. The
        // further second below outlasts both.
        Seconds(0.5f);
        if (c.adShows) {
            EXPECT_EQ(Time::timeScale(), 0.0f) << "paused while the ad is on screen";
        }
        bool warned = !c.granted.has_value();
        EXPECT_EQ(ShownWarning(), warned ? kWarning : "");
        Seconds(1.0f);
        // The ad has ended although the time scale was 0 throughout, so its length cannot depend
        // on scaled time.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(EventNames(), c.events);
    }
}

TEST_F(ServicesTest, WatchedEventCarriesNoReadinessAndTheLevel) {
    DataManager::SetLevel(7);
    AdsManager& ads = MakeAdsManager();
    std::optional<bool> granted;
    PressOffer(ads, "RV_MultipleMoney", true, granted);
    Seconds(1.2f);
    ASSERT_EQ(granted, true);
    const auto& events = PublisherAnalytics::EventsThisRun();
    // The first event is the click and the second is the watched report. Only the click carries
    // the readiness.
    ASSERT_EQ(events.size(), 2u);
    for (const auto& e : events) {
        EXPECT_EQ(e.target, 1);
        EXPECT_EQ(e.call, "event");
        EXPECT_EQ(*Param(e, "location"), AnalyticsValue("RV_MultipleMoney"));
        EXPECT_EQ(*Param(e, "lastMissionID"), AnalyticsValue(7));
    }
    EXPECT_EQ(*Param(events[0], "adReady"), AnalyticsValue(1));
    EXPECT_EQ(Param(events[1], "adReady"), nullptr);
}

TEST_F(ServicesTest, ImpressionReportsWhetherAVideoIsReady) {
    // A video that will fail still counts as ready, because the failure shows only once it is
    // played. Each pass expects exactly one event, so it relies on StartPublisher beginning a new
    // event list.
    for (auto [ads, ready] :
         {std::pair{PublisherSettings::Ads::Unready, 0}, std::pair{PublisherSettings::Ads::Ready, 1},
          std::pair{PublisherSettings::Ads::Fail, 1}}) {
        StartPublisher(ads);
        AdsManager::rvImpression("RV_DailyRewards");
        const auto& events = PublisherAnalytics::EventsThisRun();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "RV_DailyRewards");
        EXPECT_EQ(*Param(events[0], "adReady"), AnalyticsValue(ready));
    }
}

TEST_F(ServicesTest, WarningShowsOnceUntilItsGuardIsFreed) {
    NotAvailable& place = WarningPlace();
    AdsManager::AdNotAvailable(kWarning, 0.7f);
    EXPECT_EQ(ShownWarning(), kWarning);
    EXPECT_EQ(place.transform().childCount(), 1);
    // The second press comes at 0.5 s, inside the 0.7 s guard. The next wait brings the total to
    // 0.8 s, when the guard is free and the label is gone.
    Seconds(0.5f);
    AdsManager::AdNotAvailable(kWarning, 0.7f);
    EXPECT_EQ(place.transform().childCount(), 1) << "a second press within 0.7 s shows nothing";
    Seconds(0.3f);
    // The flag reads the other way round from its name: false means that a new warning may be
    // shown.
    EXPECT_FALSE(AdsManager::canShow);
    EXPECT_EQ(ShownWarning(), "") << "the warning goes away by itself";
    AdsManager::AdNotAvailable(kWarning, 0.7f);
    EXPECT_EQ(ShownWarning(), kWarning);
}

TEST_F(ServicesTest, SceneChangeFreesTheWarningGuardItsTweenWasClearedWith) {
    // Both scenes build their own canvas, so the warning after the change has a place to appear.
    SceneManager::SetBuildList({{"A", [] { WarningPlace(); }}, {"B", [] { WarningPlace(); }}});
    SceneManager::LoadSceneNow(0);
    MakeAdsManager();
    AdsManager::AdNotAvailable(kWarning, 0.7f);
    // What every scene change does first.
    Tweens::KillAll();
    Tweens::Clear();
    // The tween that would have freed the guard after 0.7 s is gone by now, so the scene change
    // itself has to free it. Otherwise no warning would ever show again.
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_FALSE(AdsManager::canShow);
    AdsManager::AdNotAvailable(kWarning, 0.7f);
    EXPECT_EQ(ShownWarning(), kWarning);
}

TEST_F(ServicesTest, InterstitialPausesOnlyWithAdsOnAndTheBannerFollowsTheSwitch) {
    {
        AdsManager& ads = MakeAdsManager(false);
        EXPECT_FALSE(PublisherBanners::IsShown());
        ads.ShowInterstitial("midLevelInterstitial");
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(PublisherCore::IsAdShowing());
    }
    // The block above ends first so that its reference to the old manager is out of scope when the
    // services are reset.
    ResetServices();
    AdsManager& ads = MakeAdsManager(true);
    EXPECT_TRUE(PublisherBanners::IsShown());
    ads.ShowInterstitial("LevelEndInter");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The interstitial is still up at 0.9 s and over by 1.1 s, so the two waits bracket its end.
    Seconds(0.9f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Seconds(0.2f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ServicesTest, PrivacySettingsButtonOnlyOnceAConsentChoiceApplies) {
    // Zero means that no consent choice applies, so the button stays hidden; both other values
    // show it.
    for (auto [consent, shown] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}}) {
        PublisherSettings s;
        s.consent = consent;
        ASSERT_EQ(PublisherCore::Configure(s), "");
        EXPECT_EQ(AdsManager::ShouldShowPrivacySettings(), shown) << consent;
    }
}

TEST_F(ServicesTest, LongLivedServicesSurviveSceneLoads) {
    SceneManager::SetBuildList({{"A", [] {}}, {"B", [] {}}});
    SceneManager::LoadSceneNow(0);
    // Ids are kept instead of pointers because they can still be compared after a load that
    // destroyed the object, and a new object at the same address would not pass for the old one.
    int64_t ads = MakeAdsManager().GetInstanceID();
    int64_t haptics = Instantiate(HapticManagerTemplate())->GetComponent<HapticManager>()->GetInstanceID();
    SceneManager::LoadScene(1);
    Frames(1);
    ASSERT_NE(AdsManager::Ins(), nullptr);
    ASSERT_NE(HapticManager::Ins(), nullptr);
    EXPECT_EQ(AdsManager::Ins()->GetInstanceID(), ads);
    EXPECT_EQ(HapticManager::Ins()->GetInstanceID(), haptics);
    EXPECT_EQ(&AdsManagerTemplate(), &AdsManagerTemplate()) << "one template per run";
}

TEST_F(ServicesTest, VibrationFollowsTheSwitch) {
    HapticManager& h = *Instantiate(HapticManagerTemplate())->GetComponent<HapticManager>();
    h.Vibrate(HapticTypes::HeavyImpact);
    h.HapticOnOff(false);
    h.Vibrate(HapticTypes::MediumImpact);
    h.Vibrate(HapticTypes::LightImpact);
    h.HapticOnOff(true);
    h.Vibrate(HapticTypes::LightImpact);
    // Four vibrations are asked for and the two made while switched off are dropped, not saved for
    // later. Heavy followed by light shows that the middle ones never played.
    ASSERT_EQ(Haptics::playedCount(), 2u);
    EXPECT_EQ(Haptics::Played()[0].type, HapticTypes::HeavyImpact);
    EXPECT_EQ(Haptics::Played()[1].type, HapticTypes::LightImpact);
}

TEST_F(ServicesTest, BackgroundControllerIsKeptOncePerRunAndFollowsTheBanner) {
    SceneManager::SetBuildList(
        {{"A", [] { BuildBackgroundController(); }}, {"B", [] { BuildBackgroundController(); }}});
    SceneManager::LoadSceneNow(0);
    BackgroundController* first = BackgroundController::Instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->backgroundRect.Get(), nullptr);
    SceneManager::LoadScene(1);
    // The second scene builds a controller of its own. Two frames later only the first one is
    // left, so the duplicate has given way to it.
    Frames(2);
    EXPECT_EQ(FindObjectsOfType<BackgroundController>(), std::vector<BackgroundController*>{first});
    PublisherBanners::Show();
    // The banner's setting is for a 1920-pixel-tall screen.
    EXPECT_EQ(BackgroundController::backgroundLastHeight,
              PublisherCore::Settings().bannerHeight * Screen::height() / 1920);
    PublisherBanners::Hide();
    EXPECT_EQ(BackgroundController::backgroundLastHeight, 0);
}
