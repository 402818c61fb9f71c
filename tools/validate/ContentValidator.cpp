#include "tools/validate/ContentValidator.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/scenes/BuildList.h"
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

struct SceneEntry {
    std::string name, kind;
};

struct LevelBox {
    int gridX = 1, gridY = 1, gridZ = 1, amount = 1;
    std::string product;
};

struct LevelFile {
    std::vector<FillShelf> shelves;
    std::vector<LevelBox> boxes;
};

std::string Footprint(int x, int y, int z) {
    return std::to_string(x) + "x" + std::to_string(z) + " (y " + std::to_string(y) + ")";
}

bool ReadJson(const std::filesystem::path& file, Json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return true;
}

int IntAt(const Json& j, size_t i) {
    return j.is_array() && i < j.size() && j[i].is_number_integer() ? j[i].get<int>() : -1;
}

// The level's shelves and boxes, as the shelf level file describes them; false with `error` naming
// the field on anything the fill check cannot read.
bool ReadLevel(const Json& doc, LevelFile& out, std::string& error) {
    if (!doc.is_object() || !doc.contains("shelves") || !doc["shelves"].is_array() ||
        !doc.contains("boxes") || !doc["boxes"].is_array()) {
        error = "expected an object with the lists \"shelves\" and \"boxes\"";
        return false;
    }
    for (size_t i = 0; i < doc["shelves"].size(); ++i) {
        const Json& s = doc["shelves"][i];
        const std::string where = "shelves[" + std::to_string(i) + "]";
        FillShelf shelf;
        const std::string layout = s.value("layout", "grid");
        const auto type = ItemTypeFromName(s.value("type", "Default"));
        if (!type) {
            error = where + ".type: expected a product shape category";
            return false;
        }
        shelf.type = *type;
        if (layout == "grid") {
            shelf.sizeX = IntAt(s.value("size", Json()), 0);
            shelf.sizeZ = IntAt(s.value("size", Json()), 1);
        } else if (layout == "circular" || layout == "upwards") {
            shelf.sizeX = s.value("cells", -1);
            shelf.sizeZ = 1;
        } else {
            error = where + ".layout: expected \"grid\", \"circular\" or \"upwards\"";
            return false;
        }
        if (shelf.sizeX < 1 || shelf.sizeZ < 1) {
            error = where + ": expected a size of at least one cell";
            return false;
        }
        out.shelves.push_back(shelf);
    }
    for (size_t i = 0; i < doc["boxes"].size(); ++i) {
        const Json& b = doc["boxes"][i];
        LevelBox box;
        const Json g = b.value("gridSpace", Json());
        box.gridX = IntAt(g, 0);
        box.gridY = IntAt(g, 1);
        box.gridZ = IntAt(g, 2);
        box.amount = b.value("amount", 1);
        box.product = b.value("product", "");
        if (box.gridX < 1 || box.gridY < 1 || box.gridZ < 1 || box.amount < 1) {
            error = "boxes[" + std::to_string(i) +
                    "]: expected a gridSpace [x, y, z] of whole cells and an amount";
            return false;
        }
        out.boxes.push_back(box);
    }
    return true;
}

bool Matches(const ProductRecord& p, const LevelBox& b) {
    return p.gridX == b.gridX && p.gridY == b.gridY && p.gridZ == b.gridZ;
}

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
            fp = {p->gridX, p->gridY, p->gridZ};
        } else {
            ++randomBoxes[Footprint(b.gridX, b.gridY, b.gridZ)];
            for (const ProductRecord& p : catalog.products)
                if (Matches(p, b)) types.insert(p.type);
        }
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
        if (distinct < boxes)
            problem(std::to_string(boxes) + " boxes choose products of footprint " + footprint +
                    " at random, but the default set has only " + std::to_string(distinct) +
                    " such products");
    }
    if (!ok) return;

    // Every combination of the boxes' shape categories must leave the level fillable.
    long combinations = 1;
    for (const auto& c : choices)
        combinations *= std::max<long>(1, static_cast<long>(c.size()));
    if (combinations > 4096) {
        problem("too many combinations of shape categories among the boxes to check (" +
                std::to_string(combinations) + ")");
        return;
    }
    std::vector<size_t> pick(choices.size(), 0);
    for (long n = 0; n < combinations; ++n) {
        std::vector<FillBox> boxes;
        std::string described;
        for (size_t i = 0; i < choices.size(); ++i) {
            if (choices[i].empty()) continue;
            const ItemType t = choices[i][pick[i]];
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
        if (r == FillResult::GaveUp) {
            problem("the fill search gave up on boxes holding " + described + "; make the level smaller");
            return;
        }
        for (size_t i = 0; i < pick.size(); ++i) {
            if (choices[i].size() > 1 && ++pick[i] < choices[i].size()) break;
            pick[i] = 0;
        }
    }
}

void CheckScenes(std::vector<std::string>& problems) {
    std::vector<SceneInfo> scenes;
    std::string error;
    if (!LoadBuildList(scenes, error)) {
        problems.push_back(error);
        return;
    }
    const auto prefsFolder =
        std::filesystem::temp_directory_path() / ("cornershop-validate-" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefsFolder);
    {
        PrefStore store(prefsFolder / "prefs.json");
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
            for (int id = 0; id < CanvasIdCount; ++id)
                if (panels[id] != 1)
                    problems.push_back(level + ": panel " +
                                       std::string(CanvasIdName(static_cast<CanvasId>(id))) + " exists " +
                                       std::to_string(panels[id]) + " times, expected once");
            BaseAudioManager* audio = World::Current().FindObjectOfType<BaseAudioManager>();
            if (!audio) {
                problems.push_back(level + ": no audio manager");
                continue;
            }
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
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        PlayerPrefs::Use(nullptr);
    }
    std::filesystem::remove_all(prefsFolder);
}
} // namespace

const std::vector<std::string>& PlayedSoundNames() {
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
    const bool catalogOk = LoadProductCatalog(contentFolder / "catalog.json", catalog, error);
    if (!catalogOk) problems.push_back(error);

    Json buildList;
    if (!ReadJson(contentFolder / "build_list.json", buildList, error)) {
        problems.push_back("content/build_list.json: " + error);
        return problems;
    }
    std::vector<SceneEntry> scenes;
    if (buildList.is_object() && buildList.contains("scenes") && buildList["scenes"].is_array())
        for (const Json& s : buildList["scenes"])
            if (s.is_object()) scenes.push_back({s.value("name", ""), s.value("kind", "")});

    for (const SceneEntry& s : scenes) {
        const std::filesystem::path file = contentFolder / "levels" / (s.name + ".json");
        const bool isShelf = s.kind == "shelf";
        if (!isShelf && !std::filesystem::exists(file)) continue;
        const std::string shown = s.name + " (content/levels/" + s.name + ".json)";
        Json doc;
        LevelFile level;
        if (!ReadJson(file, doc, error) || !ReadLevel(doc, level, error)) {
            problems.push_back(shown + ": " + error);
            continue;
        }
        if (catalogOk) CheckLevel(shown, level, catalog, problems);
    }

    if (options.buildScenes) CheckScenes(problems);
    return problems;
}
