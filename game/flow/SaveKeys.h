#pragma once
// Every fixed key of the saved progress, declared once with its type and default. Every reader and
// writer goes through these; products and shop entries add one int flag each, named after them,
// which must not collide with any name here (the content validator checks).
#include <array>
#include <string_view>

struct IntSaveKey {
    const char* name;
    int def;      // the value a getter stores when the key is missing
    bool created; // whether the default is stored on first read (else "missing" has its own meaning)
};
struct FloatSaveKey {
    const char* name;
    float def;
};
struct StringSaveKey {
    const char* name; // missing means "none"; never created with a default
};

namespace SaveKeys {
inline constexpr IntSaveKey Level{"PLevel", 1, true};
inline constexpr IntSaveKey Coin{"PCoin", 50, true};
inline constexpr FloatSaveKey PrizePercentage{"PPrizePercentage", 0.0f};
inline constexpr IntSaveKey PrizeItemIndex{"PPrizeItemIndex", 0, true};
inline constexpr IntSaveKey RewardLastClaimed{"P_Reward_LastClaimed", 0, false};
inline constexpr StringSaveKey RewardLastClaimDate{"P_Reward_LastClaimDate"};
inline constexpr IntSaveKey SteLastClaimed{"P_STE_LastClaimed", 0, true};
inline constexpr StringSaveKey SteLastClaimDate{"P_STE_LastClaimDate"};
inline constexpr StringSaveKey SelectedShelf{"P_Selected_Shelf"};
inline constexpr IntSaveKey UpgradeBar{"P_Upgrade_Bar", -1, true};
inline constexpr IntSaveKey UpgradeAccessory{"P_Upgrade_Accessory", -1, true};
inline constexpr IntSaveKey UpgradeEnvironment{"P_Upgrade_Environment", -1, true};
inline constexpr IntSaveKey UpgradeTutorial{"P_Upgrade_Tutorial", 1, false};
// 1 means sound on: the name says the opposite, and stored files rely on it.
inline constexpr IntSaveKey Muted{"Muted", 1, true};
inline constexpr IntSaveKey Vibration{"Vibration", 1, true};
inline constexpr IntSaveKey DailyRewardOpened{"isDailyRewardOpened", 1, false};
inline constexpr IntSaveKey StandartFinished{"isStandartFinished", 0, true};
inline constexpr IntSaveKey JarFinished{"isJarFinished", 0, true};
inline constexpr IntSaveKey SandwichFinished{"isSandwichFinished", 0, true};

inline constexpr std::array<std::string_view, 19> AllNames{Level.name,
                                                           Coin.name,
                                                           PrizePercentage.name,
                                                           PrizeItemIndex.name,
                                                           RewardLastClaimed.name,
                                                           RewardLastClaimDate.name,
                                                           SteLastClaimed.name,
                                                           SteLastClaimDate.name,
                                                           SelectedShelf.name,
                                                           UpgradeBar.name,
                                                           UpgradeAccessory.name,
                                                           UpgradeEnvironment.name,
                                                           UpgradeTutorial.name,
                                                           Muted.name,
                                                           Vibration.name,
                                                           DailyRewardOpened.name,
                                                           StandartFinished.name,
                                                           JarFinished.name,
                                                           SandwichFinished.name};

inline bool IsFixedKey(std::string_view name) {
    for (auto k : AllNames)
        if (k == name) return true;
    return false;
}
} // namespace SaveKeys

// Reads an int key, storing its default first when the key is missing and the key says so.
int ReadKey(const IntSaveKey& key);
float ReadKey(const FloatSaveKey& key);
void WriteKey(const IntSaveKey& key, int value);
void WriteKey(const FloatSaveKey& key, float value);
