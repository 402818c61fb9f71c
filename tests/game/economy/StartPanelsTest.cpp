/*
 * Covers the panels around the start of a level: the normal start, the bonus offer, the restart
 * after a loss and the matchmaking. Each test launches a level, clicks as a player would and waits
 * out the panel's fade before it asks which panels are open. The bonus tests also count analytics
 * events, since the impression, the click and the watched video share one placement name.
 */
#include "EconomyFixture.h"
#include "game/ui/MatchMakingPanel.h"

namespace {
// An object that is not found counts as not shown, and so does an active one under an inactive
// parent.
bool Shown(const char* name) {
    GameObject* o = World::Current().Find(name);
    return o && o->activeInHierarchy();
}
} // namespace

TEST_F(EconomyTest, TheStartButtonStartsANormalLevel) {
    Launch(3);
    EXPECT_TRUE(Shown("StartButton"));
    EXPECT_FALSE(Shown("BonusVideoButton"));
    EXPECT_EQ(EventCount(StartPanel::Placement), 0);
    ASSERT_TRUE(Click("StartButton"));
    Seconds(0.3f);
    EXPECT_FALSE(IsOpen(CanvasId::Start));
    EXPECT_TRUE(IsOpen(CanvasId::InGame));
    EXPECT_TRUE(IsOpen(CanvasId::Tutorial));
}

TEST_F(EconomyTest, ASecondTapWhileTheStartPanelFadesOutStartsNothingAgain) {
    Launch(3);
    int closes = 0;
    BaseCanvasManager::Ins()->FindPanel(CanvasId::Start)->onCloseEvents.AddListener([&] { ++closes; });
    ASSERT_TRUE(Click("StartButton"));
    // Short enough to land inside the fade, which is over after the 0.3 s that follow.
    Seconds(0.1f);
    // The result of this click is left unchecked: it may well hit the button, and what matters is
    // that the panel closes once.
    Click("StartButton"); // still visible and interactable while it fades
    Seconds(0.3f);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsOpen(CanvasId::InGame));
}

// Ads has its own Off value because switching ads off is a state of AdsManager, not a result of a
// video. Off still gives two events, just like a watched video.
TEST_F(EconomyTest, ABonusLevelIsPlayedForAVideoOrAtOnceWithAdsOff) {
    enum class Ads { Ready, Off, Unready, Fail };
    struct Case {
        Ads ads;
        bool starts;
        int events; // RV_BonusLevel events after the impression
    } cases[] = {{Ads::Ready, true, 2}, {Ads::Off, true, 2}, {Ads::Unready, false, 1}, {Ads::Fail, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ads));
        ResetRun();
        PlayerPrefs::DeleteAll();
        // Off falls through to Ready, so that the AdsManager switch alone decides that case.
        UseAds(c.ads == Ads::Unready ? PublisherSettings::Ads::Unready
               : c.ads == Ads::Fail  ? PublisherSettings::Ads::Fail
                                     : PublisherSettings::Ads::Ready);
        LaunchBonus(6);
        if (c.ads == Ads::Off) AdsManager::Ins()->isActive = false;
        EXPECT_FALSE(Shown("StartButton"));
        EXPECT_TRUE(Shown("BonusVideoButton"));
        EXPECT_EQ(EventCount(StartPanel::Placement), 1) << "one impression when the offer shows";
        const Vector3 before = World::Current().Find("BonusVideoButton")->transform().localScale;
        Seconds(0.5f);
        EXPECT_NE(World::Current().Find("BonusVideoButton")->transform().localScale, before) << "it pulses";

        ASSERT_TRUE(Click("BonusVideoButton"));
        Seconds(AdSeconds + 0.3f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(IsOpen(CanvasId::InGame), c.starts);
        EXPECT_EQ(IsOpen(CanvasId::Start), !c.starts) << "a missed video leaves the offer open";
        // The impression counted above is taken off, which leaves 1 for a click alone and 2 when
        // the level starts.
        EXPECT_EQ(EventCount(StartPanel::Placement) - 1, c.events) << "click, then watched";
        EXPECT_EQ(EventCount("optionalMissionStarted"), c.starts ? 1 : 0);
        if (c.starts) {
            // The mission number is the first parameter and has to be held as an int, or std::get
            // throws. For stored level 6 it is 5.
            for (const AnalyticsEvent& e : PublisherAnalytics::EventsThisRun())
                if (e.name == "optionalMissionStarted")
                    EXPECT_EQ(std::get<int>(e.params[0].second), 5)
                        << "lastMissionID: one below the stored level";
        }
    }
}

// The bonus level runs while level 6 is stored, so declining it loads scene 6 and leaves the
// stored level as it was.
TEST_F(EconomyTest, DecliningTheBonusLevelOpensTheStoredLevel) {
    LaunchBonus(6);
    ASSERT_TRUE(Click("NoThanksButton"));
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 6);
    EXPECT_EQ(DataManager::Level(), 6);
    EXPECT_TRUE(IsOpen(CanvasId::Start));
}

TEST_F(EconomyTest, TheLosePanelRestartsTheLevel) {
    Launch(4, 300);
    ASSERT_TRUE(Click("StartButton"));
    // Changes only the level's own balance, from 300 to 200. The stored 300 is untouched, which is
    // why the restart shows it again.
    Coins().UpdateCoinBy(-100);
    LevelManager::Ins()->OnLose();
    Seconds(1.5f);
    ASSERT_TRUE(IsOpen(CanvasId::Lose));
    ASSERT_TRUE(Click("LoseRestartButton"));
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 4);
    EXPECT_TRUE(IsOpen(CanvasId::Start));
    EXPECT_EQ(Coins().ShownCoins(), 300) << "the restarted level starts from the stored balance";
    EXPECT_EQ(DataManager::Level(), 4);
}

TEST_F(EconomyTest, MatchmakingTakesFiveSecondsAndNamesAnOpponentTeam) {
    // Fixed seeds keep the draws repeatable, and three of them try the name check on more than one
    // draw.
    for (uint64_t seed : {1u, 2u, 3u}) {
        ResetRun();
        Random::InitState(seed);
        UseAds(PublisherSettings::Ads::Ready);
        Launch(3);
        // Start is closed by hand, so that matchmaking runs without a start click.
        Canvas().ClosePanelById(CanvasId::Start);
        Canvas().OpenPanelById(CanvasId::MatchMaking);
        Seconds(4.9f);
        EXPECT_TRUE(IsOpen(CanvasId::MatchMaking));
        const std::string team = Canvas().GetPanel<MatchMakingPanel>()->compBotName->GetText();
        EXPECT_NE(std::find(MatchMakingPanel::TeamNames.begin(), MatchMakingPanel::TeamNames.end(), team),
                  MatchMakingPanel::TeamNames.end())
            << team;
        // Brings the total to 5.1 s, just past the five seconds.
        Seconds(0.2f);
        EXPECT_FALSE(IsOpen(CanvasId::MatchMaking));
        EXPECT_TRUE(IsOpen(CanvasId::StartGame));
        Seconds(0.3f);
        ASSERT_TRUE(Click("GoButton"));
        Seconds(0.3f);
        EXPECT_TRUE(IsOpen(CanvasId::InGame));
    }
}
