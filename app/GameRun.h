#pragma once
// One run of the game as a launch of the program sees it: the data folder and its preference
// store, the seeded generator, the pinned date, the frame loop with every module hooked in, and
// the build list loaded from build index 0. A restart tears down every object, tween and scene and
// starts afresh from the store reopened from its file, as across two launches; the modules' devices
// (window, sound) stay open.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/FrameLoop.h"

class Display;
class PrefStore;

class GameRun {
public:
    explicit GameRun(const CommandLine& options);
    ~GameRun();

    // Opens the store (and on the first start the display and the modules), loads build index 0;
    // false with a message on failure.
    bool Start(std::string& error);
    // A fresh run from build index 0, the store reopened from its file.
    bool Restart(std::string& error);
    // Advances one frame of the run's fixed step (or of `seconds` when given).
    void Frame();
    void Frame(double seconds);

    double Dt() const { return _options.dt; }
    bool IsHeadless() const { return _options.headless; }
    const CommandLine& Options() const { return _options; }
    PrefStore& Prefs() { return *_prefs; }
    FrameLoop& Loop() { return *_loop; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // The window, the offscreen target (headless with screenshots) or the null renderer.
    Display& Screen() { return *_display; }
    // Writes the last rendered frame to a PNG; false with the reason on stderr.
    bool Screenshot(const std::string& path);
    // Plays in the window until it is closed or the game quits, frames paced to the target rate.
    void PlayWindowed();

private:
    bool InstallModules(std::string& error);
    void Stop();
    CommandLine _options;
    std::filesystem::path _dataDir;
    std::unique_ptr<PrefStore> _prefs;
    std::unique_ptr<Display> _display;
    std::unique_ptr<FrameLoop> _loop;
};
