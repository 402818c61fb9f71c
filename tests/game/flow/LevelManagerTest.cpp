/*
 * Plays whole levels in process from the authored build list and checks what a run leaves behind:
 * the retry flag, the progression events, the number of long-lived services and the delayed
 * callbacks. The fixture configures the publisher, installs input, UI and tweens on the frame
 * loop, then hands the loaded scenes to the scene manager. Tests call Launch first, because the
 * level singletons they use come from the loaded scene. After each restart or next-level call they
 * run two frames before looking at the new scene.
 */
#include "../GameFixture.h"
#include "game/flow/DataManager.h"
#include "game/flow/EventHandler.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelType.h"
#include "game/scenes/BuildList.h"
#include "game/services/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

namespace {
// The authored build list played in process: the starter scene loads the stored level.
class LevelFlowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PublisherCore::Reset();
        ASSERT_EQ(PublisherCore::Configure(PublisherSettings{}), "");
        // Input is applied by a hook in the Input phase, so it takes effect at that fixed point of
        // each frame.
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        InstallUi(loop);
        Tweens::Install(loop);
        std::vector<SceneInfo> scenes;
        std::string error;
        ASSERT_TRUE(LoadBuildList(scenes, error)) << error;
        SceneManager::SetBuildList(std::move(scenes));
    }
    void TearDown() override {
        Tweens::Clear();
        GameTest::TearDown();
        PublisherCore::Reset();
    }
    void Launch() {
        // Scene 0 is the starter. The two frames let it bring in the stored level, which is build
        // index 1 on a fresh save.
        SceneManager::LoadSceneNow(0);
        Frames(2);
    }
    // The progression events of this run with the given call, as "call:missionStartedType".
    static std::vector<std::string> Progression() {
        std::vector<std::string> out;
        for (auto& e : PublisherAnalytics::EventsThisRun()) {
            // An event without the parameter keeps an empty type, which is why a level-up reads
            // "LevelUp:" with nothing after the colon. Calls named "event" are left out.
            std::string type;
            for (auto& [k, v] : e.params)
                if (k == "missionStartedType") type = std::get<std::string>(v);
            if (e.call != "event") out.push_back(e.call + ":" + type);
        }
        return out;
    }
};

struct StartRecorder : public Component, public ILevelCanStart {
    CS_COMPONENT(StartRecorder, Component)
public:
    static inline int started = 0;
    void OnStart() override { ++started; }
};
} // namespace

TEST_F(LevelFlowTest, TheRetryFlagFollowsRestartsAndClearsOnTheNextLevel) {
    Launch();
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    LevelManager::Ins()->OnRestartLevel();
    Frames(2);
    EXPECT_TRUE(EventHandler::Ins()->isFail);
    LevelManager::Ins()->OnWin();
    // The win panel opens one second after OnWin, so 1.2 s gets past it before the next level is
    // asked for.
    Seconds(1.2f);
    LevelManager::Ins()->OnNextLevel();
    Frames(2);
    EXPECT_FALSE(EventHandler::Ins()->isFail);
    EXPECT_EQ(Progression(), (std::vector<std::string>{"LevelUp:", "MissionStarted:new", "MissionFailed:new",
                                                       "LevelUp:", "MissionStarted:retry", "MissionComplete:retry",
                                                       "LevelUp:", "MissionStarted:new"}));
    for (auto& e : PublisherAnalytics::EventsThisRun())
        if (e.call == "MissionFailed") {
            ASSERT_EQ(e.params.size(), 3u);
            EXPECT_EQ(std::get<std::string>(e.params[2].second), "Level1") << "Failed_Level_Name";
        }
}

TEST_F(LevelFlowTest, LongLivedServicesAreMadeOncePerRun) {
    Launch();
    for (int i = 0; i < 3; ++i) {
        LevelManager::Ins()->OnRestartLevel();
        Frames(2);
    }
    LevelManager::Ins()->OnNextLevel();
    Frames(2);
    EXPECT_EQ(FindObjectsOfType<EventHandler>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<AdsManager>().size(), 1u);
}

TEST_F(LevelFlowTest, StartableObjectsStartATenthOfASecondAfterTheLevel) {
    Launch();
    GameObject* o = GameObject::Create("startable");
    o->AddComponent<StartRecorder>();
    // The counter is static and outlives a single recorder, so it is zeroed before the level
    // starts.
    StartRecorder::started = 0;
    LevelManager* level = LevelManager::Ins();
    // The null entry and the object without a startable component must both be passed over without
    // stopping the first one.
    level->compStartObjects = {o, nullptr, GameObject::Create("nothing to start")};
    level->Awake(); // rebuild the list of startables from the authored objects
    level->OnStart();
    Frames(5); // 0.083 s
    EXPECT_EQ(StartRecorder::started, 0);
    // Seven frames make about 0.117 s, just past the tenth of a second that five frames had not
    // reached.
    Frames(2);
    EXPECT_EQ(StartRecorder::started, 1);
}

TEST_F(LevelFlowTest, ALoadForgetsTheOldScenesDelayedCallbacks) {
    Launch();
    LevelManager::Ins()->OnWin(); // opens the win panel one second later
    LevelManager::Ins()->OnRestartLevel();
    // Waiting 1.5 s outlasts the one-second delay, so a surviving callback would have added its
    // event after "MissionStarted".
    Seconds(1.5f);
    EXPECT_EQ(PublisherAnalytics::EventsThisRun().back().call, "MissionStarted")
        << "the old scene's win callback ran after the reload";
}
