#pragma once
// Smooth, deterministic noise for camera shake: the same seed, channel and time always give the
// same value, on every machine. Pure functions of their arguments.
#include <cstdint>

namespace CameraNoise {
// One-dimensional gradient noise in [-1, 1]: continuous with a continuous slope, 0 at whole `t`,
// about one swing per unit of `t`. Channels of one seed are independent of each other.
float Value(uint32_t seed, uint32_t channel, float t);
} // namespace CameraNoise
