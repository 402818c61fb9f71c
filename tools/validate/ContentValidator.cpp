/*
 * Validates a content folder and returns the problems as readable lines; an empty list means none
 * were found. It loads the catalogue and the build list, then reads each scene's level file with
 * the game's own loader and checks that its boxes have enough products and can fill the shelves
 * whatever categories they turn out to hold. On request it also builds the scenes and checks their
 * panels and sounds. A problem is added to one shared list instead of being thrown, so a single
 * run can report several.
 */
#include "tools/validate/ContentValidator.h"

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <unistd.h>

#include "game/scenes/BuildList.h"
#include "game/scenes/JsonContent.h"
#include "game/scenes/ShelfLevelFile.h"
#include "game/services/BaseAudioManager.h"
#include "game/shelf/ProductCatalog.h"
#include "game/ui/PanelBase.h"
#include "platform/audio/GameSounds.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "tools/validate/ShelfFill.h"

namespace {
using Json = nlohmann::json;

// One entry of the build list. A missing name or kind is kept as an empty string.
struct SceneEntry {
    std::string name, kind;
};

// A box as the checks need it: its grid size, how many items it holds and its product. An empty
// product means that one is chosen at random during play.
struct LevelBox {
    int gridX = 1, gridY = 1, gridZ = 1, amount = 1;
    std::string product;
};

struct LevelFile {
    std::vector<FillShelf> shelves;
    std::vector<LevelBox> boxes;
};

// Serves both as a map key and as text in messages. It includes all three sizes, so two keys are
// equal only when x, y and z all agree: 2, 1, 3 gives "2x3 (y 1)".
std::string Footprint(int x, int y, int z) {
    return std::to_string(x) + "x" + std::to_string(z) + " (y " + std::to_string(y) + ")";
}

// What the fill check needs of a level, from the game's own reading of the level file.
LevelFile FillPlanOf(const ShelfLevel& level) {
    LevelFile out;
    for (const ShelfPlan& plan : level.shelves) {
        FillShelf shelf;
        shelf.type = plan.type;
        shelf.sizeX = plan.sizeX;
        shelf.sizeZ = plan.sizeZ;
        out.shelves.push_back(shelf);
    }
    for (const BoxPlan& plan : level.boxes) {
        LevelBox box;
        box.gridX = plan.gridSpace.x;
        box.gridY = plan.gridSpace.y;
        box.gridZ = plan.gridSpace.z;
        box.amount = plan.amount;
        box.product = plan.product;
        out.boxes.push_back(box);
    }
    return out;
}

// Sizes must agree axis by axis, with no turning: a 1 x 2 product does not match a 2 x 1 box.
bool Matches(const ProductRecord& p, const LevelBox& b) {
    return p.gridX == b.gridX && p.gridY == b.gridY && p.gridZ == b.gridZ;
}

// Runs two checks on one level: whether the default set has enough products for the random boxes,
// and whether the shelves can be filled for every combination of categories. The second stops at
// its first failure, so it adds at most one problem per level.
void CheckLevel(const std::string& level, const LevelFile& file, const CatalogContent& catalog,
                std::vector<std::string>& problems) {
    auto problem = [&](const std::string& what) { problems.push_back(level + ": " + what); };

    // The boxes' possible shape categories: an assigned product's own, else any product of the
    // footprint, since unlocks can bring every listed product into the pool.
    std::vector<std::vector<ItemType>> choices;
    std::vector<std::array<int, 3>> footprints;
    std::map<std::string, int> randomBoxes; // footprint -> boxes chosen at random
    bool ok = true;
    for (size_t i = 0; i < file.boxes.size(); ++i) {
        const LevelBox& b = file.boxes[i];
        const std::string where = "boxes[" + std::to_string(i) + "]";
        // A set, so that many products of one category count as a single choice and do not
        // multiply the combinations.
        std::set<ItemType> types;
        std::array<int, 3> fp{b.gridX, b.gridY, b.gridZ};
        if (!b.product.empty()) {
            const ProductRecord* p = catalog.Find(b.product);
            if (!p) {
                problem(where + ": product \"" + b.product + "\" is not in the catalogue");
                ok = false;
                continue;
            }
            types.insert(p->type);
            // An assigned product brings its own size, which replaces the one written on the box.
            fp = {p->gridX, p->gridY, p->gridZ};
        } else {
            ++randomBoxes[Footprint(b.gridX, b.gridY, b.gridZ)];
            for (const ProductRecord& p : catalog.products)
                if (Matches(p, b)) types.insert(p.type);
        }
        // Both lists grow together, so index i means the same box in choices, footprints and
        // file.boxes.
        choices.emplace_back(types.begin(), types.end());
        footprints.push_back(fp);
    }

    // The first run has only the default set, and the row never gives two boxes one random product.
    for (const auto& [footprint, boxes] : randomBoxes) {
        int distinct = 0;
        for (const std::string& n : catalog.defaultList)
            if (const ProductRecord* p = catalog.Find(n);
                p && Footprint(p->gridX, p->gridY, p->gridZ) == footprint)
                ++distinct;
        // For example, three random boxes of one footprint with only two such products in the
        // default set are reported.
        if (distinct < boxes)
            problem(std::to_string(boxes) + " boxes choose products of footprint " + footprint +
                    " at random, but the default set has only " + std::to_string(distinct) +
                    " such products");
    }
    // An unknown product skipped its box above, so the lists are now shorter than file.boxes and
    // the amounts would be read from the wrong box.
    if (!ok) return;

    // Every combination of the boxes' shape categories must leave the level fillable.
    long combinations = 1;
    // Boxes with 2, 1 and 3 categories give 6 combinations. A box with none counts as 1, or it
    // would turn the product into zero and skip the check entirely.
    for (const auto& c : choices)
        combinations *= std::max<long>(1, static_cast<long>(c.size()));
    // The limit bounds the number of fill searches. Twelve boxes with two categories each make
    // exactly 4096 and are still checked; a thirteenth makes 8192 and is reported.
    if (combinations > 4096) {
        problem("too many combinations of shape categories among the boxes to check (" +
                std::to_string(combinations) + ")");
        return;
    }
    // One chosen category per box, stepped like the digits of a counter, starting from the first
    // category of each.
    std::vector<size_t> pick(choices.size(), 0);
    for (long n = 0; n < combinations; ++n) {
        std::vector<FillBox> boxes;
        std::string described;
        for (size_t i = 0; i < choices.size(); ++i) {
            // No catalogue product matches this box. The default-set check has already reported
            // it, since it found none either.
            if (choices[i].empty()) continue;
            const ItemType t = choices[i][pick[i]];
            // Only x and z go to the fill search; y matters just for matching products.
            boxes.push_back({footprints[i][0], footprints[i][2], t, file.boxes[i].amount});
            described += (described.empty() ? "" : ", ") + std::to_string(file.boxes[i].amount) + " x " +
                         std::string(ItemTypeName(t)) + " " + std::to_string(footprints[i][0]) + "x" +
                         std::to_string(footprints[i][2]);
        }
        const FillResult r = CanFill(file.shelves, boxes);
        if (r == FillResult::NotFillable) {
            problem("cannot be filled completely when its boxes hold " + described);
            return;
        }
        // Kept apart from NotFillable because nothing was proved either way: the search ended
        // without an answer.
        if (r == FillResult::GaveUp) {
            problem("the fill search gave up on boxes holding " + described + "; make the level smaller");
            return;
        }
        // Moves to the next combination: the first digit that can still rise ends the loop, and
        // the ones before it return to zero. With sizes 2 and 3 the picks run (0,0), (1,0), (0,1),
        // (1,1), (0,2), (1,2). A box with a single category just passes the carry on.
        for (size_t i = 0; i < pick.size(); ++i) {
            if (choices[i].size() > 1 && ++pick[i] < choices[i].size()) break;
            pick[i] = 0;
        }
    }
}

// Loads the scenes of the build list one after another, starting at index 1, and looks in the live
// world for the panels and the audio manager. It uses the process-wide world, scene manager and
// preferences, so it must put them back before it returns.
void CheckScenes(std::vector<std::string>& problems) {
    std::vector<SceneInfo> scenes;
    std::string error;
    if (!LoadBuildList(scenes, error)) {
        problems.push_back(error);
        return;
    }
    // The process id keeps two runs at the same time apart. Anything an earlier process with that
    // id left behind is removed first.
    const auto prefsFolder =
        std::filesystem::temp_directory_path() / ("cornershop-validate-" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefsFolder);
    {
        PrefStore store(prefsFolder / "prefs.json");
        // Preferences used while scenes load go to this temporary store and not to the player's
        // own file.
        PlayerPrefs::Use(&store);
        SceneManager::SetBuildList(scenes);
        std::set<std::string> recipes;
        for (const SoundRecipe& r : GameSoundRecipes())
            recipes.insert(std::string(r.name));
        for (int i = 1; i < static_cast<int>(scenes.size()); ++i) {
            SceneManager::LoadSceneNow(i);
            const std::string level = scenes[static_cast<size_t>(i)].name;
            std::map<int, int> panels;
            for (PanelBase* p : World::Current().FindObjectsOfType<PanelBase>())
                ++panels[static_cast<int>(p->panelId)];
            // Looking up an id that was not found creates a zero, so a missing panel is reported
            // as "0 times" and a doubled one as "2 times".
            for (int id = 0; id < CanvasIdCount; ++id)
                if (panels[id] != 1)
                    problems.push_back(level + ": panel " +
                                       std::string(CanvasIdName(static_cast<CanvasId>(id))) + " exists " +
                                       std::to_string(panels[id]) + " times, expected once");
            BaseAudioManager* audio = World::Current().FindObjectOfType<BaseAudioManager>();
            if (!audio) {
                problems.push_back(level + ": no audio manager");
                // Without a manager there is no list to compare with, so the sound checks are
                // skipped for this scene.
                continue;
            }
            // A played sound needs an entry in the manager's list and a recipe for its clip. The
            // recipe is only looked for once the entry is found, so a name gives at most one
            // problem per scene.
            for (const std::string& name : PlayedSoundNames()) {
                bool listed = false;
                for (const Sound& s : audio->sounds)
                    listed = listed || s.name == name;
                if (!listed)
                    problems.push_back(level + ": the sound \"" + name +
                                       "\" is not in the audio manager's list");
                else if (!recipes.count(name))
                    problems.push_back(level + ": the sound \"" + name + "\" has no clip recipe");
            }
        }
        // The order matters: the world goes while the store is still in place, then the
        // preferences let go of the store before the block ends and destroys it. The folder is
        // removed last, once nothing holds it.
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        PlayerPrefs::Use(nullptr);
    }
    std::filesystem::remove_all(prefsFolder);
}
} // namespace

const std::vector<std::string>& PlayedSoundNames() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names{"FinishLevel", "OpenShelf", "CloseShelf", "Blob2",
                                                "BlobReverse", "Coin",      "WinLong",    "Star_1",
                                                "Star_2",      "Sweep"};
    return names;
}

std::vector<std::string> ValidateContent(const std::filesystem::path& contentFolder,
                                         const ValidationOptions& options) {
    std::vector<std::string> problems;
    // The game's own loaders read the content folder from the environment.
    ::setenv("CORNERSHOP_CONTENT", contentFolder.c_str(), 1);

    CatalogContent catalog;
    std::string error;
    // A broken catalogue does not end the run: level files are still read and their errors
    // reported, but the checks that compare them with products are skipped.
    const bool catalogOk = LoadProductCatalog(contentFolder / "catalog.json", catalog, error);
    if (!catalogOk) problems.push_back(error);

    Json buildList;
    try {
        buildList = ContentNode::ReadFile(contentFolder / "build_list.json", "content/build_list.json");
    } catch (const ContentError& e) {
        problems.push_back(e.what());
        // No scene names are known without the build list, so nothing further can be checked.
        return problems;
    }
    std::vector<SceneEntry> scenes;
    if (buildList.is_object() && buildList.contains("scenes") && buildList["scenes"].is_array())
        for (const Json& s : buildList["scenes"])
            if (s.is_object()) scenes.push_back({s.value("name", ""), s.value("kind", "")});

    for (const SceneEntry& s : scenes) {
        const std::filesystem::path file = contentFolder / "levels" / (s.name + ".json");
        const bool isShelf = s.kind == "shelf";
        // A shelf scene must have a level file, so a missing one goes on to the loader. Scenes of
        // other kinds are checked only when a file exists.
        if (!isShelf && !std::filesystem::exists(file)) continue;
        const std::string shown = s.name + " (content/levels/" + s.name + ".json)";
        ShelfLevel level;
        if (!LoadShelfLevelFile(file, "content/levels/" + s.name + ".json", level, error)) {
            problems.push_back(s.name + ": " + error);
            continue;
        }
        if (catalogOk) CheckLevel(shown, FillPlanOf(level), catalog, problems);
    }

    // Comes after the file checks, so their problems are listed first.
    if (options.buildScenes) CheckScenes(problems);
    return problems;
}
