#pragma once
// Easing curves: pure functions from a tween's fraction of time to its fraction of change. They know
// nothing of tweens; the sequencer calls them with the fraction of the current loop.
#include <cstdint>

// One family per line.
// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The eased fraction for `t` in [0, 1] (clamped). Exactly 0 at t <= 0 and exactly 1 at t >= 1 for
// every ease, so a tween lands on its end value; back and elastic eases leave [0, 1] in between.
float Evaluate(Ease ease, float t);
