#pragma once
// One run of the game as a launch of the program sees it: the data folder and its preference
// store, the seeded generator, the pinned date, the frame loop with every module hooked in, and
// the build list loaded from build index 0. A restart tears it all down and starts afresh; only
// what the store has on disk survives, as across two launches.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/FrameLoop.h"

class PrefStore;

class GameRun {
public:
    explicit GameRun(const CommandLine& options);
    ~GameRun();

    // Opens the store, installs the modules and loads build index 0; false with a message on failure.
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

    // Called once per frame after the frame ran (the window uses it to present).
    std::function<void()> afterFrame;

private:
    void Stop();
    CommandLine _options;
    std::filesystem::path _dataDir;
    std::unique_ptr<PrefStore> _prefs;
    std::unique_ptr<FrameLoop> _loop;
};
