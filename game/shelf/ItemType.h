#pragma once
// The shape category of a product and of the shelf cells that accept it. The values are stable:
// level files and the testers' field queries use them.
#include <optional>
#include <string_view>

enum class ItemType {
    Default = 0,
    Triangle = 1,
    Sleeve = 2,
    S_Cups = 3,
    M_Cups = 4,
    B_Cups = 5,
    Coffee = 6,
};

inline constexpr int ItemTypeCount = 7;

// "Default", "Triangle", ...; empty for a value that is not a type.
std::string_view ItemTypeName(ItemType type);
// The type with exactly this name (case-sensitive), or nullopt.
std::optional<ItemType> ItemTypeFromName(std::string_view name);
