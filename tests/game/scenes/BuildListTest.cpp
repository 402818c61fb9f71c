/*
 * Feeds the build list loader small JSON files from a temporary content folder and checks both
 * what it accepts and how it words its refusals. The fixture points the content environment
 * variable at that folder, Load writes the list there and runs the loader, and Scenes builds a
 * list of a chosen length for the cases to bend. The last test drops the variable and loads the
 * game's own list instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/scenes/BuildList.h"

namespace {
// Writes a build list into a temporary content folder and loads it.
class BuildListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        _dir = std::filesystem::temp_directory_path() / ("cs-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        setenv("CORNERSHOP_CONTENT", _dir.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("CORNERSHOP_CONTENT");
        std::filesystem::remove_all(_dir);
    }
    bool Load(const std::string& json, std::string& error) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(_dir / "build_list.json") << json;
        std::vector<SceneInfo> scenes;
        bool ok = LoadBuildList(scenes, error);
        count = static_cast<int>(scenes.size());
        return ok;
    }
    // The list holds the starter, the given number of levels and two bonus scenes, so its length
    // is levels + 3. Extra text goes in after the scenes array and must bring its own leading
    // comma.
    static std::string Scenes(int levels, const std::string& extra = "") {
        std::string s = "{\"scenes\":[{\"name\":\"Starter\",\"kind\":\"starter\"}";
        for (int i = 1; i <= levels; ++i)
            s += ",{\"name\":\"L" + std::to_string(i) + "\",\"kind\":\"placeholder\"}";
        s += ",{\"name\":\"B1\",\"kind\":\"placeholder\",\"bonus\":true},{\"name\":\"B2\",\"kind\":"
             "\"placeholder\","
             "\"bonus\":true}]" +
             extra + "}";
        return s;
    }
    int count = 0;
    const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};
} // namespace

TEST_F(BuildListTest, AValidListLoadsEveryScene) {
    std::string error;
    // Eleven levels give 14 scenes, the smallest list allowed. The starter is 0 and the levels are
    // 1 to 11, so optional level 12 is the first bonus scene; the bad list below names 3, an
    // ordinary level.
    ASSERT_TRUE(
        Load(Scenes(11, ",\"optionalLevels\":[{\"openUpLevels\":6,\"optionalLevelNumber\":12}]"), error))
        << error;
    EXPECT_EQ(count, 14);
}

TEST_F(BuildListTest, BadListsNameTheFileAndTheField) {
    struct Case {
        std::string json, mentions;
    } cases[] = {
        {Scenes(10), "at least 14 scenes"},
        {"{\"scenes\": [", "not valid JSON"},
        {"{\"levels\": []}", "scenes: missing"},
        {Scenes(11, ",\"optionalLevels\":[{\"openUpLevels\":6,\"optionalLevelNumber\":3}]"),
         "optionalLevels[0].optionalLevelNumber"},
        {Scenes(11, ",\"optionalLevels\":[{\"openUpLevels\":\"six\",\"optionalLevelNumber\":12}]"),
         "optionalLevels[0].openUpLevels: expected a whole number"},
        {"{\"scenes\":[{\"name\":\"Starter\",\"kind\":\"castle\"}]}", "scenes[0].kind: expected starter"},
    };
    // The first case has 10 levels and so 13 scenes, one short of the minimum. Each message must
    // carry both the file and the offending field.
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Load(c.json, error)) << c.json;
        EXPECT_NE(error.find("content/build_list.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST_F(BuildListTest, ABrokenLevelFileStopsTheStartWithItsFileAndField) {
    std::string list = Scenes(11);
    const std::string placeholder = "{\"name\":\"L1\",\"kind\":\"placeholder\"}";
    // The search text must match what Scenes writes exactly, since replace throws when find
    // returns npos. The closing quote after L1 keeps it from matching L10 or L11.
    list.replace(list.find(placeholder), placeholder.size(), "{\"name\":\"L1\",\"kind\":\"shelf\"}");
    std::filesystem::create_directories(Dir() / "levels");
    // The JSON itself is valid; only the type of the field is wrong, so the refusal has to come
    // from reading the level's contents.
    std::ofstream(Dir() / "levels" / "L1.json") << "{\"shelves\": 3}";
    std::string error;
    EXPECT_FALSE(Load(list, error));
    EXPECT_NE(error.find("L1.json"), std::string::npos) << error;
    EXPECT_NE(error.find("shelves"), std::string::npos) << error;
}

TEST_F(BuildListTest, TheShippedListIsValid) {
    // SetUp has already set the variable, so it is removed here to make the loader use its default
    // content folder.
    unsetenv("CORNERSHOP_CONTENT");
    std::vector<SceneInfo> scenes;
    std::string error;
    ASSERT_TRUE(LoadBuildList(scenes, error)) << error;
    EXPECT_GE(scenes.size(), 30u);
}
