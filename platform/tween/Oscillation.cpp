/*
 * Computes punch and shake offsets at a fraction p of their duration. The time is cut into equal
 * swings, each easing from one turning point to the next; PunchPoint and ShakePoint give those
 * points, which are zero before the first swing and at the end of the last. Shake's randomness is
 * hashed from the seed, so no state is kept and p may be sampled in any order.
 */
#include "platform/tween/Oscillation.h"

#include <algorithm>
#include <cmath>

namespace {
// A smooth swing between two turning points: slow at both, as a spring is.
float Smooth(float s) {
    return (1.0f - std::cos(s * Mathf::PI)) * 0.5f;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float Hash01(uint64_t seed, uint64_t a, uint64_t b) {
    uint64_t z = seed ^ (a * 0xD1B54A32D192ED03ull) ^ (b * 0x8CB92BA72F3D8DD7ull);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

// With 5 swings and elasticity 1 the points are 1, -0.75, 0.5, -0.25 and 0.
float PunchPoint(int k, int swings, float elasticity) {
    if (k < 0 || k >= swings - 1) return 0;
    if (k == 0) return 1;
    float fade = static_cast<float>(swings - 1 - k) / static_cast<float>(swings - 1);
    return (k % 2 ? -1.0f : 1.0f) * elasticity * fade;
}

Vector3 ShakePoint(uint64_t seed, int k, int swings, const Vector3& strength, float randomness,
                   bool fadeOut) {
    if (k < 0 || k >= swings - 1) return Vector3(0);
    bool moving[3] = {strength.x != 0, strength.y != 0, strength.z != 0};
    int count = moving[0] + moving[1] + moving[2];
    if (count == 0) return Vector3(0);

    // The shake's main line: a random direction within the moving axes, the same for every swing.
    constexpr uint64_t BaseSalt = 0xFFFFFFFFull;
    Vector3 base(0);
    for (int a = 0; a < 3; ++a)
        if (moving[a]) base[a] = Hash01(seed, BaseSalt, static_cast<uint64_t>(a)) * 2 - 1;
    float len = glm::length(base);
    // Too short to normalise, so the first moving axis stands in.
    if (len < 1e-3f) {
        base = Vector3(0);
        base[moving[0] ? 0 : (moving[1] ? 1 : 2)] = 1;
    } else {
        base /= len;
    }

    // With a single moving axis this stays as it is, so randomness has no effect there.
    Vector3 dir = base;
    const uint64_t swing = static_cast<uint64_t>(k);
    // A randomness of 90 gives angles from -45 up to 45.
    float angle = (Hash01(seed, swing, 3) - 0.5f) * std::clamp(randomness, 0.0f, 180.0f);
    if (count == 2) {
        // Turning about the still axis keeps the swing in the plane of the moving ones.
        Vector3 axis(0);
        axis[!moving[0] ? 0 : (!moving[1] ? 1 : 2)] = 1;
        dir = AngleAxis(angle, axis) * base;
    } else if (count == 3) {
        Vector3 r(Hash01(seed, swing, 4) * 2 - 1, Hash01(seed, swing, 5) * 2 - 1,
                  Hash01(seed, swing, 6) * 2 - 1);
        // An axis perpendicular to base tilts it by the full angle; if r is nearly parallel to
        // base, a coordinate axis replaces r.
        Vector3 axis = glm::cross(base, r);
        if (glm::dot(axis, axis) < 1e-6f)
            axis = glm::cross(base, std::fabs(base.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
        dir = AngleAxis(angle, axis) * base;
    }
    if (k % 2) dir = -dir;
    float amplitude = fadeOut ? static_cast<float>(swings - 1 - k) / static_cast<float>(swings - 1) : 1.0f;
    return strength * dir * amplitude;
}
} // namespace

int SwingCount(int vibrato, float duration) {
    // At least two, because the fades divide by swings - 1. Vibrato 10 over 0.5 gives 5 swings;
    // over 0.1 it gives 1, raised to 2.
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

float PunchAt(float p, int swings, float elasticity) {
    if (!(p > 0) || p >= 1) return 0;
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float x = p * static_cast<float>(swings);
    // The min covers a product that rounds up to swings.
    int k = std::min(static_cast<int>(x), swings - 1);
    // With 5 swings and elasticity 1, p = 0.3 gives x = 1.5: halfway from 1 to -0.75, which is
    // 0.125.
    float from = PunchPoint(k - 1, swings, elasticity), to = PunchPoint(k, swings, elasticity);
    return from + (to - from) * Smooth(x - static_cast<float>(k));
}

Vector3 ShakeAt(uint64_t seed, float p, int swings, const Vector3& strength, float randomness, bool fadeOut) {
    if (!(p > 0) || p >= 1) return Vector3(0);
    float x = p * static_cast<float>(swings);
    int k = std::min(static_cast<int>(x), swings - 1);
    Vector3 from = ShakePoint(seed, k - 1, swings, strength, randomness, fadeOut);
    Vector3 to = ShakePoint(seed, k, swings, strength, randomness, fadeOut);
    return from + (to - from) * Smooth(x - static_cast<float>(k));
}
