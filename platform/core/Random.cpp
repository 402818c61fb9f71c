/*
 * Expands a 64-bit seed into four words of shared static state and turns the generator's output
 * into integers, floats, points and rotations. Each draw goes through NextBits and advances that
 * state, so the number and order of calls decide all later results. The rejection loops use a
 * varying number of draws.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::InitState(uint64_t seed) {
    // SplitMix advances seed through its reference, so the four words differ even for seed 0; an
    // all-zero state would produce zeros forever.
    for (auto& s : s_state)
        s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextBits() {
    uint64_t* s = s_state;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening before subtracting keeps the span right when it exceeds an int, as from INT_MIN to
    // INT_MAX.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do
        r = NextBits();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
    // The top 24 bits convert to float exactly, and dividing by 2^24 - 1 makes both 0 and 1
    // reachable.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        float d = glm::dot(p, p);
        // Points outside the ball would favour the cube's corners, and ones too near the centre
        // have no reliable direction.
        if (d > 1e-6f && d <= 1.0f) return p / std::sqrt(d);
    }
}

Quaternion Random::rotationUniform() {
    // Shoemake's method: uniform over all rotations.
    float u1 = value(), u2 = value() * 2 * Mathf::PI, u3 = value() * 2 * Mathf::PI;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(Quaternion(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}
