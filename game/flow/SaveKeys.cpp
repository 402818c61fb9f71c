/*
 * Reads and writes progress through PlayerPrefs; a read can itself write the default.
 */
#include "game/flow/SaveKeys.h"

#include "platform/prefs/PlayerPrefs.h"

int ReadKey(const IntSaveKey& key) {
    if (!PlayerPrefs::HasKey(key.name)) {
        // The key stays absent, so a later HasKey can still tell "never set" from a stored
        // default.
        if (!key.created) return key.def;
        PlayerPrefs::SetInt(key.name, key.def);
    }
    return PlayerPrefs::GetInt(key.name, key.def);
}

float ReadKey(const FloatSaveKey& key) {
    if (!PlayerPrefs::HasKey(key.name)) PlayerPrefs::SetFloat(key.name, key.def);
    return PlayerPrefs::GetFloat(key.name, key.def);
}

void WriteKey(const IntSaveKey& key, int value) {
    PlayerPrefs::SetInt(key.name, value);
}
void WriteKey(const FloatSaveKey& key, float value) {
    PlayerPrefs::SetFloat(key.name, value);
}
