#pragma once
// Internal to the tween facility: the paths of punches and shakes as pure functions of the eased
// fraction p in [0, 1]. Both are zero at p = 0 and p = 1, so a punch or shake ends on its start value.
#include <cstdint>

#include "platform/core/Math.h"

// Swings of a punch or shake: `vibrato` per second of `duration`, at least 2 (out and back).
int SwingCount(int vibrato, float duration);

// The fraction of the punch vector reached: out to 1, then swings back past the start that shrink
// to nothing. `elasticity` in [0, 1]: 0 only goes out and back, 1 swings back as far as allowed.
float PunchAt(float p, int swings, float elasticity);

// The offset of a shake of `strength` (per axis; axes of strength 0 stay still). Each swing goes
// roughly opposite to the one before, turned by up to `randomness` degrees (0..180); with `fadeOut`
// the swings shrink linearly to nothing. `seed` fixes the shake's random directions.
Vector3 ShakeAt(uint64_t seed, float p, int swings, const Vector3& strength, float randomness, bool fadeOut);
