#pragma once
// The named slots of a scene's virtual cameras. Camera1 is the level's main view; DontChange means
// no camera and every camera operation ignores it.
#include <string_view>

enum class CameraKey {
    DontChange = 0,
    Default = 1,
    Camera1 = 2,
    Camera2 = 3,
    Camera3 = 4,
    Camera4 = 5,
    Camera5 = 6,
    Camera6 = 7,
    Camera7 = 8,
    CameraUpgrade = 9,
    CameraMarket = 10,
    LuckMiniGame = 11,
};

// "Camera1" for CameraKey::Camera1; "" for a value outside the list.
const char* CameraKeyName(CameraKey key);
// The key of that name; DontChange for an unknown name.
CameraKey CameraKeyFromName(std::string_view name);
