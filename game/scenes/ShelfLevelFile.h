#pragma once
// The authored description of one shelf level (content/levels/<scene name>.json): its shelves in
// scene order, its row of boxes, the flags of its shelf setup and the values the level leaves to
// designers. Loading checks the file and reports the file, the field and what was expected.
//
//   {
//     "shelves": [ {"layout": "grid", "size": [3, 2], "type": "Default"},
//                  {"layout": "circular", "cells": 6, "type": "S_Cups"},
//                  {"layout": "upwards", "cells": 4, "type": "Default"} ],
//     "boxes": [ {"gridSpace": [1, 1, 1], "amount": 3},
//                {"gridSpace": [2, 1, 1], "amount": 2, "product": "ColaCan"} ],
//     "themedDrawer": false, "coffeeLevel": false,   (optional, false)
//     "tutorial": false,      the first level's tutorial and the box-row hints (optional, false)
//     "sideSpeed": 8,         world units the row moves per screen width dragged (optional)
//     "praise": ["Great!"],   the combo praise words (optional)
//     "wrongItemSeconds": 0.6 how often the red ghost may show, seconds (optional)
//     "floorColors": ["#F3E3C8"]  the floor's colour, chosen by level number (optional)
//   }
//
// A hand-placed shelf ("circular" round a table, "upwards" as a tower) has `cells` cells in a row
// of the grid (one cell deep), so only footprints one cell deep (z 1) fit it, running along the row.
#include <filesystem>
#include <string>
#include <vector>

#include "game/shelf/ItemType.h"
#include "platform/core/Math.h"
#include "platform/core/Vector3Int.h"

enum class ShelfLayout { Grid, Circular, Upwards };

struct ShelfPlan {
    ShelfLayout layout = ShelfLayout::Grid;
    int sizeX = 1, sizeZ = 1; // a hand-placed shelf: cells x 1
    ItemType type = ItemType::Default;
};

struct BoxPlan {
    Vector3Int gridSpace{1, 1, 1}; // the footprint its product must have
    int amount = 1;
    std::string product{}; // a catalogue product's name, or empty: the row chooses
};

struct ShelfLevel {
    std::vector<ShelfPlan> shelves;
    std::vector<BoxPlan> boxes;
    bool themedDrawer = false;
    bool coffeeLevel = false;
    bool tutorial = false;
    float sideSpeed = 8;
    std::vector<std::string> praise;
    float wrongItemSeconds = 0.6f;
    std::vector<Color> floorColors;

    int CellCount() const;
};

// The words "grid", "circular", "upwards".
const char* ShelfLayoutName(ShelfLayout layout);

// Limits of what a level may ask for.
namespace ShelfLevelLimits {
inline constexpr int MaxShelves = 4;
inline constexpr int MaxGridX = 5, MaxGridZ = 3;
inline constexpr int MinCells = 2, MaxCells = 6;
inline constexpr int MaxBoxes = 8;
inline constexpr int MaxFootprint = 3;
inline constexpr int MaxAmount = 12;
} // namespace ShelfLevelLimits

// Reads `file`; `shownName` is how messages name it. False with `error` set on bad content.
bool LoadShelfLevelFile(const std::filesystem::path& file, const std::string& shownName, ShelfLevel& out,
                        std::string& error);
// content/levels/<sceneName>.json of the content folder.
bool LoadShelfLevel(const std::string& sceneName, ShelfLevel& out, std::string& error);
