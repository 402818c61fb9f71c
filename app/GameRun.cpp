#include "app/GameRun.h"

#include "game/scenes/BuildList.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

GameRun::GameRun(const CommandLine& options) : _options(options) {}

GameRun::~GameRun() {
    Stop();
}

bool GameRun::Start(std::string& error) {
    _dataDir = DataFolder::Resolve(_options.dataDir);
    if (std::string e = DataFolder::Ensure(_dataDir); !e.empty()) {
        error = e;
        return false;
    }
    _prefs = std::make_unique<PrefStore>(_dataDir / "prefs.json");
    PlayerPrefs::Use(_prefs.get());

    Time::Reset();
    Random::InitState(_options.seed);
    if (_options.date) Clock::PinDate(*Date::Parse(*_options.date));
    _loop = std::make_unique<FrameLoop>();
    _loop->AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });

    std::vector<SceneInfo> scenes;
    if (!LoadBuildList(scenes, error)) return false;
    SceneManager::SetBuildList(std::move(scenes));
    SceneManager::LoadSceneNow(0);
    return true;
}

void GameRun::Stop() {
    World::Current().DestroyScene(true);
    SceneManager::Reset();
    InputFeed::Reset();
    Application::Reset();
    _loop.reset();
    PlayerPrefs::Use(nullptr);
    // The store's destructor waits until every set is on disk.
    _prefs.reset();
}

bool GameRun::Restart(std::string& error) {
    Stop();
    return Start(error);
}

void GameRun::Frame() {
    Frame(_options.dt);
}

void GameRun::Frame(double seconds) {
    _loop->Step(static_cast<float>(seconds));
    if (afterFrame) afterFrame();
}
