#pragma once
// The run's only source of randomness (a documented engine singleton). Seeded once per run
// (--seed); the same seed gives the same game. Bit-exact across builds: no std distributions.
#include <cstdint>

#include "platform/core/Math.h"

class Random {
public:
    static void InitState(uint64_t seed);
    // An int in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max].
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotationUniform();
    static uint64_t NextBits();

private:
    static inline uint64_t s_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                                         1};
};
