/*
 * Plays a script of text commands against a running game and stops at the first line that fails.
 * Run reads a line, Tokenize cuts it into words and Execute picks the command by the first word.
 * Pointer and key commands feed input and then advance frames, so the game has reacted before the
 * next line is read. print and expect go through a table of named queries, each of which fills a
 * JSON text to show and a plain value to compare. Commands that name an object ask the locators
 * for its screen point. A failure travels up as a message with a code, which Run returns.
 */
#include "app/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/GameRun.h"
#include "platform/camera/Camera.h"
#include "platform/core/Application.h"
#include "platform/core/FieldText.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"

namespace {
using Words = std::vector<std::string>;

// Splits on blanks; "double quotes" keep blanks inside a word, with \" and \\ as escapes.
bool Tokenize(const std::string& line, Words& out, std::string& error) {
    // The line `expect pref name "a b" # note` gives four words. Both # and the opening quote
    // count only where a word begins, so `a#b` stays one word. A closing quote ends its word even
    // without a blank after it, and `""` is the way to pass an empty word.
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '#') break;
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character as it is, whatever it is: \n gives the
                // letter n, not a line break. At the very end of the line there is no next
                // character, and the word then fails as unclosed.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) return error = "a quoted word has no closing quote", false;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return true;
}

// The whole word has to be the number: 1e3 and -0.5 pass, while +1, 1.5s and an empty word do not.
bool ToDouble(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// For "2.0" the reading stops at the dot, so this gives false although v may already hold 2.
// Callers may use v only after true.
bool ToInt(const std::string& s, long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A preference's value as expect compares it: the number, or the string's own text.
std::string PlainValue(const PrefValue& v) {
    switch (v.type) {
    case PrefType::Int:
        return std::to_string(v.i);
    case PrefType::Float:
        return FieldText::Number(v.f);
    case PrefType::String:
        return v.s;
    }
    // Reached only for a type outside the three cases above.
    return "";
}

std::string Vec(double x, double y) {
    return "[" + FieldText::Number(x) + "," + FieldText::Number(y) + "]";
}
std::string Vec(const Vector3& v) {
    return "[" + FieldText::Number(v.x) + "," + FieldText::Number(v.y) + "," + FieldText::Number(v.z) + "]";
}

// When both texts are numbers they are compared as numbers, so 1 matches 1.0. The tolerance is
// 0.0001 up to a size of 1 and grows with the expected value beyond that: expecting 0.65 accepts
// 0.65005, and expecting 50000 accepts up to 5 either way. From 10000 on, neighbouring whole
// numbers therefore count as equal.
bool SameValue(const std::string& expected, const std::string& found) {
    double a, b;
    if (ToDouble(expected, a) && ToDouble(found, b))
        return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a));
    // Reached when at least one side is not a number; from here on the match is exact.
    if (expected == found) return true;
    // A JSON string matches its unquoted text.
    return found.size() >= 2 && found.front() == '"' && found.back() == '"' &&
           FieldText::Quote(expected) == found;
}
} // namespace

ScenarioRunner::ScenarioRunner(GameRun& run, std::ostream& out, std::ostream& err)
    : _run(run), _out(out), _err(err) {
    AddBuiltInQueries();
    // Without a collider or a UI rect, an object's screen point is where the main camera sees its origin.
    AddLocator([](GameObject& o) -> std::optional<Vector2> {
        // Looked up on each call, because the main camera can change with the scene.
        Camera* cam = Camera::main();
        if (!cam) return std::nullopt;
        Vector3 p = cam->WorldToScreenPoint(o.transform().position());
        // A depth of zero or less means the point is not in front of the camera, so its projection
        // is no place to aim at. A point in front but beyond the screen's edges is still given.
        if (p.z <= 0) return std::nullopt;
        return Vector2(p.x, p.y);
    });
}

void ScenarioRunner::AddQuery(const std::string& what, Query query) {
    // A second query under the same name replaces the first, so a caller can override a built-in
    // one.
    _queries[what] = std::move(query);
}

// The locator added first stays last for good. With the fallback F in place, adding A and then B
// gives the order A, B, F.
void ScenarioRunner::AddLocator(Locator locator) {
    // Specific locators (colliders, UI rects) go before the camera fallback added first.
    _locators.insert(_locators.end() - (_locators.empty() ? 0 : 1), std::move(locator));
}

// The first locator that gives a point wins and later ones are not asked, so their order is their
// priority.
std::optional<Vector2> ScenarioRunner::ScreenPointOf(GameObject& o) const {
    for (auto& l : _locators)
        if (auto p = l(o)) return p;
    return std::nullopt;
}

// Each query checks its own argument count, then fills value for expect and json for print, or
// gives false with a message. Some of them capture `this`, so they are valid only while this
// runner stays where it is.
void ScenarioRunner::AddBuiltInQueries() {
    AddQuery("scene", [](const Words& args, QueryResult& r, std::string& e) {
        if (!args.empty()) return e = "scene takes no argument", false;
        Scene s = SceneManager::GetActiveScene();
        r.json =
            "{\"scene\":" + FieldText::Quote(s.name) + ",\"index\":" + std::to_string(s.buildIndex) + "}";
        r.value = std::to_string(s.buildIndex);
        return true;
    });
    AddQuery("build", [](const Words& args, QueryResult& r, std::string& e) {
        if (!args.empty()) return e = "build takes no argument", false;
        r.value = std::to_string(SceneManager::sceneCountInBuildSettings());
        r.json = "{\"build\":" + r.value + "}";
        return true;
    });
    AddQuery("timescale", [](const Words& args, QueryResult& r, std::string& e) {
        if (!args.empty()) return e = "timescale takes no argument", false;
        r.value = FieldText::Number(Time::timeScale());
        r.json = "{\"timescale\":" + r.value + "}";
        return true;
    });
    AddQuery("pref", [this](const Words& args, QueryResult& r, std::string& e) {
        if (args.size() != 1) return e = "pref takes one key", false;
        // The store is fetched through the run on each call and not kept, because a restart
        // replaces it with a new object.
        auto v = _run.Prefs().Find(args[0]);
        r.json = PrefToJson(args[0], v);
        // A missing key has the value null, so `expect pref KEY null` tests that it is absent. A
        // stored string with the text null would match as well.
        r.value = v ? PlainValue(*v) : "null";
        return true;
    });
    AddQuery("prefs", [this](const Words& args, QueryResult& r, std::string& e) {
        if (!args.empty()) return e = "prefs takes no argument", false;
        auto all = _run.Prefs().All();
        r.json = "{\"prefs\":" + PrefsToJson(all) + "}";
        r.value = std::to_string(all.size());
        return true;
    });
    AddQuery("objects", [this](const Words& args, QueryResult& r, std::string& e) {
        if (args.size() > 1) return e = "objects takes at most a component name", false;
        std::string list;
        int n = 0;
        for (auto& o : World::Current().Objects()) {
            // Such an object is still in the list but on its way out, so it is neither shown nor
            // counted.
            if (o->IsDestroyPending()) continue;
            if (!args.empty() && !o->GetComponentByTypeName(args[0])) continue;
            // An inactive object gets a null screen point without asking the locators.
            auto screen = o->activeInHierarchy() ? ScreenPointOf(*o) : std::nullopt;
            // n++ is 0 for the first object, so no comma goes before it; afterwards n is the
            // number of objects listed, which becomes the value.
            list += std::string(n++ ? "," : "") + "{\"name\":" + FieldText::Quote(o->name) +
                    ",\"path\":" + FieldText::Quote(o->Path()) + ",\"tag\":" + FieldText::Quote(o->tag) +
                    ",\"active\":" + (o->activeInHierarchy() ? "true" : "false") +
                    ",\"position\":" + Vec(o->transform().position()) +
                    ",\"screen\":" + (screen ? Vec(screen->x, screen->y) : std::string("null")) + "}";
        }
        r.json = "{\"objects\":[" + list + "]}";
        r.value = std::to_string(n);
        return true;
    });
    AddQuery("field", [](const Words& args, QueryResult& r, std::string& e) {
        if (args.size() != 2) return e = "field takes an object and COMPONENT.FIELD", false;
        // Split at the first dot, so any further dots stay in the field name: A.b.c is component
        // A, field b.c.
        size_t dot = args[1].find('.');
        if (dot == std::string::npos)
            return e = "field wants COMPONENT.FIELD, not \"" + args[1] + "\"", false;
        std::string comp = args[1].substr(0, dot), field = args[1].substr(dot + 1);
        GameObject* o = World::Current().Find(args[0]);
        if (!o) return e = "no active object \"" + args[0] + "\"", false;
        Component* c = o->GetComponentByTypeName(comp);
        if (!c) return e = "object \"" + args[0] + "\" has no " + comp, false;
        auto v = FieldText::Get(*c, field);
        if (!v) return e = comp + " has no field \"" + field + "\"", false;
        // The text goes into the JSON below without added quotes, so it has to be JSON already,
        // with strings in quotes. This is why SameValue also accepts an unquoted expected word.
        r.value = *v;
        r.json = "{\"field\":" + FieldText::Quote(args[0] + " " + args[1]) + ",\"value\":" + *v + "}";
        return true;
    });
}

void ScenarioRunner::RunSeconds(double seconds) {
    // Whole frames until that much unscaled time has passed, so it also runs while the game is paused.
    double dt = _run.Dt();
    // Rounds up to whole frames: at 1/60 second per frame, 0.5 seconds is 30 frames and 0.51 is
    // 31. The small subtraction absorbs floating-point error, so a quotient of 60.000000000001
    // gives 60 frames and not 61. Zero seconds runs none.
    long n = static_cast<long>(std::ceil(seconds / dt - 1e-9));
    for (long i = 0; i < n; ++i)
        _run.Frame();
}

std::optional<ScenarioRunner::LineError> ScenarioRunner::PointAtObject(const std::string& name,
                                                                       Vector2& pixels) {
    // Failures here have code 1: the line is well formed, but the scene does not offer the object.
    // `pixels` is written only on success.
    GameObject* o = World::Current().Find(name);
    if (!o) return LineError{1, "no active object \"" + name + "\""};
    auto p = ScreenPointOf(*o);
    if (!p) return LineError{1, "object \"" + name + "\" has no point on the screen"};
    pixels = *p;
    return std::nullopt;
}

std::optional<ScenarioRunner::LineError> ScenarioRunner::RunQuery(const Words& w, bool expect) {
    if (w.size() < (expect ? 3u : 2u))
        return LineError{2, w[0] + " needs WHAT" + (expect ? " and VALUE" : "")};
    auto it = _queries.find(w[1]);
    if (it == _queries.end()) {
        std::string known;
        for (auto& [k, q] : _queries)
            known += (known.empty() ? "" : ", ") + k;
        return LineError{2, "unknown WHAT \"" + w[1] + "\" (known: " + known + ")"};
    }
    // The words between WHAT and the expected value: `expect field Slider Slider.value 0.65`
    // passes Slider and Slider.value and keeps 0.65 for the comparison. The length check above
    // guarantees that the range is valid, and an expected value with blanks has to be quoted to be
    // one word.
    Words args(w.begin() + 2, w.end() - (expect ? 1 : 0));
    QueryResult r;
    std::string error;
    // A query that cannot answer is a failed expectation for expect, but a bad line for print.
    if (!it->second(args, r, error)) return LineError{expect ? 1 : 2, error};
    if (!expect) {
        _out << r.json << "\n";
        if (_interactive) _out.flush();
        return std::nullopt;
    }
    if (!SameValue(w.back(), r.value))
        return LineError{1, "expected " + w.back() + ", found " + r.value + " (" + r.json + ")"};
    return std::nullopt;
}

// Needs at least one word. The helpers below give an error or nothing, hence the repeated `if
// (auto e = ...) return e`. argc has to come first in each branch, because the others index w
// without checking its length. Arguments are checked before any input is fed, so a malformed line
// leaves the game as it was.
std::optional<ScenarioRunner::LineError> ScenarioRunner::Execute(const Words& w) {
    const std::string& cmd = w[0];
    auto argc = [&](size_t n) -> std::optional<LineError> {
        if (w.size() != n + 1)
            return LineError{2, cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s")};
        return std::nullopt;
    };
    auto viewport = [&](size_t at, Vector2& px) -> std::optional<LineError> {
        double x, y;
        if (!ToDouble(w[at], x) || !ToDouble(w[at + 1], y))
            return LineError{2, cmd + " takes X Y in viewport units (0..1), not \"" + w[at] + " " +
                                    w[at + 1] + "\""};
        // In a 540 by 960 run, 0.5 0.25 becomes pixel 270, 240. Numbers outside 0 to 1 are not
        // refused and land outside the screen.
        px = {static_cast<float>(x * Screen::width()), static_cast<float>(y * Screen::height())};
        return std::nullopt;
    };
    auto seconds = [&](size_t at, double& s) -> std::optional<LineError> {
        if (!ToDouble(w[at], s) || s < 0) return LineError{2, cmd + " takes seconds, not \"" + w[at] + "\""};
        return std::nullopt;
    };
    auto key = [&](KeyCode& k) -> std::optional<LineError> {
        k = KeyCodeFromName(w[1]);
        // None stands for an unknown name, so a script cannot press None itself.
        if (k == KeyCode::None) return LineError{2, "unknown key \"" + w[1] + "\""};
        return std::nullopt;
    };
    Vector2 px;
    double s;
    KeyCode k;

    if (cmd == "frames") {
        long n;
        if (auto e = argc(1)) return e;
        if (!ToInt(w[1], n) || n < 0)
            return LineError{2, "frames takes a whole number, not \"" + w[1] + "\""};
        for (long i = 0; i < n; ++i)
            _run.Frame();
    } else if (cmd == "wait") {
        if (auto e = argc(1)) return e;
        if (auto e = seconds(1, s)) return e;
        RunSeconds(s);
    } else if (cmd == "down" || cmd == "move" || cmd == "tap") {
        if (auto e = argc(2)) return e;
        if (auto e = viewport(1, px)) return e;
        // The feed is applied in the input phase of a frame, so nothing reaches the game until
        // Frame runs. A tap puts press and release in separate frames, so the game sees the
        // pointer down before it is let go. After `down` the pointer stays pressed through later
        // lines until an `up`, and a `move` in between acts as a drag.
        InputFeed::MovePointer(px);
        if (cmd != "move") InputFeed::PressPointer();
        _run.Frame();
        if (cmd == "tap") {
            InputFeed::ReleasePointer();
            _run.Frame();
        }
    } else if (cmd == "up") {
        if (auto e = argc(0)) return e;
        InputFeed::ReleasePointer();
        _run.Frame();
    } else if (cmd == "tap-object" || cmd == "down-object") {
        if (auto e = argc(1)) return e;
        // The point is taken once, before the press; if the object then moves, the pointer does
        // not follow it.
        if (auto e = PointAtObject(w[1], px)) return e;
        InputFeed::MovePointer(px);
        InputFeed::PressPointer();
        _run.Frame();
        if (cmd == "tap-object") {
            InputFeed::ReleasePointer();
            _run.Frame();
        }
    } else if (cmd == "hold-object") {
        if (auto e = argc(2)) return e;
        if (auto e = seconds(2, s)) return e;
        if (auto e = PointAtObject(w[1], px)) return e;
        InputFeed::MovePointer(px);
        InputFeed::PressPointer();
        _run.Frame();
        // These frames come on top of the ones for press and release: holding for 0.5 seconds at
        // 1/60 takes 1 + 30 + 1 frames.
        RunSeconds(s);
        InputFeed::ReleasePointer();
        _run.Frame();
    } else if (cmd == "drag-object") {
        if (auto e = argc(3)) return e;
        if (auto e = seconds(3, s)) return e;
        Vector2 from, to;
        if (auto e = PointAtObject(w[1], from)) return e;
        if (auto e = PointAtObject(w[2], to)) return e;
        InputFeed::MovePointer(from);
        InputFeed::PressPointer();
        _run.Frame();
        // At least one step, so a drag of 0 seconds still reaches the target and the division
        // below never has a zero divisor.
        long n = std::max(1L, static_cast<long>(std::ceil(s / _run.Dt() - 1e-9)));
        for (long i = 1; i <= n; ++i) {
            // i runs from 1 to n, so with four steps the pointer is at 0.25, 0.5, 0.75 and then
            // the full distance. It has arrived, and a frame has seen it there, before the
            // release.
            InputFeed::MovePointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
            _run.Frame();
        }
        InputFeed::ReleasePointer();
        _run.Frame();
    } else if (cmd == "click") {
        if (auto e = argc(1)) return e;
        if (!_clicker) return LineError{1, "no UI in this run: cannot click \"" + w[1] + "\""};
        std::string error;
        // This branch advances no frame itself, so effects that need one show only after a later
        // line such as `frames 1`.
        if (!_clicker(w[1], error)) return LineError{1, error};
    } else if (cmd == "key" || cmd == "key-down" || cmd == "key-up") {
        if (auto e = argc(1)) return e;
        if (auto e = key(k)) return e;
        // `key` presses, runs a frame, releases and runs another. `key-down` and `key-up` do one
        // half with one frame each, so a key stays held between them.
        if (cmd != "key-up") InputFeed::PressKey(k);
        if (cmd == "key") {
            _run.Frame();
            InputFeed::ReleaseKey(k);
        }
        if (cmd == "key-up") InputFeed::ReleaseKey(k);
        _run.Frame();
    } else if (cmd == "set-pref") {
        if (auto e = argc(3)) return e;
        const std::string &type = w[1], &name = w[2], &value = w[3];
        if (type == "int") {
            long v;
            // The range is checked before the cast to int, which would otherwise turn 2147483648
            // into a different number.
            if (!ToInt(value, v) || v < INT32_MIN || v > INT32_MAX)
                return LineError{2, "set-pref int takes a 32-bit whole number, not \"" + value + "\""};
            _run.Prefs().SetInt(name, static_cast<int>(v));
        } else if (type == "float") {
            double v;
            if (!ToDouble(value, v))
                return LineError{2, "set-pref float takes a number, not \"" + value + "\""};
            _run.Prefs().SetFloat(name, static_cast<float>(v));
        } else if (type == "string") {
            _run.Prefs().SetString(name, value);
        } else {
            return LineError{2, "set-pref takes int, float or string, not \"" + type + "\""};
        }
    } else if (cmd == "delete-prefs") {
        if (auto e = argc(0)) return e;
        _run.Prefs().DeleteAll();
    } else if (cmd == "restart-run") {
        if (auto e = argc(0)) return e;
        std::string error;
        // The restart also resets the input feed, so a press from earlier lines does not carry
        // over. Added queries and locators belong to the runner and stay.
        if (!_run.Restart(error)) return LineError{1, "restart failed: " + error};
    } else if (cmd == "screenshot") {
        if (auto e = argc(1)) return e;
        if (!_run.Screenshot(w[1])) return LineError{1, "could not write the screenshot " + w[1]};
    } else if (cmd == "print" || cmd == "expect") {
        return RunQuery(w, cmd == "expect");
    } else {
        return LineError{2, "unknown command \"" + cmd + "\""};
    }
    return std::nullopt;
}

// Gives 0 when the script ends or the game asks to quit, otherwise the code of the first failing
// line; lines after that are not read.
int ScenarioRunner::Run(std::istream& in, const std::string& sourceName, bool interactive) {
    _interactive = interactive;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in a message matches the script. Such
        // lines give no words and never reach Execute, which reads the first word unchecked.
        ++number;
        Words words;
        std::string error;
        std::optional<LineError> failure;
        if (!Tokenize(line, words, error))
            failure = LineError{2, error};
        else if (!words.empty())
            failure = Execute(words);
        if (failure) {
            _err << sourceName << ":" << number << ": " << failure->message << "\n    " << line << "\n";
            _err.flush();
            _out.flush();
            return failure->code;
        }
        if (interactive) _out.flush();
        // The game asked to end, as a player closing it: the script ends there.
        if (Application::IsQuitRequested()) break;
    }
    _out.flush();
    return 0;
}
