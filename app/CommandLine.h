#pragma once
// The cornershop command line:
//   cornershop [--headless] [--data-dir DIR] [--seed N] [--dt SECONDS] [--date YYYY-MM-DD]
//              [--ads ready|unready|fail] [--script FILE|-] [--screenshot FILE] [--frames N] [--demo]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool demo = false;
    std::optional<std::filesystem::path> dataDir;
    unsigned long long seed = 1;
    double dt = 1.0 / 60;
    std::optional<std::string> date;
    std::string ads = "ready";
    std::optional<std::string> script; // a file, or "-" for standard input
    std::optional<std::filesystem::path> screenshot;
    long frames = -1; // headless without a script: how many frames to run
    bool help = false;

    // Parses argv; on a bad argument returns false with a message naming it.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
