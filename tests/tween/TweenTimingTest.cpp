/*
 * Checks the timing of tweens by running a frame loop by hand and comparing values, write counts
 * and callback order after a known number of frames. A test makes a tween on a local variable,
 * steps the loop with Frames, then reads the variable or the tween handle. The default step of
 * 0.125 s adds up exactly in binary, so expected values follow from frames times 0.125. Setters
 * hold references to locals, so where a test loops over cases, each round resets before it runs
 * frames.
 */
#include "TweenFixture.h"

#include <climits>
#include <cmath>
#include <functional>

// A linear float tween from 0 to 10 over 1 s, under different options, sampled after some frames.
TEST_F(TweenTest, ValueFollowsScaledTimeDelaysAndLoops) {
    // One row per option. The expected value is worked out from the scaled time: 4 frames at time
    // scale 0.5 give 0.25 s, hence 2.5.
    struct Case {
        const char* name;
        std::function<void(Tween&)> options;
        float timeScale;
        int frames; // of 0.125 s unscaled
        float expected;
        bool active;
        float duration = 1;
    };
    // Loop rows run past the 1 s duration. Ten frames are 1.25 s, a quarter into the second loop:
    // restart gives 2.5, yoyo counts back to 7.5, incremental goes on to 12.5. The endless row
    // runs 10.25 s, so ten loops are done and the eleventh moves forward again, at 2.5.
    const Case cases[] = {
        {"plain", [](Tween&) {}, 1, 4, 5, true},
        {"ends exactly", [](Tween&) {}, 1, 9, 10, false},
        {"delay", [](Tween& t) { t.SetDelay(0.25f); }, 1, 4, 2.5f, true},
        {"half time scale", [](Tween&) {}, 0.5f, 4, 2.5f, true},
        {"time scale 0 freezes", [](Tween&) {}, 0, 40, 0, true},
        {"time scale 0 freezes the delay", [](Tween& t) { t.SetDelay(0.25f); }, 0, 40, 0, true},
        {"unscaled time ignores the time scale", [](Tween& t) { t.SetUpdate(true); }, 0, 4, 5, true},
        {"restart loop", [](Tween& t) { t.SetLoops(2, LoopType::Restart); }, 1, 10, 2.5f, true},
        {"yoyo loop", [](Tween& t) { t.SetLoops(2, LoopType::Yoyo); }, 1, 10, 7.5f, true},
        {"incremental loop", [](Tween& t) { t.SetLoops(2, LoopType::Incremental); }, 1, 10, 12.5f, true},
        {"yoyo ends on the start", [](Tween& t) { t.SetLoops(2, LoopType::Yoyo); }, 1, 17, 0, false},
        {"incremental ends further", [](Tween& t) { t.SetLoops(3, LoopType::Incremental); }, 1, 25, 30,
         false},
        {"endless never completes", [](Tween& t) { t.SetLoops(-1, LoopType::Yoyo); }, 1, 82, 2.5f, true},
        {"zero duration lands at once", [](Tween&) {}, 1, 1, 10, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some rows leave a tween running whose setter points at the Probe of that round, so it
        // must be cleared before the next frame steps.
        Reset();
        Probe p;
        Tween t = p.To(10, c.duration).SetEase(Ease::Linear);
        c.options(t);
        // The time scale is set after the options and before the first frame, so it holds for the
        // tween's whole run.
        Time::SetTimeScale(c.timeScale);
        Frames(c.frames);
        EXPECT_FLOAT_EQ(p.x, c.expected);
        EXPECT_EQ(t.IsActive(), c.active);
    }
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsAdvancingInTheNextFrame) {
    Probe made, madeInCallback;
    int frame = 0;
    // One tween is made from an input hook and the other from a completion callback, so both ways
    // of adding a tween in the middle of a frame are covered.
    loop.AddHook(FramePhase::Input, [&] {
        if (++frame == 2) made.To(10, 1).SetEase(Ease::Linear);
    });
    Probe first;
    first.To(1, 0.25f).OnComplete([&] { madeInCallback.To(10, 1).SetEase(Ease::Linear); });
    Frames(2); // frame 2 makes `made`; `first` completes and makes the other in the tween phase
    EXPECT_EQ(made.writes, 0);
    EXPECT_EQ(madeInCallback.writes, 0);
    // The third frame gives each new tween its first 0.125 s of 1 s, so both stand at 1.25. Had
    // frame 2 counted too, they would be at 2.5.
    Frames(1);
    EXPECT_FLOAT_EQ(made.x, 1.25f);
    EXPECT_FLOAT_EQ(madeInCallback.x, 1.25f);
}

// The end value must be assigned, not computed: 0.1f + (0.7f - 0.1f) may miss 0.7f by a rounding
// error, and the checks below compare exactly.
TEST_F(TweenTest, FinishedTweenHoldsExactlyItsEndValueAndCompletesOnce) {
    // Awkward values and a frame time that is not exact, for every ease.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        Reset();
        Probe p;
        p.x = 0.1f;
        Vector3 v(0.3f, -7.1f, 1e-3f);
        Color c(0.1f, 0.2f, 0.3f, 0.4f);
        Quaternion q(1, 0, 0, 0);
        const Quaternion qEnd = EulerToQuaternion({33.3f, 123.4f, -71.7f});
        int completes = 0;
        p.To(0.7f, 0.3f).SetEase(static_cast<Ease>(e)).OnComplete([&] { ++completes; });
        Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3(1.1f, 2.7f, -3.3f), 0.3f)
            .SetEase(static_cast<Ease>(e));
        Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color(0.9f, 0.7f, 0.35f, 0.05f), 0.3f)
            .SetEase(static_cast<Ease>(e));
        Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, qEnd, 0.3f).SetEase(static_cast<Ease>(e));
        // 40 frames of 1/60 s are about 0.67 s, well past the 0.3 s duration, so extra frames
        // would reveal a second completion or a tween that stays alive.
        Frames(40, 1.0f / 60);
        EXPECT_EQ(p.x, 0.7f);
        EXPECT_EQ(v, Vector3(1.1f, 2.7f, -3.3f));
        EXPECT_EQ(c, Color(0.9f, 0.7f, 0.35f, 0.05f));
        EXPECT_EQ(q, qEnd);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(Tweens::LiveCount(), 0);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Probe p;
    p.To(10, 1);
    Frames(4);
    // Half way, out-quad gives 1 - (1 - 0.5)^2 = 0.75, so 7.5 where a linear tween would be at 5.
    EXPECT_FLOAT_EQ(p.x, 7.5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAndRelativeEndAddsToIt) {
    Probe absolute, relative;
    absolute.To(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    relative.To(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetRelative();
    Frames(2); // within the delay: someone else moves the values
    absolute.x = 6;
    relative.x = 6;
    EXPECT_EQ(absolute.writes, 0);
    Frames(4); // 0.25 s past the delay
    // A quarter of the way from 6 to 10 is 7. The relative tween travels from 6 to 6 + 10 = 16, so
    // a quarter of it is 8.5. A start value read at creation would give 2.5 for both.
    EXPECT_FLOAT_EQ(absolute.x, 7);
    EXPECT_FLOAT_EQ(relative.x, 8.5f);
    Frames(20);
    EXPECT_FLOAT_EQ(absolute.x, 10);
    EXPECT_FLOAT_EQ(relative.x, 16);
}

TEST_F(TweenTest, IntTweensRoundToNearestAndStayExactForLargeValues) {
    int shown = 100;
    std::vector<int> seen;
    Tweens::To([&] { return shown; },
               [&](int v) {
                   shown = v;
                   seen.push_back(v);
               },
               160, 2);
    Frames(17);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 160);
    // Rounding must not make a rising counter step back, so each value written is at least the one
    // before.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]);

    // Linear 0 to 3 over 1 s: 0.375 s gives 1.125 -> 1; 0.5 s gives 1.5 -> 2.
    int n = 0;
    Tweens::To([&] { return n; }, [&](int v) { n = v; }, 3, 1).SetEase(Ease::Linear);
    Frames(3);
    EXPECT_EQ(n, 1);
    Frames(1);
    EXPECT_EQ(n, 2);

    // Beyond 2^24 a float would lose the last digits.
    int big = 2000000001;
    // Floats near 2e9 are 128 apart, so the start, middle and end here would collapse into one
    // float.
    Tweens::To([&] { return big; }, [&](int v) { big = v; }, 2000000003, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(big, 2000000002);
    Frames(5);
    EXPECT_EQ(big, 2000000003);

    // The relative end is INT_MIN + 5 - 10, five below the range. Signed overflow is undefined in
    // C++, so that sum cannot be formed in plain int arithmetic.
    int low = INT_MIN + 5;
    Tweens::To([&] { return low; }, [&](int v) { low = v; }, -10, 1).SetRelative();
    Frames(9);
    EXPECT_EQ(low, INT_MIN) << "a relative end beyond the int range is clamped";
}

TEST_F(TweenTest, SnappingRoundsEveryUpdateToWholeUnits) {
    Vector3 pos(0.2f, 0, 0);
    std::vector<Vector3> seen;
    Tweens::To([&] { return pos; },
               [&](Vector3 v) {
                   pos = v;
                   seen.push_back(v);
               },
               Vector3(540.4f, -10.6f, 3), 0.5f)
        .SetSnapping();
    // Only 10 of the 30 frames the tween needs have run, so the values seen are intermediate ones.
    Frames(10, 1.0f / 60);
    ASSERT_FALSE(seen.empty());
    for (const Vector3& v : seen) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
    }
    Frames(30, 1.0f / 60);
    // Snapping applies to the end value as well: 540.4 lands on 540 and -10.6 on -11.
    EXPECT_EQ(pos, Vector3(540, -11, 3));
}

TEST_F(TweenTest, CallbacksRunAtStartUpdateCompleteAndKill) {
    Log log;
    Probe p;
    p.To(1, 0.25f)
        .SetDelay(0.25f)
        .OnStart([&] { log.push_back("start " + std::to_string(p.writes)); })
        .OnUpdate([&] { log.push_back("update " + std::to_string(p.x)); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Frames(1);
    EXPECT_TRUE(log.empty()) << "OnStart ran during the delay";
    Frames(6);
    // The delay ends exactly on frame 2, which starts the tween and writes 0 with no time left
    // over. Frame 3 is half way, 0.75 under the default ease, and frame 4 completes. OnStart sees
    // no write yet, OnUpdate sees the value just written, and the three later frames log nothing.
    EXPECT_EQ(log,
              (Log{"start 0", "update 0.000000", "update 0.750000", "update 1.000000", "complete", "kill"}));
}

TEST_F(TweenTest, ElapsedAndDurationCountLoopsButNotTheDelay) {
    Probe p;
    Tween t = p.To(1, 0.5f).SetLoops(3).SetDelay(0.25f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    Frames(8); // 1 s: 0.75 s past the delay
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.75f);
    // 0.75 s is one full loop of 0.5 s plus 0.25 s into the second. Passing false asks for the
    // current loop alone.
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
    EXPECT_TRUE(std::isinf(p.To(1, 1).SetLoops(-1).Duration()));
}
