#pragma once
#include <string>

enum class LevelType { Default = 0, Bonus = 1 };

inline std::string LevelTypeName(LevelType t) {
    return t == LevelType::Bonus ? "Bonus" : "Default";
}

// Something of a level that starts when the player starts the level.
class ILevelCanStart {
public:
    virtual ~ILevelCanStart() = default;
    virtual void OnStart() = 0;
};
