#include "TweenFixture.h"

#include <functional>

namespace {
Tween Logged(Probe& p, float end, float duration, Log& log, std::string name) {
    return p.To(end, duration)
        .SetEase(Ease::Linear)
        .OnStart([&log, name] { log.push_back(name + " start"); })
        .OnComplete([&log, name] { log.push_back(name + " end"); });
}
} // namespace

TEST_F(TweenTest, OneStepPassingSeveralEventsRunsThemAllInTimeOrder) {
    Log log;
    Probe a, b;
    // Added out of time order on purpose: the callback at 0.05 s is added last.
    Tweens::MakeSequence()
        .Append(Logged(a, 1, 0.1f, log, "a"))
        .AppendCallback([&] { log.push_back("after a"); })
        .Append(Logged(b, 1, 0.1f, log, "b"))
        .InsertCallback(0.05f, [&] { log.push_back("at 0.05"); })
        .OnComplete([&] { log.push_back("sequence end"); });
    Frames(1, 0.3f);
    EXPECT_EQ(log, (Log{"a start", "at 0.05", "a end", "after a", "b start", "b end", "sequence end"}));
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(b.x, 1);
}

TEST_F(TweenTest, TweensOfOnePropertyInASequenceChainFromEachOthersEnd) {
    Probe p;
    Tweens::MakeSequence()
        .Append(p.To(4, 0.25f).SetEase(Ease::Linear))
        .Append(p.To(2, 0.25f).SetEase(Ease::Linear))
        .Append(p.To(3, 0.25f).SetEase(Ease::Linear).SetRelative());
    Frames(1, 0.3125f); // one frame across the first end: the second starts from 4, not from 0
    EXPECT_FLOAT_EQ(p.x, 3.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(p.x, 2.75f) << "the relative third starts from the second's end";
    Frames(1, 0.25f);
    EXPECT_EQ(p.x, 5);
}

TEST_F(TweenTest, AppendJoinInsertAndIntervalsPlaceElementsOnTheTimeline) {
    struct Case {
        const char* name;
        std::function<void(Sequence&, Tween marker)> build;
        float duration, markerStart;
    };
    Probe filler, filler2;
    const Case cases[] = {
        {"append after a tween", [&](Sequence& s, Tween m) { s.Append(filler.To(1, 0.5f)).Append(m); }, 0.75f,
         0.5f},
        {"join runs with the previous", [&](Sequence& s, Tween m) { s.Append(filler.To(1, 0.5f)).Join(m); },
         0.5f, 0},
        {"join after an interval starts with it",
         [&](Sequence& s, Tween m) { s.Append(filler.To(1, 0.5f)).AppendInterval(0.25f).Join(m); }, 0.75f,
         0.5f},
        {"insert at a time", [&](Sequence& s, Tween m) { s.Append(filler.To(1, 0.5f)).Insert(0.125f, m); },
         0.5f, 0.125f},
        {"insert past the end lengthens", [&](Sequence& s, Tween m) { s.Insert(1, m); }, 1.25f, 1},
        {"prepend shifts what is there",
         [&](Sequence& s, Tween m) { s.Append(m).Append(filler.To(1, 0.5f)).PrependInterval(0.5f); }, 1.25f,
         0.5f},
        {"append after interval and callback",
         [&](Sequence& s, Tween m) { s.AppendInterval(0.25f).AppendCallback([] {}).Append(m); }, 0.5f, 0.25f},
        {"nested sequence counts as its length",
         [&](Sequence& s, Tween m) {
             s.Append(Tweens::MakeSequence().Append(filler2.To(1, 0.5f)).SetLoops(2)).Append(m);
         },
         1.25f, 1},
        {"delay of a nested tween is part of its span",
         [&](Sequence& s, Tween m) { s.Append(filler.To(1, 0.25f).SetDelay(0.25f)).Append(m); }, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        float startedAt = -1;
        Probe mp;
        Tween marker = mp.To(1, 0.25f).OnStart([&] { startedAt = Time::time(); });
        Sequence s = Tweens::MakeSequence();
        c.build(s, marker);
        EXPECT_FLOAT_EQ(s.Duration(), c.duration);
        Frames(24, 0.0625f);
        // The sequence's clock runs with the game's from the first frame; an event lands on the end of
        // the frame that reaches it.
        EXPECT_GE(startedAt, c.markerStart - 1e-6f);
        EXPECT_LE(startedAt, c.markerStart + 0.0625f);
        EXPECT_EQ(mp.x, 1);
    }
}

TEST_F(TweenTest, TimeScaleZeroFreezesIntervalsUntilItIsRestored) {
    bool fired = false;
    Tweens::MakeSequence().AppendInterval(0.5f).AppendCallback([&] { fired = true; });
    Time::SetTimeScale(0);
    Frames(100);
    EXPECT_FALSE(fired);
    Time::SetTimeScale(1);
    Frames(3);
    EXPECT_FALSE(fired);
    Frames(1);
    EXPECT_TRUE(fired);
}

TEST_F(TweenTest, RestartLoopsRewindTheSequenceAndPassItsCallbacksEachTime) {
    Probe p;
    int passes = 0, completes = 0;
    Sequence s = Tweens::MakeSequence()
                     .Append(p.To(1, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++passes; })
                     .SetLoops(3)
                     .OnComplete([&] { ++completes; });
    Frames(10); // 1.25 s: third pass, a quarter of the way
    EXPECT_EQ(passes, 2);
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    Frames(3);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
    Frames(10);
    EXPECT_EQ(completes, 1);

    // There and back on one property: each pass must begin from the first tween's start, not from
    // where the second one last left the value.
    Probe q;
    Tweens::MakeSequence()
        .Append(q.To(8, 0.25f).SetEase(Ease::Linear))
        .Append(q.To(0, 0.25f).SetEase(Ease::Linear))
        .SetLoops(-1);
    Frames(4); // 0.5 s: the second pass begins
    EXPECT_EQ(q.x, 0);
    Frames(1); // half way through the first tween again
    EXPECT_FLOAT_EQ(q.x, 4);
}

TEST_F(TweenTest, YoyoSequencePlaysBackwardsThroughItsTweens) {
    // A wiggle: to 25, to -25, back to 0, then a pause; forwards then backwards.
    Probe p;
    Tweens::MakeSequence()
        .Append(p.To(25, 0.125f).SetEase(Ease::Linear))
        .Append(p.To(-25, 0.125f).SetEase(Ease::Linear))
        .Append(p.To(0, 0.125f).SetEase(Ease::Linear))
        .AppendInterval(0.625f)
        .SetLoops(-1, LoopType::Yoyo);
    struct Sample {
        int frame;
        float x;
    };
    // One loop is 1 s = 8 frames; the backward pass reaches the tweens in its last 3 frames.
    const Sample samples[] = {{1, 25},   {2, -25}, {3, 0},  {8, 0},  {13, 0},
                              {14, -25}, {15, 25}, {16, 0}, {17, 25}};
    int frame = 0;
    for (const Sample& s : samples) {
        Frames(s.frame - frame);
        frame = s.frame;
        EXPECT_FLOAT_EQ(p.x, s.x) << "frame " << s.frame;
    }
}

TEST_F(TweenTest, NestedSequencesKeepTimeOrderAcrossLevels) {
    Log log;
    Probe a, b;
    Sequence inner = Tweens::MakeSequence().Append(Logged(b, 1, 0.1f, log, "b")).InsertCallback(0.05f, [&] {
        log.push_back("inner 0.05");
    });
    Tweens::MakeSequence()
        .Append(Logged(a, 1, 0.1f, log, "a"))
        .Append(inner)
        .InsertCallback(0.175f, [&] { log.push_back("outer 0.175"); })
        .AppendCallback([&] { log.push_back("outer end"); });
    Frames(1, 0.25f);
    EXPECT_EQ(log, (Log{"a start", "a end", "b start", "inner 0.05", "outer 0.175", "b end", "outer end"}));
}

TEST_F(TweenTest, SequenceEaseWarpsItsWholeTimeline) {
    Probe p;
    Tweens::MakeSequence().Append(p.To(10, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Frames(4);
    EXPECT_FLOAT_EQ(p.x, 2.5f);
}

TEST_F(TweenTest, CallbackAtTimeZeroRunsEvenWhileTimeIsFrozen) {
    // "Set at once, then animate": the set must not wait for the game to resume.
    GameObject* go = GameObject::Create("panel");
    Tweens::MakeSequence()
        .AppendCallback([&] { go->transform().localScale = Vector3(0); })
        .Append(DOScale(go->transform(), 1, 0.5f));
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(go->transform().localScale, Vector3(0));
    Time::SetTimeScale(1);
    Frames(5);
    EXPECT_EQ(go->transform().localScale, Vector3(1));
}
