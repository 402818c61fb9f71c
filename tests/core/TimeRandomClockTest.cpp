/*
 * Tests the random, calendar and frame-time helpers, which are static and keep their state between
 * tests. Tests that depend on that state seed or reset it first, and those that change time or pin
 * the date put it back at the end. Without a frame loop, time moves by calling Time::BeginFrame by
 * hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

TEST(RandomTest, RangesHonourTheirBoundsAndTheSeedRepeats) {
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(glm::dot(p, p), 1.0f);
    }
    // Whole numbers exclude the upper bound: 3, 4, 5 and 6 are the four values that 2000 draws
    // must hit.
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);

    Random::InitState(7);
    int a[5];
    for (int& x : a)
        x = Random::Range(0, 1000000);
    Random::InitState(7);
    for (int x : a)
        EXPECT_EQ(Random::Range(0, 1000000), x);
    Quaternion q = Random::rotationUniform();
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);
}

TEST(ClockTest, DatesParseValidateAndCount) {
    // 2024 is a leap year and 2026 is not. A one-digit month is refused, so text that parses also
    // prints back unchanged.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"2026-12-23", true}, {"2024-02-29", true},  {"2026-02-29", false}, {"2026-13-01", false},
                 {"2026-1-01", false}, {"abcd-ef-gh", false}, {"1970-01-01", true}};
    for (auto& c : cases) {
        auto d = Date::Parse(c.text);
        EXPECT_EQ(d.has_value(), c.valid) << c.text;
        if (d) {
            EXPECT_EQ(d->ToString(), c.text);
        }
    }
    EXPECT_EQ(Date::Parse("1970-01-02")->DaysSinceEpoch(), 1);
    EXPECT_EQ(Date::Parse("2026-12-31")->AddDays(1).ToString(), "2027-01-01");
    EXPECT_EQ(Date::Parse("2024-03-01")->AddDays(-1).ToString(), "2024-02-29");
}

TEST(ClockTest, APinnedDateAdvancesWithUnscaledTime) {
    Time::Reset();
    Clock::PinDate(*Date::Parse("2026-12-23"));
    EXPECT_EQ(Clock::Today().ToString(), "2026-12-23");
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i)
        Time::BeginFrame(3600); // frames longer than the cap still count as unscaled time
    EXPECT_EQ(Clock::Today().ToString(), "2026-12-23");
    // Ten frames of 3600 s make 36000 s, or 10:00; 15 more hours reach 25:00, which is 01:00 on
    // the next day.
    EXPECT_NEAR(Clock::SecondsOfDay(), 36000, 1);
    Clock::Advance(15 * 3600);
    EXPECT_EQ(Clock::Today().ToString(), "2026-12-24");
    Clock::Unpin();
    Time::Reset();
}

TEST(TimeTest, LongFramesAreCutAndScaled) {
    Time::Reset();
    Time::SetTimeScale(2);
    Time::BeginFrame(1.0f);
    // The 1 s frame is cut to 1/3 s and then doubled by the scale; unscaled time keeps the full
    // second.
    EXPECT_NEAR(Time::deltaTime(), 2.0f / 3, 1e-5);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f, 1e-6);
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0);
    Time::Reset();
}
