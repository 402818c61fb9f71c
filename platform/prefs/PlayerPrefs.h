#pragma once
// The engine's documented singleton facade over PrefStore, the one the game calls:
//   PlayerPrefs::SetInt("PLevel", 3); int level = PlayerPrefs::GetInt("PLevel", 1);
// The application makes the PrefStore (it owns it and chooses the file) and installs it with Use()
// before the game runs; every call forwards to that store. Calling anything without a store installed
// stops the program with a message on stderr (in every build type).
#include "platform/prefs/PrefStore.h"

class PlayerPrefs {
public:
    static void Use(PrefStore* store); // the application installs its store; nullptr detaches
    static PrefStore& Store();         // asserts a store is installed
    static bool Installed();           // whether a store is installed

    static int GetInt(const std::string& key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return Store().GetString(key, def);
    }
    static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
    static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Flush() { Store().Flush(); }
    static void Save() { Store().Flush(); } // the old engine's name for Flush: sets are written anyway
    static std::optional<PrefValue> Find(const std::string& key) { return Store().Find(key); }
    static std::vector<std::pair<std::string, PrefValue>> All() { return Store().All(); }
    static const std::filesystem::path& File() { return Store().File(); }
};
