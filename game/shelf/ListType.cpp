/*
 * Turns an unlock kind into its name through a table whose order has to follow the enum's values.
 */
#include "game/shelf/ListType.h"

#include <array>

std::string_view ListTypeName(ListType type) {
    static constexpr std::array<std::string_view, ListTypeCount> Names{"Deactive", "Prize", "Daily", "STE",
                                                                       "LuckGame"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < ListTypeCount ? Names[static_cast<size_t>(i)] : std::string_view{};
}
