/*
 * Checks the easing curves through Evaluate alone, which maps a progress from 0 to 1 to an eased
 * progress. The first test covers the ends and the handling of odd input for every listed ease.
 * The second ties the Out and InOut curves of a family to its In curve. Those relations would also
 * hold for a wrong In curve, so the third pins single points to known numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Easing.h"

namespace {
// Written out by hand, so an ease added to the enumeration is tested only once it is entered here,
// and in Families if it comes as a trio.
constexpr Ease AllEases[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce};

// In, Out and InOut of one family, in the order of the enumeration.
struct Family {
    const char* name;
    Ease in, out, inOut;
    bool monotonic;   // never goes back
    bool inOutFromIn; // InOut's first half is In at double speed, halved
};
// Back and Elastic overshoot, and their InOut is not built from In. Bounce does go back, but its
// InOut is still made of halved copies.
constexpr Family Families[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false, true},
};
} // namespace

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneExactlyAndClampsItsInput) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        // Compared exactly, not within a tolerance, because a tween must land on its end value
        // without a rounding error.
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
        // NaN fails every ordinary comparison, so a plain range check could let it through; it has
        // to count as 0.
        EXPECT_EQ(Evaluate(e, std::nanf("")), 0.0f);
        // Continuous at the ends: no jump when a tween starts or lands.
        EXPECT_NEAR(Evaluate(e, 1e-5f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(e, 1 - 1e-5f), 1.0f, 0.01f);
    }
}

TEST(Easing, FamiliesMirrorTheirInCurve) {
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i <= 100; ++i) {
            float t = i / 100.0f;
            // Out is In turned by half a circle: for Quad at 0.25, In(0.75) is 0.5625, so Out is
            // 0.4375.
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << "t " << t;
            EXPECT_NEAR(Evaluate(f.inOut, 1 - t), 1 - Evaluate(f.inOut, t), 1e-5f) << "t " << t;
            if (f.inOutFromIn && t < 0.5f) {
                // For Quad at 0.25, In(0.5) is 0.25, and half of that is 0.125.
                EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-5f) << "t " << t;
            }
        }
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
        // Only In is stepped through, since the mirror checks above carry the result over to Out
        // and InOut.
        if (f.monotonic) {
            for (int i = 1; i <= 1000; ++i)
                EXPECT_GE(Evaluate(f.in, i / 1000.0f), Evaluate(f.in, (i - 1) / 1000.0f)) << "at " << i;
        }
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Back and Elastic have points outside 0 to 1 here, which confirms that the result is not
    // clamped, only the input.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " t " << c.t;
}
