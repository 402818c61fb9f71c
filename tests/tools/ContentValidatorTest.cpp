/*
 * Writes a small content folder, runs ValidateContent over it and looks at the problems it
 * reports. SetUp supplies a build list with one starter scene and two shelf levels; a case then
 * adds the catalog and the level files, leaving out or spoiling what it wants reported. Failing
 * content is checked by fragments of the joined report, so wording around them can change, while
 * good content must give an empty report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/validate/ContentValidator.h"

namespace {
namespace fs = std::filesystem;

class ContentValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name make the folder unique, so cases run in parallel do
        // not overwrite each other's files.
        dir = fs::temp_directory_path() / ("cs-validate-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "levels");
        // The shelf scenes are what make the validator expect levels/Level1.json and
        // levels/Level2.json; the starter scene needs no level file.
        Write("build_list.json", R"({"scenes": [{"name": "Starter", "kind": "starter"},
                                                {"name": "Level1", "kind": "shelf"},
                                                {"name": "Level2", "kind": "shelf"}]})");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Opening truncates an existing file, so writing the same name again replaces it. The stream
    // closes at the end of the statement, before validation reads the file; the folder must
    // already exist.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // Two 1x1 cans and one 2x1 bag by default; a 1x1 wedge (another shape category) that unlocks
    // can bring into the 1x1 boxes.
    static std::string Catalog(const std::string& firstName = "ColaCan") {
        // The name goes into both the product entry and the default list, so changing it leaves no
        // dangling reference and the name itself is the one thing under test.
        return R"({"products": [
          {"name": ")" +
               firstName + R"(", "type": "Default", "theme": "Drink", "gridSpace": [1, 1, 1],
           "look": {"shape": "can", "body": "#FF0000", "accent": "#FFFFFF", "label": "COLA"}},
          {"name": "Soda", "type": "Default", "theme": "Drink", "gridSpace": [1, 1, 1],
           "look": {"shape": "can", "body": "#00FF00", "accent": "#FFFFFF", "label": "SODA"}},
          {"name": "Chips", "type": "Default", "theme": "Salty", "gridSpace": [2, 1, 1],
           "look": {"shape": "bag", "body": "#FFFF00", "accent": "#FF0000", "label": "CHIPS"}},
          {"name": "Wedge", "type": "Triangle", "theme": "Salty", "gridSpace": [1, 2, 1],
           "look": {"shape": "wedge", "body": "#FFD23F", "accent": "#F4A259"}}],
          "lists": {"default": [")" +
               firstName + R"(", "Soda", "Chips"], "gift": [], "daily": [],
                    "timedEvent": [], "locked": ["Wedge"]}})";
    }
    std::vector<std::string> Validate() {
        ValidationOptions o;
        // Keeps the check to the content files, without building scenes from them.
        o.buildScenes = false;
        return ValidateContent(dir, o);
    }
    // One problem per line, so a failed comparison prints the whole report and an empty string
    // means no problems.
    static std::string Joined(const std::vector<std::string>& v) {
        std::string s;
        for (const auto& p : v)
            s += p + "\n";
        return s;
    }

    fs::path dir;
};
} // namespace

TEST_F(ContentValidatorTest, GoodContentHasNoProblems) {
    Write("catalog.json", Catalog());
    // The 2 x 2 shelf has four cells; two 1x1 copies and one 2x1 copy cover 2 + 2 of them.
    Write("levels/Level1.json", R"({"shelves": [{"layout": "grid", "size": [2, 2], "type": "Default"}],
                                    "boxes": [{"gridSpace": [1, 1, 1], "amount": 2},
                                              {"gridSpace": [2, 1, 1], "amount": 1}]})");
    // Four circular cells take two assigned Sodas and two copies of one random product.
    Write("levels/Level2.json", R"({"shelves": [{"layout": "circular", "cells": 4, "type": "Default"}],
                                    "boxes": [{"gridSpace": [1, 1, 1], "amount": 2, "product": "Soda"},
                                              {"gridSpace": [1, 1, 1], "amount": 2}]})");
    EXPECT_EQ(Joined(Validate()), "");
}

TEST_F(ContentValidatorTest, NamesTheLevelAndTheProblem) {
    struct Case {
        const char* what;
        std::string level2;
        std::vector<std::string> mustMention;
    };
    // Each case spoils one thing. In the first, three random entries fill three cells, but ColaCan
    // and Soda are the only default 1x1 products, so distinct ones run out at 2. In the second, 3
    // x 2 = 6 cells get 5 copies. In the third, two copies would be enough for two cells, but
    // their category is Default and the shelf wants Triangle. The last has a layout the reader
    // rejects, and the report must still name the level and the field.
    const std::vector<Case> cases{
        {"more random boxes of a footprint than default products",
         R"({"shelves": [{"size": [3, 1], "type": "Default"}], "boxes": [{"gridSpace": [1, 1, 1], "amount": 1}, {"gridSpace": [1, 1, 1], "amount": 1},
                                                       {"gridSpace": [1, 1, 1], "amount": 1}]})",
         {"Level2", "3 boxes", "1x1 (y 1)", "only 2"}},
        {"too few copies to fill the shelves",
         R"({"shelves": [{"size": [3, 2], "type": "Default"}], "boxes": [{"gridSpace": [1, 1, 1], "amount": 5}]})",
         {"Level2", "cannot be filled", "5 x Default 1x1"}},
        {"shelf of another shape category than any box",
         R"({"shelves": [{"size": [2, 1], "type": "Triangle"}], "boxes": [{"gridSpace": [1, 1, 1], "amount": 2}]})",
         {"Level2", "cannot be filled"}},
        {"an assigned product that does not exist",
         R"({"shelves": [{"size": [1, 1], "type": "Default"}], "boxes": [{"gridSpace": [1, 1, 1], "amount": 1, "product": "Nope"}]})",
         {"Level2", "boxes[0]", "\"Nope\""}},
        {"a file the fill check cannot read",
         R"({"shelves": [{"layout": "spiral", "cells": 3, "type": "Default"}], "boxes": []})",
         {"Level2", "shelves[0].layout"}},
    };
    Write("catalog.json", Catalog());
    // Valid and unchanged through the loop, so the report must not mention Level1 in any round.
    Write(
        "levels/Level1.json",
        R"({"shelves": [{"size": [1, 1], "type": "Default"}], "boxes": [{"gridSpace": [1, 1, 1], "amount": 1}]})");
    for (const Case& c : cases) {
        // Replaces the previous round's file, so its problem cannot carry over into this report.
        Write("levels/Level2.json", c.level2);
        const std::string out = Joined(Validate());
        for (const std::string& m : c.mustMention)
            EXPECT_NE(out.find(m), std::string::npos) << c.what << ": missing \"" << m << "\" in\n" << out;
        EXPECT_EQ(out.find("Level1"), std::string::npos) << c.what << "\n" << out;
    }
}

TEST_F(ContentValidatorTest, AProductNamedLikeAFixedSaveKeyIsAProblem) {
    Write("catalog.json", Catalog("PCoin"));
    // No level files are written here, so the report holds other problems too; that is why
    // fragments are searched for instead of comparing the whole text.
    const std::string out = Joined(Validate());
    EXPECT_NE(out.find("content/catalog.json"), std::string::npos) << out;
    // Catalog puts the given name in the first product, hence index 0.
    EXPECT_NE(out.find("products[0].name"), std::string::npos) << out;
    EXPECT_NE(out.find("fixed save key"), std::string::npos) << out;
}

TEST_F(ContentValidatorTest, AShelfLevelWithoutItsFileIsAProblem) {
    Write("catalog.json", Catalog());
    Write(
        "levels/Level1.json",
        R"({"shelves": [{"size": [1, 1], "type": "Default"}], "boxes": [{"gridSpace": [1, 1, 1], "amount": 1}]})");
    const std::string out = Joined(Validate());
    // Level2 is in the build list but has no file. The report gives the path under content/, not
    // the temporary folder's real path.
    EXPECT_NE(out.find("Level2: content/levels/Level2.json: cannot be read"), std::string::npos) << out;
}
