#include "platform/camera/CameraNoise.h"

#include <cmath>

namespace {
uint32_t Hash(uint32_t x) {
    // A 32-bit integer mix (lowbias32): every input bit affects every output bit.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The slope at a lattice point, in [-1, 1].
float Gradient(uint32_t seed, uint32_t channel, int64_t i) {
    uint32_t h = Hash(seed ^ Hash(channel * 0x9E3779B9U ^ Hash(static_cast<uint32_t>(i))));
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
}
} // namespace

float CameraNoise::Value(uint32_t seed, uint32_t channel, float t) {
    double cell = std::floor(static_cast<double>(t));
    auto i = static_cast<int64_t>(cell);
    float f = static_cast<float>(t - cell);
    float a = Gradient(seed, channel, i) * f;
    float b = Gradient(seed, channel, i + 1) * (f - 1.0f);
    float fade = f * f * f * (f * (f * 6 - 15) + 10);
    // A one-dimensional gradient noise peaks at half the gradient; scale it to [-1, 1].
    float v = 2.0f * (a + (b - a) * fade);
    return v < -1 ? -1 : (v > 1 ? 1 : v);
}
