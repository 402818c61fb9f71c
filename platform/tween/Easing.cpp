/*
 * Maps a fraction of time to an eased fraction through one closed formula per curve. Evaluate
 * settles the ends first, then computes in double and narrows the result on return. The power and
 * bounce families share helpers, with the Out forms mirroring the In forms and the InOut forms
 * joining two half-size curves at 0.5. Nothing is stored between calls.
 */
#include "platform/tween/Easing.h"

#include <cassert>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double BackOvershoot = 1.70158;

double Pow(double x, int n) {
    double r = 1;
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

// Four arcs of the same parabola, which meet at height 1. The first rises from 0; the later ones
// dip to 0.75, 0.9375 and 0.984375, each dip a quarter as deep as the one before.
double OutBounce(double t) {
    constexpr double n1 = 7.5625, d1 = 2.75;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

double In(int power, double t) {
    return Pow(t, power);
}
double Out(int power, double t) {
    return 1 - Pow(1 - t, power);
}
// Both halves give 0.5 at t = 0.5. For power 3, t = 0.25 gives 4 * 0.015625 = 0.0625.
double InOut(int power, double t) {
    return t < 0.5 ? Pow(2, power - 1) * Pow(t, power) : 1 - Pow(-2 * t + 2, power) / 2;
}
} // namespace

float Evaluate(Ease ease, float tf) {
    if (!(tf > 0)) return 0; // also catches NaN
    // The ends can't be left to the formulas: InExpo would give 2^-10 at 0, and OutExpo would stop
    // 2^-10 short of 1.
    if (tf >= 1) return 1;
    const double t = tf;
    double r = t;
    switch (ease) {
    case Ease::Linear:
        r = t;
        break;
    case Ease::InSine:
        r = 1 - std::cos(t * Pi / 2);
        break;
    case Ease::OutSine:
        r = std::sin(t * Pi / 2);
        break;
    case Ease::InOutSine:
        r = -(std::cos(Pi * t) - 1) / 2;
        break;
    case Ease::InQuad:
        r = In(2, t);
        break;
    case Ease::OutQuad:
        r = Out(2, t);
        break;
    case Ease::InOutQuad:
        r = InOut(2, t);
        break;
    case Ease::InCubic:
        r = In(3, t);
        break;
    case Ease::OutCubic:
        r = Out(3, t);
        break;
    case Ease::InOutCubic:
        r = InOut(3, t);
        break;
    case Ease::InQuart:
        r = In(4, t);
        break;
    case Ease::OutQuart:
        r = Out(4, t);
        break;
    case Ease::InOutQuart:
        r = InOut(4, t);
        break;
    case Ease::InQuint:
        r = In(5, t);
        break;
    case Ease::OutQuint:
        r = Out(5, t);
        break;
    case Ease::InOutQuint:
        r = InOut(5, t);
        break;
    case Ease::InExpo:
        r = std::pow(2.0, 10 * t - 10);
        break;
    case Ease::OutExpo:
        r = 1 - std::pow(2.0, -10 * t);
        break;
    case Ease::InOutExpo:
        r = t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
        break;
    case Ease::InCirc:
        r = 1 - std::sqrt(1 - t * t);
        break;
    case Ease::OutCirc:
        r = std::sqrt(1 - (t - 1) * (t - 1));
        break;
    case Ease::InOutCirc:
        r = t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
        break;
    case Ease::InBack:
        // Dips to about -0.1 near t = 0.42 before it climbs; OutBack mirrors this, peaking near
        // 1.1.
        r = (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        break;
    case Ease::OutBack: {
        double u = t - 1;
        r = 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
        break;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so the larger constant brings the dip back to about
        // 0.1.
        constexpr double c = BackOvershoot * 1.525;
        r = t < 0.5 ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                    : (Pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        break;
    }
    case Ease::InElastic:
        // A sine with period 0.3 under an envelope that doubles every 0.1 of t. The phase puts the
        // sine at -1 when t = 1, so the curve arrives at 1.
        r = -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10.75) * (2 * Pi / 3));
        break;
    case Ease::OutElastic:
        r = std::pow(2.0, -10 * t) * std::sin((10 * t - 0.75) * (2 * Pi / 3)) + 1;
        break;
    case Ease::InOutElastic: {
        // Here the period is 0.225, and the phase makes the sine -1 at t = 0.5, where both halves
        // give 0.5.
        constexpr double c = 2 * Pi / 4.5;
        r = t < 0.5 ? -(std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                    : (std::pow(2.0, -20 * t + 10) * std::sin((20 * t - 11.125) * c)) / 2 + 1;
        break;
    }
    case Ease::InBounce:
        r = 1 - OutBounce(1 - t);
        break;
    case Ease::OutBounce:
        r = OutBounce(t);
        break;
    case Ease::InOutBounce:
        r = t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        break;
    // Without asserts, an unknown value falls back to linear through r's starting value.
    default:
        assert(false && "Evaluate: unknown ease");
        break;
    }
    return static_cast<float>(r);
}
