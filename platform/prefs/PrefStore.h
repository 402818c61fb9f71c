#pragma once
// The preference store: int, float and string values under string keys, kept in one human-readable
// JSON file (mode 0600) that every change is written through to at once, by a writer thread, so the
// frame never waits for the disk.
//
// Durability: each write goes to "<file>.tmp", is flushed to disk, renamed over the file and the folder
// is flushed. A process killed at any moment leaves the old file or the new one, never a broken one;
// every state on disk is a state the store really had (all the changes up to some point, in order), so
// DeleteAll is all or nothing. Changes that arrive while a write is under way are folded into the next
// write. A set that changes nothing (same type, same value) writes nothing.
//
// Damage: a file that cannot be read or parsed is renamed to "<file>.broken-<YYYYmmdd-HHMMSS>" (kept,
// never deleted), one line on stderr names it and what was wrong, and the store starts empty.
// A failing write (disk full, I/O error) is reported on stderr and retried with the newest state,
// backing off from 50 ms up to 2 s between attempts; no exception leaves the writer thread.
//
// Threads: every call comes from one thread (the main thread); the writer thread is internal.
// One store per file: two stores (or two processes) on the same file are not supported.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class PrefType { Int, Float, String };

struct PrefValue {
    PrefType type;
    int i = 0;
    float f = 0;
    std::string s{}; // {} so that PrefValue{PrefType::Int, 3} draws no -Wmissing-field-initializers
};

// Same type and same value; floats compare bit for bit (a NaN equals the same NaN, 0.0 differs from -0.0).
bool operator==(const PrefValue& a, const PrefValue& b);

// Counts since the store was made, for tests and benchmarks.
struct PrefWriteStats {
    std::uint64_t writes = 0;   // durable writes that succeeded
    std::uint64_t failures = 0; // write attempts that failed
};

class PrefStore {
public:
    // `file` is the preference file, or a folder (an existing one, or a path ending in '/') to keep
    // "prefs.json" in. Missing folders are made. Loads the file; a damaged one is moved aside.
    explicit PrefStore(std::filesystem::path file);
    // Waits until every set is on disk. If writes keep failing, gives up after about 3 s (reported).
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or one that holds another type, gives `def`.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // Setting a key replaces its value and its type. Keys and strings are UTF-8; invalid bytes are
    // replaced by U+FFFD (with a line on stderr) so that the file always parses.
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Blocks until all earlier changes are durable. If the write of them fails, returns once that
    // attempt has failed (it is reported, and retried in the background) rather than hang the game.
    void Flush();

    // For testers: the key's type and value, if it exists.
    std::optional<PrefValue> Find(const std::string& key) const;
    // Every key with its type and value, in key order (byte-wise).
    std::vector<std::pair<std::string, PrefValue>> All() const;

    // The preference file in use (resolved: a folder given to the constructor ends in "prefs.json").
    const std::filesystem::path& File() const;

    PrefWriteStats WriteStats() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// One line of JSON for testers: {"pref":"PLevel","type":"int","value":3}, with "float" (shortest text
// that reads back bit-identical; "nan", "inf" and "-inf" as strings) and "string"; a missing key gives
// {"pref":"PLevel","type":null,"value":null}.
std::string PrefToJson(const std::string& key, const std::optional<PrefValue>& value);
// All prefs as one line of JSON: an array of PrefToJson objects, in the order given (All() is key order).
std::string PrefsToJson(const std::vector<std::pair<std::string, PrefValue>>& prefs);
