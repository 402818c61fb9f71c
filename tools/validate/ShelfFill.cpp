#include "tools/validate/ShelfFill.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {
struct Piece {
    int gridX, gridZ;
    ItemType type;
    int left;
};

struct Search {
    std::vector<FillShelf> shelves;
    std::vector<std::vector<char>> filled; // per shelf, x * sizeZ + z
    std::vector<Piece> pieces;
    long budget;

    bool Free(size_t s, int x, int z) const {
        return !filled[s][static_cast<size_t>(x * shelves[s].sizeZ + z)];
    }
    void Mark(size_t s, const Piece& p, int x0, int z0, char v) {
        for (int x = x0; x < x0 + p.gridX; ++x)
            for (int z = z0; z < z0 + p.gridZ; ++z)
                filled[s][static_cast<size_t>(x * shelves[s].sizeZ + z)] = v;
    }
    bool Fits(size_t s, const Piece& p, int x0, int z0) const {
        if (x0 + p.gridX > shelves[s].sizeX || z0 + p.gridZ > shelves[s].sizeZ) return false;
        for (int x = x0; x < x0 + p.gridX; ++x)
            for (int z = z0; z < z0 + p.gridZ; ++z)
                if (!Free(s, x, z)) return false;
        return true;
    }
    // The first free cell, in shelf order, then x, then z: a piece covering it must be anchored on it.
    bool FirstFree(size_t& s, int& x, int& z) const {
        for (s = 0; s < shelves.size(); ++s)
            for (x = 0; x < shelves[s].sizeX; ++x)
                for (z = 0; z < shelves[s].sizeZ; ++z)
                    if (Free(s, x, z)) return true;
        return false;
    }
    // Enough product area left of each category for the free cells of that category.
    bool AreaSuffices() const {
        std::map<ItemType, long> need, have;
        for (size_t s = 0; s < shelves.size(); ++s)
            for (char f : filled[s])
                if (!f) ++need[shelves[s].type];
        for (const Piece& p : pieces)
            have[p.type] += static_cast<long>(p.left) * p.gridX * p.gridZ;
        for (auto [type, n] : need)
            if (have[type] < n) return false;
        return true;
    }
    int Run() { // 1 filled, 0 impossible, -1 out of budget
        if (--budget < 0) return -1;
        size_t s;
        int x, z;
        if (!FirstFree(s, x, z)) return 1;
        if (!AreaSuffices()) return 0;
        for (Piece& p : pieces) {
            if (p.left == 0 || p.type != shelves[s].type || !Fits(s, p, x, z)) continue;
            --p.left;
            Mark(s, p, x, z, 1);
            const int r = Run();
            Mark(s, p, x, z, 0);
            ++p.left;
            if (r != 0) return r;
        }
        return 0;
    }
};
} // namespace

FillResult CanFill(const std::vector<FillShelf>& shelves, const std::vector<FillBox>& boxes, long budget) {
    Search search;
    search.shelves = shelves;
    search.budget = budget;
    for (const FillShelf& s : shelves)
        search.filled.emplace_back(static_cast<size_t>(s.sizeX * s.sizeZ), 0);
    // Copies of one shape and footprint are interchangeable, whichever box they come from.
    std::map<std::tuple<int, int, int>, int> merged;
    for (const FillBox& b : boxes)
        merged[{static_cast<int>(b.type), b.gridX, b.gridZ}] += b.amount;
    // Larger pieces first: dead ends show sooner.
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
        auto [type, gx, gz] = it->first;
        search.pieces.push_back({gx, gz, static_cast<ItemType>(type), it->second});
    }
    std::stable_sort(search.pieces.begin(), search.pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.gridX * a.gridZ > b.gridX * b.gridZ; });
    const int r = search.Run();
    return r == 1 ? FillResult::Fillable : (r == 0 ? FillResult::NotFillable : FillResult::GaveUp);
}
