#pragma once
// Plays a run from a line-based script: one command a line, '#' starts a comment.
//   frames N | wait SECONDS
//   down X Y | move X Y | up | tap X Y                   (viewport units, origin bottom-left)
//   tap-object NAME | down-object NAME | hold-object NAME SECONDS | drag-object NAME NAME SECONDS
//   click NAME | key K | key-down K | key-up K
//   set-pref int|float|string KEY VALUE | delete-prefs | restart-run | screenshot FILE
//   print WHAT [ARGS] | expect WHAT [ARGS] VALUE
// print writes one line of JSON to the output; a failed expect reports what was expected and found
// and ends the run with 1; a bad line ends it with 2, naming the line. Other modules add queries
// (print WHAT), ways to find an object's screen point, and the button clicker.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class GameRun;
class GameObject;

struct QueryResult {
    std::string json;  // the line print writes
    std::string value; // what expect compares against: a number, a name, or JSON text
};

class ScenarioRunner {
public:
    // The args after WHAT; on a bad argument return false and set `error`.
    using Query =
        std::function<bool(const std::vector<std::string>& args, QueryResult& out, std::string& error)>;
    // The screen point (pixels, origin bottom-left) of an object: a collider's centre, a UI rect's centre.
    using Locator = std::function<std::optional<Vector2>(GameObject&)>;
    // Clicks the UI button with this name or path; false with a message when there is none.
    using Clicker = std::function<bool(const std::string& name, std::string& error)>;

    ScenarioRunner(GameRun& run, std::ostream& out, std::ostream& err);

    void AddQuery(const std::string& what, Query query);
    // Locators are asked in the order added; the first answer wins.
    void AddLocator(Locator locator);
    void SetClicker(Clicker clicker) { _clicker = std::move(clicker); }

    // Runs the script; returns the exit code: 0 done, 1 an expect failed, 2 a bad line.
    // With `interactive`, output is flushed after every line.
    int Run(std::istream& in, const std::string& sourceName, bool interactive);

    // The screen point of an object, or nullopt when no locator knows it.
    std::optional<Vector2> ScreenPointOf(GameObject& o) const;

private:
    struct LineError {
        int code;
        std::string message;
    };
    std::optional<LineError> Execute(const std::vector<std::string>& words);
    std::optional<LineError> RunQuery(const std::vector<std::string>& words, bool expect);
    std::optional<LineError> PointAtObject(const std::string& name, Vector2& pixels);
    void RunSeconds(double seconds);
    void AddBuiltInQueries();

    GameRun& _run;
    std::ostream& _out;
    std::ostream& _err;
    bool _interactive = false;
    std::map<std::string, Query> _queries;
    std::vector<Locator> _locators;
    Clicker _clicker;
};
