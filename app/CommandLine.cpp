/*
 * Turns the program's arguments into the fields of one options object. Parse walks the list once
 * from left to right and writes each recognised option straight into the object, so options that
 * are not given keep their defaults and a repeated one takes its last value. The first bad
 * argument ends the walk with a message; fields set before it keep their new values.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "platform/core/Clock.h"

const char* CommandLine::Usage() {
    return "usage: cornershop [--headless] [--data-dir DIR] [--seed N] [--dt SECONDS] [--date YYYY-MM-DD]\n"
           "                  [--ads ready|unready|fail] [--script FILE|-] [--screenshot FILE] [--frames N]\n"
           "                  [--demo]\n";
}

namespace {
template <class T> bool ParseNumber(const std::string& s, T& out) {
    // from_chars stops at the first character that cannot belong to the number, so the end pointer
    // is compared too: "12x" reads 12 but is refused. An empty text, a leading blank or plus sign
    // and an out-of-range number fail as well.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
} // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index on, so the value is not read as an option in the next
            // pass.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--demo") {
            demo = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) return error = "--data-dir needs a folder", false;
            dataDir = std::filesystem::path(v);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ParseNumber(v, seed)) return error = "--seed takes a whole number, not \"" + v + "\"", false;
        } else if (a == "--dt") {
            if (!value(v)) return false;
            // The negated range also refuses NaN, which from_chars can read but which fails both
            // comparisons. 1 is allowed, 0 is not.
            if (!ParseNumber(v, dt) || !(dt > 0 && dt <= 1))
                return error = "--dt takes seconds between 0 and 1, not \"" + v + "\"", false;
        } else if (a == "--date") {
            if (!value(v)) return false;
            if (!Date::Parse(v)) return error = "--date takes a date as YYYY-MM-DD, not \"" + v + "\"", false;
            date = v;
        } else if (a == "--ads") {
            if (!value(v)) return false;
            if (v != "ready" && v != "unready" && v != "fail")
                return error = "--ads takes ready, unready or fail, not \"" + v + "\"", false;
            ads = v;
        } else if (a == "--script") {
            if (!value(v)) return false;
            script = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            screenshot = std::filesystem::path(v);
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Refusing negative counts keeps the default of -1 distinct from an explicit 0.
            if (!ParseNumber(v, frames) || frames < 0)
                return error = "--frames takes a whole number, not \"" + v + "\"", false;
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    return true;
}
