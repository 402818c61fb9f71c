/*
 * Keeps the build list, the active scene, one slot for a pending load and the load listeners, and
 * swaps scenes. LoadScene only checks its argument and records an index; ProcessPendingLoad later
 * passes it to LoadSceneNow, which destroys, builds and notifies in that order. The index is
 * checked again there, because the build list may have been replaced in between.
 */
#include "platform/core/SceneManager.h"

#include <cstdio>

#include "platform/core/World.h"

namespace {
struct SceneState {
    std::vector<SceneInfo> buildList;
    Scene active;
    // Negative means no load is waiting. There is one slot, so the last valid request before
    // processing wins.
    int pending = -1;
    std::vector<std::function<void(const Scene&)>> listeners;
};
SceneState& State() {
    // Built on first use, so it is ready even for callers that run during static initialisation.
    static SceneState s;
    return s;
}
} // namespace

void SceneManager::SetBuildList(std::vector<SceneInfo> scenes) {
    State().buildList = std::move(scenes);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(State().buildList.size());
}

// The pointer goes into the build list itself, so it is good only until SetBuildList replaces the
// list.
const SceneInfo* SceneManager::SceneAt(int i) {
    auto& list = State().buildList;
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!SceneAt(buildIndex)) {
        std::fprintf(stderr,
                     "scene load: build index %d is outside the build list (0..%d); the scene stays\n",
                     buildIndex, sceneCountInBuildSettings() - 1);
        return;
    }
    State().pending = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    auto& list = State().buildList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) {
            // When names repeat, the earliest entry is the one loaded.
            State().pending = static_cast<int>(i);
            return;
        }
    std::fprintf(stderr, "scene load: no scene named \"%s\" in the build list; the scene stays\n",
                 name.c_str());
}

Scene SceneManager::GetActiveScene() {
    return State().active;
}

bool SceneManager::IsLoadPending() {
    return State().pending >= 0;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    const SceneInfo* info = SceneAt(buildIndex);
    if (!info) {
        std::fprintf(stderr, "scene load: build index %d is outside the build list\n", buildIndex);
        return;
    }
    World& world = World::Current();
    world.DestroyScene(false);
    // Set after the old objects are destroyed and before the builder runs, so the builder already
    // sees the new scene as active.
    State().active = Scene{info->name, buildIndex};
    world.BeginBuild();
    if (info->build) info->build();
    world.EndBuild();
    // Listeners may add listeners; take a copy.
    auto listeners = State().listeners;
    for (auto& l : listeners)
        l(State().active);
}

void SceneManager::ProcessPendingLoad() {
    int p = State().pending;
    if (p < 0) return;
    // Cleared before loading, so a LoadScene call made by a builder or listener stays pending for
    // the next call instead of being wiped.
    State().pending = -1;
    LoadSceneNow(p);
}

void SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    State().listeners.push_back(std::move(listener));
}

void SceneManager::Reset() {
    State().active = Scene{};
    State().pending = -1;
    State().listeners.clear();
}
