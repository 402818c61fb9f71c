/*
 * Owns one run of the game and drives it frame by frame. Start prepares the data folder,
 * preferences, ad settings, time and random numbers, installs the modules if there is no loop yet,
 * and then loads the first scene. Frame, PlayWindowed and Screenshot use the display and the loop,
 * so they need a Start that succeeded. Stop clears the run's state but leaves display, loop and
 * sound in place for Restart; the destructor closes those too.
 */
#include "app/GameRun.h"
#include "app/DemoScene.h"

#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

#include "game/scenes/BuildList.h"
#include "platform/audio/Audio.h"
#include "platform/audio/InstallAudio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/SdlHapticDevice.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/publisher/Publisher.h"
#include "platform/render/Display.h"
#include "platform/render/FramePacer.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

namespace {
// Hands a web address to the desktop's opener, as one argument with no shell in between.
void OpenInBrowser(const std::string& url) {
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    // posix_spawnp looks the program up on PATH and returns an error number instead of setting
    // errno. Only a failure to start is reported; the exit status of an opener that did start is
    // dropped.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        std::fprintf(stderr, "open url: could not start xdg-open for %s\n", url.c_str());
        return;
    }
    // Reap it without waiting for the browser.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
} // namespace

GameRun::GameRun(const CommandLine& options) : _options(options) {}

GameRun::~GameRun() {
    Stop();
    Audio::Reset();
    // The loop goes before the display, because its renderer hooks were installed with that
    // display.
    _loop.reset();
    _display.reset();
}

bool GameRun::InstallModules(std::string& error) {
    // Headless runs draw nothing unless a screenshot is wanted; then they draw offscreen.
    if (!_options.headless)
        _display = Display::OpenWindow({}, error);
    else if (_options.screenshot)
        _display = Display::OpenOffscreen(540, 960, error);
    else
        _display = Display::OpenHeadless(540, 960);
    if (!_display) return false;
    // Made only once the display is open, so a null _loop tells Start that the modules still have
    // to be installed, also after a failed attempt.
    _loop = std::make_unique<FrameLoop>();
    // Input first: every later hook of the input phase sees this frame's pointer and keys.
    _loop->AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
    InstallUi(*_loop);
    InstallPhysics(*_loop);
    InstallCameras(*_loop);
    Tweens::Install(*_loop);
    InstallAudio(*_loop, _options.headless ? AudioOutput::Null : AudioOutput::Device);
    _display->renderer().SetOverlayProvider([](std::vector<DrawQuad>& quads) { AppendUiDrawList(quads); });
    InstallRenderer(*_loop, *_display);
    if (!_options.headless) {
        Haptics::SetDevice(OpenSdlHapticDevice());
        Application::SetUrlOpener(OpenInBrowser);
    }
    return true;
}

bool GameRun::Start(std::string& error) {
    _dataDir = DataFolder::Resolve(_options.dataDir);
    if (std::string e = DataFolder::Ensure(_dataDir); !e.empty()) {
        error = e;
        return false;
    }
    _prefs = std::make_unique<PrefStore>(_dataDir / "prefs.json");
    // PlayerPrefs gets a plain pointer and the run keeps ownership, so Stop has to detach it
    // before it deletes the store.
    PlayerPrefs::Use(_prefs.get());

    PublisherSettings publisher;
    publisher.dataFolder = _dataDir;
    publisher.autoCloseAds = _options.headless;
    ParseAdsSetting(_options.ads, publisher.ads);
    if (std::string e = PublisherCore::Configure(publisher); !e.empty()) {
        error = "publisher settings: " + e;
        return false;
    }

    // Done before the first scene loads and again on each restart, so scene code starts from the
    // same generator state for the same seed.
    Time::Reset();
    Random::InitState(_options.seed);
    // Dereferenced without a test: this relies on CommandLine::Parse having refused a text that is
    // not a date.
    if (_options.date) Clock::PinDate(*Date::Parse(*_options.date));
    // A restart finds the loop in place and skips this, so no second display is opened.
    if (!_loop && !InstallModules(error)) return false;

    std::vector<SceneInfo> scenes;
    if (_options.demo)
        scenes = {DemoScene()};
    else if (!LoadBuildList(scenes, error))
        return false;
    SceneManager::SetBuildList(std::move(scenes));
    SceneManager::LoadSceneNow(0);
    return true;
}

// Tweens and objects go first, while preferences are still attached, so a value saved during their
// teardown can still reach the store.
void GameRun::Stop() {
    // As at the end of a process: no callback of this run may reach the next one.
    Tweens::Clear();
    World::Current().DestroyScene(true);
    PhysicsWorld::Current().Reset();
    PublisherCore::Reset();
    Haptics::Reset();
    // With a real sound device, or no backend, the cast gives null and nothing is cleared.
    if (auto* sound = dynamic_cast<NullAudioBackend*>(Audio::backend())) sound->ClearPlays();
    SceneManager::Reset();
    InputFeed::Reset();
    Application::Reset();
    PlayerPrefs::Use(nullptr);
    // The store's destructor waits until every set is on disk.
    _prefs.reset();
}

// The old run is gone before the new one begins, so a failed Start leaves no run to go back to.
bool GameRun::Restart(std::string& error) {
    Stop();
    return Start(error);
}

void GameRun::Frame() {
    Frame(_options.dt);
}

void GameRun::Frame(double seconds) {
    // Pumped before the step, so events that have arrived by now are there for this frame's input
    // phase.
    _display->PumpEvents();
    _loop->Step(static_cast<float>(seconds));
}

bool GameRun::Screenshot(const std::string& path) {
    if (_display->kind() != Display::Kind::Headless) return _display->renderer().SaveScreenshot(path);
    // The null renderer draws nothing: draw this one frame offscreen.
    std::string error;
    // The leading :: is needed because GameRun has a member function named Screen that would hide
    // the class. Using the current size keeps the picture in the run's own dimensions.
    auto offscreen = Display::OpenOffscreen(::Screen::width(), ::Screen::height(), error);
    if (!offscreen) {
        std::fprintf(stderr, "screenshot: %s\n", error.c_str());
        return false;
    }
    // This renderer is separate from the run's own, so without its own overlay provider the UI
    // would be missing from the picture.
    offscreen->renderer().SetOverlayProvider([](std::vector<DrawQuad>& quads) { AppendUiDrawList(quads); });
    // Draws the world as it stands without stepping the loop, so taking a picture does not advance
    // the game.
    offscreen->renderer().RenderFrame();
    return offscreen->renderer().SaveScreenshot(path);
}

void GameRun::PlayWindowed() {
    FramePacer pacer;
    // The result is dropped: this first wait gives the pacer a starting point, so loading time
    // does not count as the first frame's length. The target rate is read again before each frame,
    // so a change by the game takes effect at once.
    pacer.WaitForNextFrame(Application::targetFrameRate());
    while (!_display->closeRequested() && !Application::IsQuitRequested())
        Frame(pacer.WaitForNextFrame(Application::targetFrameRate()));
}
