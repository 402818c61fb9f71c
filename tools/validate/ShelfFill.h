#pragma once
// Whether a level's shelves can be filled completely from its boxes: an exact-cover search that
// places products (footprint gridX x gridZ, never turned) only on shelves whose cells accept their
// shape category, at most as many copies as the boxes hold, covering every cell once.
#include <vector>

#include "game/shelf/ItemType.h"

struct FillShelf {
    int sizeX = 1, sizeZ = 1;
    ItemType type = ItemType::Default;
};

struct FillBox {
    int gridX = 1, gridZ = 1;
    ItemType type = ItemType::Default;
    int amount = 1;
};

enum class FillResult { Fillable, NotFillable, GaveUp };

// `budget` bounds the search's steps; a search that runs out answers GaveUp.
FillResult CanFill(const std::vector<FillShelf>& shelves, const std::vector<FillBox>& boxes,
                   long budget = 2'000'000);
