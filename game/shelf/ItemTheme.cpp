/*
 * Converts themes to names and back through one table indexed by the enum's value, so the table
 * must keep the enum's order.
 */
#include "game/shelf/ItemTheme.h"

#include <array>

namespace {
constexpr std::array<std::string_view, ItemThemeCount> Names{"Sweet", "Salty", "Drink", "Default"};
}

std::string_view ItemThemeName(ItemTheme theme) {
    const int i = static_cast<int>(theme);
    // The range check comes before the index, so a stray value such as 4 gives an empty view.
    return i >= 0 && i < ItemThemeCount ? Names[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<ItemTheme> ItemThemeFromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<ItemTheme>(i);
    return std::nullopt;
}
