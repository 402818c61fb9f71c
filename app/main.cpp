// cornershop: the game in a window, or headless for tests and scenario scripts.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/ScenarioRunner.h"
#include "app/queries/EconomyQueries.h"
#include "app/queries/PhysicsQueries.h"
#include "app/queries/ServiceQueries.h"
#include "app/queries/UiQueries.h"
#include "platform/core/Application.h"

namespace {
// Shared by headless and windowed runs; the result is the process exit code. Without a script a
// negative frame count means none was given: -1 with a screenshot plays 2 frames, -1 without one
// plays 0, and an explicit 0 stays 0.
int RunScriptOrFrames(GameRun& run, const CommandLine& options) {
    if (!options.script) {
        // A screenshot of a run without a script shows its first frames drawn.
        long frames = options.frames >= 0 ? options.frames : (options.screenshot ? 2 : 0);
        // A quit request ends the loop early and still counts as success.
        for (long i = 0; i < frames && !Application::IsQuitRequested(); ++i)
            run.Frame();
        return 0;
    }
    // Everything is registered before Run, since the script may use it from its first line. The
    // physics locator goes in before the one AddUiQueries adds, so an object that both could place
    // is pointed at by its collider.
    ScenarioRunner runner(run, std::cout, std::cerr);
    AddPhysicsLocator(runner);
    AddUiQueries(runner);
    AddEconomyQueries(runner);
    AddServiceQueries(runner);
    if (*options.script == "-") return runner.Run(std::cin, "<stdin>", true);
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "cornershop: cannot open the script " << *options.script << "\n";
        return 2;
    }
    return runner.Run(file, *options.script, false);
}

int RunHeadless(GameRun& run, const CommandLine& options) {
    int code = RunScriptOrFrames(run, options);
    // The screenshot is taken only after a run that returned 0, so a script's own failure code is
    // kept.
    if (code == 0 && options.screenshot && !run.Screenshot(options.screenshot->string())) return 1;
    return code;
}
} // namespace

int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::cerr << "cornershop: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    GameRun run(options);
    if (!run.Start(error)) {
        std::cerr << "cornershop: " << error << "\n";
        return 2;
    }
    if (options.headless) return RunHeadless(run, options);
    if (options.script) {
        // A script in a window plays as headless would, drawn as it goes.
        int code = RunScriptOrFrames(run, options);
        // A failed script ends the process here, while one that returns 0 carries on into windowed
        // play.
        if (code != 0) return code;
    }
    run.PlayWindowed();
    return 0;
}
