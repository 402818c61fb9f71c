#pragma once
// Internals of the preference store, shared with its tests and benchmark: the file format, the
// durable write and UTF-8 checks. Game code uses PrefStore.h / PlayerPrefs.h instead.
//
// The file format (version 1), keys in byte order within each section:
//   {
//     "version": 1,
//     "int": {
//       "PLevel": 3
//     },
//     "float": {
//       "Volume": 0.8,
//       "Weird": "nan"
//     },
//     "string": {
//       "Name": "Bob \"the\" shopkeeper\n"
//     }
//   }
// Floats are written with the shortest text that reads back bit-identical ("inf", "-inf", "nan" and
// "nan:0x7fc00001" for other NaN bit patterns are JSON strings). Sections may be missing; any other
// member, a key in two sections or a value of the wrong kind makes the file damaged.
#include "platform/prefs/PrefStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace prefs_detail {

using PrefMap = std::map<std::string, PrefValue, std::less<>>;

std::string Serialize(const PrefMap& prefs);

struct ParseResult {
    bool ok = false;
    PrefMap prefs;
    std::string error; // what was wrong, when !ok
};
ParseResult Parse(std::string_view text);

// The JSON token for a float: a number, or a string for the non-finite ones.
std::string FloatToken(float f);
// Appends `s` as a quoted JSON string (s must be valid UTF-8).
void AppendJsonString(std::string& out, std::string_view s);

bool IsValidUtf8(std::string_view s);
// `s` with every invalid byte replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view s);

// "<file>.tmp", where a write is staged.
std::filesystem::path TempPath(const std::filesystem::path& file);

// Writes `content` to `file` durably: temporary file (mode 0600), flush, rename over `file`, flush the
// folder. Returns "" on success, else what failed (the temporary file is removed then).
std::string WriteDurably(const std::filesystem::path& file, std::string_view content);

} // namespace prefs_detail
