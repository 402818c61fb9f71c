/*
 * Converts product types to names and back through one table whose positions are the enum's
 * values, so reordering either side alone would change what a name means.
 */
#include "game/shelf/ItemType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, ItemTypeCount> Names{"Default", "Triangle", "Sleeve", "S_Cups",
                                                            "M_Cups",  "B_Cups",   "Coffee"};
}

std::string_view ItemTypeName(ItemType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < ItemTypeCount ? Names[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    // The match is exact: "S_Cups" is found at position 3, while "s_cups" gives nullopt.
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<ItemType>(i);
    return std::nullopt;
}
