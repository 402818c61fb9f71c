#pragma once
// How a panel appears or goes away (see PanelBase::PlayAnimation). Values are stable: authored
// layouts store them as numbers.
#include <optional>
#include <string_view>

enum class AnimationType {
    None = 0,
    FadeIn = 1,
    FadeOut = 2,
    SlideInLeft = 3,
    SlideOutLeft = 4,
    SlideInRight = 5,
    SlideOutRight = 6,
    SlideInUp = 7,
    SlideOutUp = 8,
    SlideInDown = 9,
    SlideOutDown = 10,
    ScaleUp = 11,
    ScaleDown = 12,
};

inline constexpr int AnimationTypeCount = 13;

// "None", "FadeIn", ...; empty for a value outside 0..12.
std::string_view AnimationTypeName(AnimationType type);
// The type with exactly this name (case-sensitive), or nullopt.
std::optional<AnimationType> AnimationTypeFromName(std::string_view name);
