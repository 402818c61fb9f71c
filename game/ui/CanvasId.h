#pragma once
// The ids of the screen panels. Each level scene holds exactly one panel per id it opens; the
// values are stable (scripts and tween ids use them).
#include <optional>
#include <string_view>

enum class CanvasId {
    Start = 0,
    InGame = 1,
    Skin = 2,
    Settings = 3,
    Win = 4,
    Lose = 5,
    Const = 6, // the always-present overlay with the coin counter
    ThrowGame = 7,
    MatchMaking = 8,
    StartGame = 9,
    Tutorial = 10,
    ItemShop = 11,
    DailyReward = 12,
    CoffeeShop = 13,
    NewItemPanel = 14,
    ThemedDrawerPanel = 15,
    ShortTimeEventPanel = 16,
    MarketShopPanel = 17,
    LuckMiniGamePanel = 18,
    CustomerPanel = 19,
    RateUsPanel = 20,
};

inline constexpr int CanvasIdCount = 21;

// "Start", "InGame", ...; empty for a value that is not an id.
std::string_view CanvasIdName(CanvasId id);
// The id with exactly this name (case-sensitive), or nullopt.
std::optional<CanvasId> CanvasIdFromName(std::string_view name);
