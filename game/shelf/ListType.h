#pragma once
// How a product was unlocked: Deactive bought in the shop, Prize from the prize meter, Daily from
// the daily reward card, STE from the timed event, LuckGame from the lucky cups.
#include <string_view>

enum class ListType {
    Deactive = 0,
    Prize = 1,
    Daily = 2,
    STE = 3,
    LuckGame = 4,
};

inline constexpr int ListTypeCount = 5;

// "Deactive", "Prize", ...; empty for a value that is not a list type.
std::string_view ListTypeName(ListType type);
