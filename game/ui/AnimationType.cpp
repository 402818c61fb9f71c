/*
 * Converts between animation types and their names through one table indexed by the enum's value.
 */
#include "game/ui/AnimationType.h"

#include <array>

namespace {
// The order must follow the enum: index 3 holds "SlideInLeft", the name of value 3. A reordered
// entry would break both conversions.
constexpr std::array<std::string_view, AnimationTypeCount> Names = {
    "None",      "FadeIn",     "FadeOut",     "SlideInLeft",  "SlideOutLeft", "SlideInRight", "SlideOutRight",
    "SlideInUp", "SlideOutUp", "SlideInDown", "SlideOutDown", "ScaleUp",      "ScaleDown",
};
} // namespace

std::string_view AnimationTypeName(AnimationType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < AnimationTypeCount ? Names[static_cast<size_t>(i)] : std::string_view();
}

std::optional<AnimationType> AnimationTypeFromName(std::string_view name) {
    for (int i = 0; i < AnimationTypeCount; ++i)
        if (Names[static_cast<size_t>(i)] == name) return static_cast<AnimationType>(i);
    return std::nullopt;
}
