/*
 * Converts between camera keys and their names through one table indexed by the key's numeric
 * value.
 */
#include "game/services/CameraKey.h"

namespace {
// Entry i must name the enumerator whose value is i: Camera1 has value 2 and stands third. A key
// added to the enum needs its name at the matching index.
constexpr const char* kNames[] = {"DontChange", "Default",       "Camera1",      "Camera2",
                                  "Camera3",    "Camera4",       "Camera5",      "Camera6",
                                  "Camera7",    "CameraUpgrade", "CameraMarket", "LuckMiniGame"};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
} // namespace

const char* CameraKeyName(CameraKey key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kCount ? kNames[i] : "";
}

CameraKey CameraKeyFromName(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) return static_cast<CameraKey>(i);
    return CameraKey::DontChange;
}
