// The shelf level file: what a level may say, and errors that name the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/scenes/ContentFolder.h"
#include "game/scenes/ShelfLevelFile.h"

namespace {
// Each case goes through a real file on disk, so the tests cover opening and parsing as well as
// the checks on the fields.
class ShelfLevelFileTest : public ::testing::Test {
protected:
    bool Load(const std::string& json, ShelfLevel& level, std::string& error) {
        // The process id in the name keeps test processes that run at the same time from
        // overwriting each other's file.
        const auto file =
            std::filesystem::temp_directory_path() / ("cs-level-" + std::to_string(::getpid()) + ".json");
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the loader opens it.
        std::ofstream(file) << json;
        // The second argument is the name that errors report, so messages can be compared without
        // knowing the temporary path.
        const bool ok = LoadShelfLevelFile(file, "content/levels/Test.json", level, error);
        std::filesystem::remove(file);
        return ok;
    }
};
} // namespace

TEST_F(ShelfLevelFileTest, AFullLevelReadsEveryField) {
    ShelfLevel level;
    std::string error;
    ASSERT_TRUE(Load(R"({"shelves": [{"layout": "grid", "size": [4, 2], "type": "Default"},
                                      {"layout": "circular", "cells": 5, "type": "S_Cups"},
                                      {"layout": "upwards", "cells": 3, "type": "Coffee"}],
                         "boxes": [{"gridSpace": [2, 1, 1], "amount": 4},
                                   {"gridSpace": [1, 4, 1], "amount": 5, "product": "YogurtCup"}],
                         "themedDrawer": true, "tutorial": true, "sideSpeed": 6.5,
                         "praise": ["Yes!"], "wrongItemSeconds": 1, "floorColors": ["#FF8800"]})",
                     level, error))
        << error;
    ASSERT_EQ(level.shelves.size(), 3u);
    EXPECT_EQ(level.shelves[0].sizeX, 4);
    EXPECT_EQ(level.shelves[0].sizeZ, 2);
    EXPECT_EQ(level.shelves[1].layout, ShelfLayout::Circular);
    // A circular shelf gives one number of cells, which is stored as a single row: sizeX takes the
    // 5 and sizeZ is 1.
    EXPECT_EQ(level.shelves[1].sizeX, 5);
    EXPECT_EQ(level.shelves[1].sizeZ, 1);
    EXPECT_EQ(level.shelves[1].type, ItemType::S_Cups);
    EXPECT_EQ(level.shelves[2].layout, ShelfLayout::Upwards);
    // The count runs over all shelves: 4 x 2 for the grid, then 5 and 3 for the two rows, 16 in
    // all.
    EXPECT_EQ(level.CellCount(), 8 + 5 + 3);
    ASSERT_EQ(level.boxes.size(), 2u);
    EXPECT_EQ(level.boxes[1].gridSpace, Vector3Int(1, 4, 1));
    EXPECT_EQ(level.boxes[1].product, "YogurtCup");
    EXPECT_TRUE(level.themedDrawer);
    // The JSON leaves coffeeLevel out, so this checks the default.
    EXPECT_FALSE(level.coffeeLevel);
    EXPECT_TRUE(level.tutorial);
    EXPECT_FLOAT_EQ(level.sideSpeed, 6.5f);
    EXPECT_EQ(level.praise, std::vector<std::string>{"Yes!"});
    EXPECT_FLOAT_EQ(level.wrongItemSeconds, 1);
    ASSERT_EQ(level.floorColors.size(), 1u);
    EXPECT_EQ(level.floorColors[0], Color::Hex(0xFF8800));
}

TEST_F(ShelfLevelFileTest, BadContentNamesTheFileAndTheField) {
    // A valid box list and a valid shelf list, shared so that each case has one thing wrong and
    // its error can come from nowhere else.
    const std::string box = R"("boxes": [{"gridSpace": [1, 1, 1], "amount": 2}])";
    // No layout is given here, and the cases built on this shelf still expect errors only from
    // later fields: a missing layout is accepted.
    const std::string shelf = R"("shelves": [{"size": [2, 1], "type": "Default"}])";
    struct Case {
        std::string json, field;
    };
    // Each expected text is the start of the message after the file name, and it may stop early.
    // For a grid shelf that gives both size and cells, only the field shelves[0].cells is pinned.
    // The last case lacks its closing brace, so it fails before any field is read.
    const std::vector<Case> cases = {
        {"{" + box + "}", "shelves: missing"},
        {R"({"shelves": [], )" + box + "}", "shelves: expected a list of 1 to 4"},
        {R"({"shelves": [{"layout": "round", "cells": 3, "type": "Default"}], )" + box + "}",
         "shelves[0].layout: expected grid, circular or upwards"},
        {R"({"shelves": [{"size": [6, 1], "type": "Default"}], )" + box + "}",
         "shelves[0].size[0]: expected a whole number from 1 to 5"},
        {R"({"shelves": [{"size": [2], "type": "Default"}], )" + box + "}",
         "shelves[0].size: expected [x, z]"},
        {R"({"shelves": [{"size": [2, 1], "type": "Square"}], )" + box + "}",
         "shelves[0].type: expected Default"},
        {R"({"shelves": [{"layout": "upwards", "cells": 9, "type": "Default"}], )" + box + "}",
         "shelves[0].cells: expected a whole number from 2 to 6"},
        {R"({"shelves": [{"size": [2, 1], "cells": 2, "type": "Default"}], )" + box + "}",
         "shelves[0].cells"},
        {"{" + shelf + R"(, "boxes": [{"gridSpace": [1, 1], "amount": 2}]})",
         "boxes[0].gridSpace: expected [x, y, z]"},
        {"{" + shelf + R"(, "boxes": [{"gridSpace": [1, 1, 1], "amount": 0}]})",
         "boxes[0].amount: expected a whole number from 1 to 12"},
        {"{" + shelf + R"(, "boxes": [{"gridSpace": [1, 1, 1], "amount": 2, "product": ""}]})",
         "boxes[0].product: expected a product name"},
        {"{" + shelf + "," + box + R"(, "themedDrawer": true, "coffeeLevel": true})",
         "coffeeLevel: expected false"},
        {"{" + shelf + "," + box + R"(, "floorColors": ["red"]})", "floorColors[0]: expected a colour"},
        {"{" + shelf + "," + box + R"(, "sideSpeed": 0})", "sideSpeed: expected a number above 0"},
        {"{" + shelf + "," + box, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ShelfLevel level;
        std::string error;
        EXPECT_FALSE(Load(c.json, level, error));
        // The file name and the field are searched for as one string, so the field must follow the
        // name directly.
        EXPECT_NE(error.find("content/levels/Test.json: " + c.field), std::string::npos) << error;
    }
}

TEST_F(ShelfLevelFileTest, EveryAuthoredLevelLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "levels")) {
        if (entry.path().extension() != ".json") continue;
        ShelfLevel level;
        std::string error;
        // EXPECT and not ASSERT, so one bad level does not hide the errors of the levels after it.
        EXPECT_TRUE(LoadShelfLevel(entry.path().stem().string(), level, error)) << error;
        ++count;
    }
    // Without this, a folder with no level files would pass with nothing checked.
    EXPECT_GT(count, 0);
}
