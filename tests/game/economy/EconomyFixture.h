/*
 * Builds complete level scenes and drives them from the start panel to the win screen. SetUp
 * installs the input, UI, physics, tween, audio and camera parts on the frame loop. Launch then
 * stores the run's progress, registers the scenes and loads one, whose builder calls BuildLevel to
 * hand the level manager the catalogue template; WinWith plays on from there. The panel accessors
 * need a launched level, and a case that wants other locked products sets the two public fields
 * before launching.
 */
#pragma once
// Level scenes as the run builds them (the level frame with every economy screen), played in
// process with the modules the application installs: a build list of a starter stand-in, 27
// levels and two bonus scenes, a catalogue with real product templates (defaults A and B, prizes
// P0..P4, `lockedCount` locked products L0, L1, ...), ads from the publisher's local
// implementation with short placeholders, and a fresh preference store.
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/economy/ConstPanel.h"
#include "game/economy/IUBuyButton.h"
#include "game/economy/LuckMiniGameManager.h"
#include "game/economy/LuckMiniGamesPanel.h"
#include "game/economy/LuckyCups.h"
#include "game/economy/NotAvailable.h"
#include "game/economy/ShopPanel.h"
#include "game/economy/UIMultiplier.h"
#include "game/economy/UIPrize.h"
#include "game/economy/UIStars.h"
#include "game/economy/WinPanel.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/scenes/LevelFrame.h"
#include "game/scenes/PlaceholderLevel.h"
#include "game/services/AdsManager.h"
#include "game/shelf/Item.h"
#include "game/shelf/ItemManager.h"
#include "game/ui/BaseCanvasManager.h"
#include "game/ui/PanelBase.h"
#include "game/ui/StartPanel.h"
#include "platform/audio/Audio.h"
#include "platform/audio/InstallAudio.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/Physics.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiSystem.h"

class EconomyTest : public GameTest {
protected:
    static constexpr float AdSeconds = 0.5f;

    // The base comes first, as it supplies the preference store and the empty world. UseAds comes
    // after ResetRun, which resets the publisher and would undo its setup.
    void SetUp() override {
        GameTest::SetUp();
        ResetRun();
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        InstallUi(loop);
        InstallPhysics(loop);
        Tweens::Install(loop);
        InstallAudio(loop, AudioOutput::Null, 8000);
        InstallCameras(loop);
        Screen::SetSize(540, 960);
        UseAds(PublisherSettings::Ads::Ready);
    }
    void TearDown() override {
        ResetRun();
        GameTest::TearDown();
        Audio::Reset();
    }
    // Ends the run but keeps the preferences. Tweens go before the scene so that none is left
    // working on destroyed objects. The publisher is only reset here, not configured, so a case
    // that goes on to use ads calls UseAds again.
    void ResetRun() {
        Tweens::Clear();
        World::Current().DestroyScene(true);
        PublisherCore::Reset();
        Haptics::Reset();
        EventSystem::Reset();
        AdsManager::canShow = false;
        Time::SetTimeScale(1);
    }
    static void UseAds(PublisherSettings::Ads ads) {
        PublisherCore::Reset();
        PublisherSettings s;
        s.ads = ads;
        s.adSeconds = AdSeconds;
        // ASSERT_EQ leaves only this function, before Setup; the test that called it goes on.
        ASSERT_EQ(PublisherCore::Configure(s), "");
        PublisherCore::Setup();
    }

    // Launches the run at `level` (the stored level) in its level scene; the start panel waits.
    void Launch(int level, int coins = 50, float prize = 0) {
        // Stored before any scene is built, so that the level's objects can find the values when
        // they start.
        PlayerPrefs::SetInt("PLevel", level);
        PlayerPrefs::SetInt("PCoin", coins);
        PlayerPrefs::SetFloat("PPrizePercentage", prize);
        std::vector<SceneInfo> scenes;
        scenes.push_back({"Starter", [] {}});
        for (int i = 1; i <= 29; ++i) {
            // Starter takes index 0, so i is also the position in the list: 27 is Level27, 28 is
            // Bonus1 and 29 is Bonus2.
            const bool bonus = i >= 28;
            const std::string name = bonus ? "Bonus" + std::to_string(i - 27) : "Level" + std::to_string(i);
            // name, i and bonus are copied because the builder runs after the loop has ended. It
            // also holds this, so the list must not outlive the fixture; TearDown replaces it with
            // an empty one through ResetWorld.
            scenes.push_back({name, [this, name, i, bonus] { BuildLevel(name, i, bonus); }});
        }
        SceneManager::SetBuildList(std::move(scenes));
        // There is no ordinary scene past 27, and 28 would be a bonus: a stored level of 30 is
        // played in scene 10.
        SceneManager::LoadSceneNow(level <= 27 ? level : 10);
        Frames(2);
    }
    void LaunchBonus(int storedLevel, int coins = 50) {
        Launch(storedLevel, coins);
        // The ordinary level is launched first for its stored values and the build list, then
        // Bonus1 replaces it.
        SceneManager::LoadSceneNow(28);
        Frames(2);
    }

    // Plays the level from its start panel to the win screen with the level's completion
    // `fraction` (0 to 1): the win screen is open and its buttons usable.
    void WinWith(float fraction) {
        ASSERT_TRUE(Click("StartButton"));
        Frames(2);
        // Set right before OnWin, so that the win can use this fraction without a product being
        // placed.
        GameManager::ins()->percentage = fraction;
        LevelManager::Ins()->OnWin();
        Seconds(1.0f + 0.5f);
    }

    // A failed click fails the test but does not stop it; a caller that cannot go on wraps the
    // result in ASSERT_TRUE, as WinWith does.
    bool Click(const std::string& name) {
        std::string error;
        const bool ok = ClickButtonNamed(name, error);
        if (!ok) ADD_FAILURE() << error;
        return ok;
    }
    static BaseCanvasManager& Canvas() { return *BaseCanvasManager::Ins(); }
    static bool IsOpen(CanvasId id) { return Canvas().FindPanel(id)->isOpen; }
    static ConstPanel& Coins() { return *Canvas().GetPanel<ConstPanel>(); }
    static WinPanel& Win() { return *Canvas().GetPanel<WinPanel>(); }
    static ShopPanel& Shop() { return *Canvas().GetPanel<ShopPanel>(); }
    static UIMultiplier& Multiplier() { return *Canvas().GetPanel<UIMultiplier>(); }
    static ItemManager& Catalogue() { return *ItemManager::ins(); }
    static LuckMiniGameManager& Cups() { return *LuckMiniGameManager::Ins(); }
    static int EventCount(const std::string& name) {
        int n = 0;
        // An event that matches by both name and call still adds only 1.
        for (const AnalyticsEvent& e : PublisherAnalytics::EventsThisRun())
            n += e.name == name || e.call == name;
        return n;
    }
    static std::vector<std::string> Names(const std::vector<Ref<Item>>& list) {
        std::vector<std::string> out;
        // A null entry becomes "none", so positions in the result match those in the list.
        for (const Ref<Item>& i : list)
            out.push_back(i ? i->gameObject().name : "none");
        return out;
    }

    // Read when the catalogue template is first made. An existing template is returned as it is,
    // so a later change does not reach it.
    int lockedCount = 10;
    Vector3Int lockedFootprint{1, 1, 1};

private:
    // A name that already has a template gets that one back, whatever footprint is passed.
    GameObject& Product(const std::string& name, Vector3Int footprint) {
        if (GameObject* t = World::Current().FindTemplate(name)) return *t;
        GameObject* t = World::Current().CreateTemplate(name);
        GameObject* model = GameObject::Create("Model", &t->transform());
        GameObject::Create("Body", &model->transform());
        Item* item = t->AddComponent<Item>();
        item->itemName = name + " Snack";
        item->itemSpr = UiSprites::Get("Star");
        item->gridSpace = footprint;
        return *t;
    }
    ItemDB Db(const std::vector<std::string>& names) {
        ItemDB db;
        for (const std::string& n : names)
            db.items.emplace_back(&Product(n, {1, 1, 1}));
        return db;
    }
    GameObject& CatalogueTemplate() {
        if (GameObject* t = World::Current().FindTemplate("TestItemManager")) return *t;
        GameObject* t = World::Current().CreateTemplate("TestItemManager");
        ItemManager* m = t->AddComponent<ItemManager>();
        m->defaultItemDB = Db({"A", "B"});
        m->giftItemDB = Db({"P0", "P1", "P2", "P3", "P4"});
        // With the default count of 10 this lists L0 to L9, in that order.
        for (int i = 0; i < lockedCount; ++i)
            m->deActiveItemsList.push_back(
                ItemManager::ItemOf(&Product("L" + std::to_string(i), lockedFootprint)));
        return *t;
    }
    void BuildLevel(const std::string& name, int index, bool bonus) {
        SceneDescription scene;
        scene.name = name;
        scene.kind = "placeholder";
        scene.buildIndex = index;
        scene.bonus = bonus;
        scene.levelName = name;
        LevelFrame f = BuildLevelFrame(scene);
        // Done in the builder, so that each load of a scene hands the template to its new level
        // manager.
        f.levelManager->prfItemManager = &CatalogueTemplate();
    }
};
