/*
 * Turns the authored build list into the scene table in two passes: ReadBuildList parses and
 * checks the whole file, then LoadBuildList makes a builder for each description. A scene's place
 * in the file becomes its build index, and LevelSelector computes indexes from that layout, so the
 * checks here and its constants must change together. A ContentError raised on the way ends up as
 * the caller's error text.
 */
#include "game/scenes/BuildList.h"

#include <set>

#include "game/flow/LevelSelector.h"
#include "game/scenes/ContentFolder.h"
#include "game/scenes/JsonContent.h"
#include "game/scenes/SceneBuilders.h"

namespace {
std::vector<SceneDescription> ReadBuildList(const std::filesystem::path& file) {
    const std::string shown = "content/build_list.json";
    nlohmann::json doc = ContentNode::ReadFile(file, shown);
    ContentNode root(doc, shown, "");
    // One table is shared by all descriptions. They receive the pointer while it is still empty
    // and see the entries added at the end.
    auto optional = std::make_shared<OptionalLevels>();
    std::vector<SceneDescription> scenes;
    std::set<std::string> names;
    for (const ContentNode& s : root["scenes"].Items()) {
        SceneDescription d;
        d.name = s["name"].String();
        // The insert reports false for a name already in the set, so empty and repeated names fail
        // alike.
        if (d.name.empty() || !names.insert(d.name).second) s["name"].Fail("a scene name used once");
        d.kind = s["kind"].OneOf(KnownSceneKinds());
        d.bonus = s.Bool("bonus", false);
        d.levelName = s.String("levelName", "Default");
        // The size before the push is this scene's index.
        d.buildIndex = static_cast<int>(scenes.size());
        d.optionalLevels = optional;
        scenes.push_back(std::move(d));
    }
    int count = static_cast<int>(scenes.size());
    // The minimum is 10 + 2 + 2 = 14 scenes, which gives LevelSelector a loop length of 13 - 2 -
    // 10 = 1, the least its modulo can take.
    if (count < LevelSelector::MinimumSceneCount)
        throw ContentError(shown + ": scenes: expected at least " +
                           std::to_string(LevelSelector::MinimumSceneCount) +
                           " scenes (the starter, the levels up to the loop and beyond, and " +
                           std::to_string(LevelSelector::OptionalLevelCount) + " bonus scenes), found " +
                           std::to_string(count));
    if (scenes[0].kind != "starter") root["scenes"].At(0)["kind"].Fail("\"starter\" for build index 0");
    for (int i = 1; i < count; ++i) {
        // With 20 scenes the places 18 and 19 must be bonus scenes and 1 to 17 must not be.
        bool lastTwo = i >= count - LevelSelector::OptionalLevelCount;
        if (scenes[static_cast<size_t>(i)].kind == "starter")
            root["scenes"].At(static_cast<size_t>(i))["kind"].Fail(
                "a level kind (only build index 0 is the starter)");
        if (scenes[static_cast<size_t>(i)].bonus != lastTwo)
            root["scenes"]
                .At(static_cast<size_t>(i))
                .Fail(lastTwo ? "a bonus scene (\"bonus\": true) in the last two places"
                              : "a normal level (bonus scenes come last)");
    }
    if (root.Has("optionalLevels")) {
        for (const ContentNode& e : root["optionalLevels"].Items()) {
            OptinalLevelsClass entry{e["openUpLevels"].Int(), e["optionalLevelNumber"].Int()};
            // A bonus is looked up by the stored level plus one, and the store starts at 1, so 2
            // is the first level a bonus can precede.
            if (entry.openUpLevels < 2) e["openUpLevels"].Fail("a level number of 2 or more");
            if (entry.optionalLevelNumber < count - LevelSelector::OptionalLevelCount ||
                entry.optionalLevelNumber >= count)
                e["optionalLevelNumber"].Fail("the build index of a bonus scene (" +
                                              std::to_string(count - LevelSelector::OptionalLevelCount) +
                                              " or " + std::to_string(count - 1) + ")");
            optional->optinalLevels.push_back(entry);
        }
    }
    return scenes;
}
} // namespace

bool LoadBuildList(std::vector<SceneInfo>& scenes, std::string& error) {
    std::vector<SceneDescription> descriptions;
    try {
        descriptions = ReadBuildList(ContentFolder() / "build_list.json");
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    // A content error returns before this point and leaves the caller's list untouched; a builder
    // failure returns after it, with only the earlier scenes in the list.
    scenes.clear();
    for (auto& d : descriptions) {
        auto build = SceneBuilderFor(d, error);
        if (!build) return false;
        scenes.push_back(SceneInfo{d.name, std::move(build)});
    }
    return true;
}
