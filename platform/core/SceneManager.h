#pragma once
// The build list of scenes and their loading. A scene is built in code by its builder; loading one
// (single mode) destroys every object not marked to survive, runs the builder with Awake held back,
// then wakes the new objects; their Starts run before their first Update. A load asked for during a
// frame happens at the end of that frame. A documented engine singleton.
#include <functional>
#include <string>
#include <vector>

struct SceneInfo {
    std::string name;
    std::function<void()> build;
};

struct Scene {
    std::string name;
    int buildIndex = -1;
};

class SceneManager {
public:
    static void SetBuildList(std::vector<SceneInfo> scenes);
    static int sceneCountInBuildSettings();
    static const SceneInfo* SceneAt(int buildIndex);

    // Asks for a load at the end of this frame. An index or name outside the build list is reported
    // on stderr and the current scene stays.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static Scene GetActiveScene();
    static bool IsLoadPending();

    // Loads now; for start-up and tests, never from inside a component's hook.
    static void LoadSceneNow(int buildIndex);
    // The frame loop's end-of-frame step: runs a pending load, if any.
    static void ProcessPendingLoad();
    // Listeners run after each load, with the new scene; they survive loads until removed by Reset.
    static void AddSceneLoadedListener(std::function<void(const Scene&)> listener);
    // Forgets the active scene, the pending load and the listeners (a new run), not the build list.
    static void Reset();
};
