/*
 * Converts between panel ids and their names through one table in which a name's position is the
 * id's value, so both directions agree as long as the table keeps the order of the enumeration.
 */
#include "game/ui/CanvasId.h"

#include <array>

namespace {
// Entry n names the id of value n, such as "Lose" at 5. A table with too few names would still
// compile and end in empty ones.
constexpr std::array<std::string_view, CanvasIdCount> Names = {
    "Start",
    "InGame",
    "Skin",
    "Settings",
    "Win",
    "Lose",
    "Const",
    "ThrowGame",
    "MatchMaking",
    "StartGame",
    "Tutorial",
    "ItemShop",
    "DailyReward",
    "CoffeeShop",
    "NewItemPanel",
    "ThemedDrawerPanel",
    "ShortTimeEventPanel",
    "MarketShopPanel",
    "LuckMiniGamePanel",
    "CustomerPanel",
    "RateUsPanel",
};
} // namespace

std::string_view CanvasIdName(CanvasId id) {
    const int i = static_cast<int>(id);
    return i >= 0 && i < CanvasIdCount ? Names[static_cast<size_t>(i)] : std::string_view();
}

std::optional<CanvasId> CanvasIdFromName(std::string_view name) {
    for (int i = 0; i < CanvasIdCount; ++i)
        if (Names[static_cast<size_t>(i)] == name) return static_cast<CanvasId>(i);
    return std::nullopt;
}
