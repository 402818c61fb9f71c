#pragma once
// The values a tween can drive and how they travel through the facility: every value is packed into
// four floats, so one tween slot and one pair of accessors serve every type.
#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/tween/InlineFunction.h"

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

// What a tween slot computes. The rotation, punch and shake kinds drive a Vector3 or a Quaternion
// through the same accessors as the plain kinds.
enum class TweenValueKind : uint8_t {
    Float,
    Int,
    Vector2,
    Vector3,
    Color,
    Quaternion,
    RotateEuler,    // Quaternion accessors; the end value holds Euler angles, reached the shortest way
    RotateLocalAdd, // Quaternion accessors; the end value holds Euler angles added about the local axes
    PunchVector,
    PunchRotation,
    ShakeVector,
    ShakeRotation,
};

// Accessors keep their captures inline (no heap): up to 32 bytes, e.g. a pointer to the target.
using TweenGetter = InlineFunction<void(Vector4&), 32>;
using TweenSetter = InlineFunction<void(const Vector4&), 32>;

namespace tween_detail {
template <TweenValue T> constexpr TweenValueKind KindOf() {
    if constexpr (std::same_as<T, float>)
        return TweenValueKind::Float;
    else if constexpr (std::same_as<T, int>)
        return TweenValueKind::Int;
    else if constexpr (std::same_as<T, Vector2>)
        return TweenValueKind::Vector2;
    else if constexpr (std::same_as<T, Vector3>)
        return TweenValueKind::Vector3;
    else if constexpr (std::same_as<T, Color>)
        return TweenValueKind::Color;
    else
        return TweenValueKind::Quaternion;
}

// An int travels as its bit pattern, so that every int is exact (a float holds ints only up to 2^24).
template <TweenValue T> Vector4 Pack(const T& v) {
    if constexpr (std::same_as<T, float>)
        return {v, 0, 0, 0};
    else if constexpr (std::same_as<T, int>)
        return {std::bit_cast<float>(v), 0, 0, 0};
    else if constexpr (std::same_as<T, Vector2>)
        return {v.x, v.y, 0, 0};
    else if constexpr (std::same_as<T, Vector3>)
        return {v.x, v.y, v.z, 0};
    else if constexpr (std::same_as<T, Color>)
        return {v.r, v.g, v.b, v.a};
    else
        return {v.x, v.y, v.z, v.w};
}

template <TweenValue T> T Unpack(const Vector4& v) {
    if constexpr (std::same_as<T, float>)
        return v.x;
    else if constexpr (std::same_as<T, int>)
        return std::bit_cast<int>(v.x);
    else if constexpr (std::same_as<T, Vector2>)
        return {v.x, v.y};
    else if constexpr (std::same_as<T, Vector3>)
        return {v.x, v.y, v.z};
    else if constexpr (std::same_as<T, Color>)
        return {v.x, v.y, v.z, v.w};
    else
        return Quaternion(v.w, v.x, v.y, v.z);
}

// Wraps a typed getter and setter into the packed accessors.
template <TweenValue T, class G> TweenGetter MakeGetter(G g) {
    return TweenGetter([g = std::move(g)](Vector4& out) mutable { out = Pack<T>(static_cast<T>(g())); });
}
template <TweenValue T, class S> TweenSetter MakeSetter(S s) {
    return TweenSetter([s = std::move(s)](const Vector4& v) mutable { s(Unpack<T>(v)); });
}
} // namespace tween_detail
