#pragma once
// A product's theme. Default means no theme: such a product never counts for a themed shelf.
// The values are stable and index the shelf setup's per-theme captions, pictures and colours.
#include <optional>
#include <string_view>

enum class ItemTheme {
    Sweet = 0,
    Salty = 1,
    Drink = 2,
    Default = 3,
};

inline constexpr int ItemThemeCount = 4;

// "Sweet", "Salty", "Drink", "Default"; empty for a value that is not a theme.
std::string_view ItemThemeName(ItemTheme theme);
// The theme with exactly this name (case-sensitive), or nullopt.
std::optional<ItemTheme> ItemThemeFromName(std::string_view name);
