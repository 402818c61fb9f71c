/*
 * Holds the one process-wide pointer to the installed store; Use() must run before the other
 * calls, because Store() aborts while it is null. The pointer is non-owning.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>

namespace {
PrefStore* g_store = nullptr;
}

void PlayerPrefs::Use(PrefStore* store) {
    g_store = store;
}

bool PlayerPrefs::Installed() {
    return g_store != nullptr;
}

PrefStore& PlayerPrefs::Store() {
    if (!g_store) {
        std::fprintf(stderr, "PlayerPrefs: no PrefStore installed; the application must call "
                             "PlayerPrefs::Use(&store) before the game uses preferences\n");
        std::abort();
    }
    return *g_store;
}
