// The fit test of a product against a shelf: the anchor search from the tapped cell towards lower
// x and z, the bounds test, the all-free footprint, and the partial list a failure leaves.
#include "ShelfFixture.h"

namespace {
// One row of the table: a shelf with some cells already taken, a product's footprint, the cell
// tapped, and what the fit test must answer and leave behind.
struct FitCase {
    const char* what;
    int sizeX, sizeZ;
    std::vector<Vector3Int> filled;
    Vector3Int gridSpace;
    bool sameType;
    Vector3Int tapped;
    bool fits;
    // Written by ascending x, then z, because the result is sorted that way before it is compared;
    // the order in which the search collects cells is not checked.
    std::vector<Vector3Int> cells; // the product's myNodes afterwards, in order
};

std::vector<Vector3Int> Positions(const Item& item) {
    std::vector<Vector3Int> out;
    for (auto& n : item.myNodes)
        out.push_back(n->nodePosition);
    return out;
}

// Turns cells into text so that a failure prints readable positions. Only x and z appear, as every
// cell in the table lies at y = 0.
std::string Show(const std::vector<Vector3Int>& cells) {
    std::string s;
    for (auto c : cells)
        s += "(" + std::to_string(c.x) + "," + std::to_string(c.z) + ")";
    return s;
}
} // namespace

TEST_F(ShelfTest, TheFitTestSearchesAnchorsAndTestsBoundsAndFreeCells) {
    // In the first case the tap is on x = 3 of a shelf 4 wide. A footprint of 2 anchored there
    // would need x = 4, so the anchor drops to 2 and covers 2 and 3. In the failing 3x1 case only
    // anchor 0 is within bounds; cell 1 is taken, and the list keeps 0 and 2 although the answer
    // is no.
    const std::vector<FitCase> cases = {
        {"2x1 at the right end moves its anchor left",
         4,
         1,
         {},
         {2, 1, 1},
         true,
         {3, 0, 0},
         true,
         {{2, 0, 0}, {3, 0, 0}}},
        {"a footprint beside the tapped cell when none holding it fits",
         4,
         2,
         {{2, 0, 1}},
         {2, 1, 1},
         true,
         {3, 0, 1},
         true,
         {{2, 0, 0}, {3, 0, 0}}},
        {"1x1 lands on the tapped cell", 3, 2, {}, {1, 1, 1}, true, {1, 0, 1}, true, {{1, 0, 1}}},
        {"2x2 in the far corner",
         3,
         2,
         {},
         {2, 1, 2},
         true,
         {2, 0, 1},
         true,
         {{1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 0, 1}}},
        {"a 1x1 on a taken cell reaches one step lower",
         3,
         1,
         {{1, 0, 0}},
         {1, 1, 1},
         true,
         {1, 0, 0},
         true,
         {{0, 0, 0}}},
        {"3x1 on a row with a taken cell keeps the free cells it found",
         3,
         1,
         {{1, 0, 0}},
         {3, 1, 1},
         true,
         {2, 0, 0},
         false,
         {{0, 0, 0}, {2, 0, 0}}},
        {"a failure keeps the last anchor's free cells",
         3,
         1,
         {{0, 0, 0}, {2, 0, 0}},
         {2, 1, 1},
         true,
         {1, 0, 0},
         false,
         {{1, 0, 0}}},
        {"another shape category never fits", 4, 2, {}, {1, 1, 1}, false, {0, 0, 0}, false, {}},
        {"a footprint wider than the shelf", 2, 2, {}, {3, 1, 1}, true, {1, 0, 0}, false, {}},
        {"a negative footprint", 3, 1, {}, {-1, 1, 1}, true, {0, 0, 0}, false, {}},
    };
    int index = 0;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A successful fit fills cells, so each case gets a new world and shelf.
        ResetWorld();
        ShelfPlan plan{ShelfLayout::Grid, c.sizeX, c.sizeZ, ItemType::Default};
        NodeManager& shelf = BuildShelf(plan, index++, {}, {}, nullptr);
        for (auto f : c.filled)
            shelf.GetNode(f)->SetIsFilled(true);
        // The footprint and type are changed on a copy, so the product it was made from keeps its
        // own. The 1x1x1 size given here plays no part in the case, as the footprint is
        // overwritten next.
        GameObject* copy = Instantiate(Product("Fit", {1, 1, 1}));
        Item& item = *copy->GetComponent<Item>();
        item.gridSpace = c.gridSpace;
        item.ItemType = c.sameType ? ItemType::Default : ItemType::Triangle;

        EXPECT_EQ(item.LookNodesCanFit(*shelf.GetNode(c.tapped), shelf), c.fits);
        std::vector<Vector3Int> got = Positions(item);
        std::sort(got.begin(), got.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
        EXPECT_EQ(Show(got), Show(c.cells));
        // Exactly the taken cells and, on success, the footprint are filled.
        int filled = 0;
        for (int x = 0; x < c.sizeX; ++x)
            for (int z = 0; z < c.sizeZ; ++z)
                filled += shelf.GetNode({x, 0, z})->isFilled ? 1 : 0;
        // For 2x1 on an empty shelf this is 0 + 2. For the failing 3x1 it is 1 + 0: the two cells
        // kept in the list must not be marked as filled.
        EXPECT_EQ(filled, static_cast<int>(c.filled.size() + (c.fits ? c.cells.size() : 0u)));
    }
}
