/*
 * Checks how running tweens are steered and ended: through a handle, through an id shared by a
 * group, from inside their own callbacks, and by destroying the object they are linked to. Probes
 * supply a plain value to animate, and logs or counters record which callbacks ran and in what
 * order. A default frame is 0.125 s, so a linear tween from 0 to 10 over 1 s gains 1.25 per frame,
 * and the expected values follow from counting frames. Most tests end by checking LiveCount, so
 * that a tween left behind shows up.
 */
#include "TweenFixture.h"

#include <functional>
#include <memory>

namespace {
// Win has the value 5, the same as an integer id used further down, where the two are expected to
// match.
enum class PanelId { Start = 0, Win = 5 };

// Two tweens with the id "MoneyMulti" and one without, each linear 0 to 10 over 1 s.
struct Group {
    Probe a, b, other;
    Tween ta, tb, tOther;
    Log log;
    // The callbacks capture this, so a Group must not be copied or moved once it is built.
    Group() {
        ta = Watch(a.To(10, 1), "a").SetId("MoneyMulti");
        tb = Watch(b.To(10, 1), "b").SetId("MoneyMulti");
        tOther = Watch(other.To(10, 1), "other");
    }
    // The ease is set to linear so that the values can be worked out from the frame count alone.
    Tween Watch(Tween t, std::string name) {
        return t.SetEase(Ease::Linear)
            .OnComplete([this, name] { log.push_back(name + " complete"); })
            .OnKill([this, name] { log.push_back(name + " kill"); });
    }
};
} // namespace

TEST_F(TweenTest, ControlByIdAffectsOnlyTheTweensOfThatId) {
    struct Case {
        const char* name;
        std::function<int()> op;
        // Both start at 0 and have reached 2.5 when the operation runs; they stay there unless it
        // completes them, which puts them on 10.
        float valueAfter; // of a and b, two frames after the operation
        bool active;
        Log log;
    };
    // The logs also fix the order: each tween's completion comes before its own kill, and the
    // first tween is finished with before the second begins.
    const Case cases[] = {
        {"kill", [] { return Tweens::Kill("MoneyMulti"); }, 2.5f, false, {"a kill", "b kill"}},
        {"kill completing",
         [] { return Tweens::Kill("MoneyMulti", true); },
         10,
         false,
         {"a complete", "a kill", "b complete", "b kill"}},
        {"complete",
         [] { return Tweens::Complete("MoneyMulti"); },
         10,
         false,
         {"a complete", "a kill", "b complete", "b kill"}},
        {"pause", [] { return Tweens::Pause("MoneyMulti"); }, 2.5f, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts afresh, since tOther and the paused pair of the row before are still
        // alive at this point.
        Reset();
        Group g;
        Frames(2);
        // The operations return how many tweens they reached, here a and b but not other.
        EXPECT_EQ(c.op(), 2);
        Frames(2);
        EXPECT_FLOAT_EQ(g.a.x, c.valueAfter);
        EXPECT_FLOAT_EQ(g.b.x, c.valueAfter);
        EXPECT_FLOAT_EQ(g.other.x, 5) << "a tween without the id was touched";
        EXPECT_EQ(g.ta.IsActive(), c.active);
        EXPECT_EQ(g.log, c.log);
    }
}

TEST_F(TweenTest, PausedTweensResumeWhereTheyStopped) {
    Group g;
    Frames(2);
    Tweens::Pause("MoneyMulti");
    Frames(4);
    EXPECT_FALSE(g.ta.IsPlaying());
    EXPECT_TRUE(g.ta.IsActive());
    EXPECT_EQ(Tweens::Play("MoneyMulti"), 2);
    Frames(2);
    EXPECT_FLOAT_EQ(g.a.x, 5);
    g.tb.Pause();
    Frames(2);
    g.tb.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(g.a.x, 8.75f);
    EXPECT_FLOAT_EQ(g.b.x, 6.25f);
}

TEST_F(TweenTest, IdsOfEachKindAreKeptApart) {
    Probe byInt, byEnum, byString, renamed, nested;
    byInt.To(1, 1).SetId(5);
    byEnum.To(1, 1).SetId(PanelId::Win);
    byString.To(1, 1).SetId("5");
    renamed.To(1, 1).SetId(7).SetId("Renamed");
    Tween inner = nested.To(1, 1).SetId(9);
    Sequence seq = Tweens::MakeSequence().Append(inner);

    // Reaches byInt and byEnum, whose ids are both the integer 5, while the string "5" is a
    // different id and survives until its own kill below.
    EXPECT_EQ(Tweens::Kill(PanelId::Win), 2) << "an enum id is its int value";
    EXPECT_EQ(Tweens::Kill(7), 0) << "a new id replaces the old";
    EXPECT_EQ(Tweens::Kill("Unknown"), 0);
    // Once appended, the inner tween belongs to the sequence, so its own id finds nothing and the
    // sequence stays active.
    EXPECT_EQ(Tweens::Kill(9), 0) << "a tween nested in a sequence answers through its sequence";
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(Tweens::Kill("Renamed"), 1);
    EXPECT_EQ(Tweens::Kill("5"), 1);
    EXPECT_EQ(Tweens::LiveCount(), 2); // the sequence and its tween
}

TEST_F(TweenTest, KillAndCompleteWorkFromInsideCallbacks) {
    // A tween that kills itself in its own update.
    Probe self;
    int kills = 0, completes = 0;
    Tween t;
    // The callback captures t by reference and t is assigned only after the chain is built; that
    // works because no update runs before the first frame.
    t = self.To(10, 1)
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                // Reached in the second frame, at 2 * 1.25 = 2.5; any write after the kill would
                // push x past that value.
                if (self.x >= 2.5f) t.Kill();
            })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });

    // A tween that completes itself in its own update: it lands on its end, completing once.
    Probe jumper;
    int jumperCompletes = 0;
    Tween j;
    j = jumper.To(10, 1).OnUpdate([&] { j.Complete(); }).OnComplete([&] { ++jumperCompletes; });

    // A sequence whose callback kills the sequence by its id: nothing after it runs.
    Log log;
    Probe after;
    Tweens::MakeSequence()
        .SetId("ClickSequence")
        .AppendCallback([&] {
            log.push_back("kill");
            Tweens::Kill("ClickSequence");
        })
        .AppendCallback([&] { log.push_back("after kill"); })
        .Append(after.To(1, 0.5f))
        .OnKill([&] { log.push_back("on kill"); });

    // A tween whose completion kills another group by id, itself among them.
    Probe killer, victim;
    // Completes in the second frame and then kills its own group from the callback. Its OnKill
    // must still run just once, although the tween is already ending.
    killer.To(1, 0.25f).SetId("Group").OnComplete([&] { Tweens::Kill("Group"); }).OnKill([&] { ++kills; });
    victim.To(1, 1).SetId("Group").OnKill([&] { ++kills; });

    Frames(3);
    EXPECT_FLOAT_EQ(self.x, 2.5f);
    EXPECT_EQ(jumper.x, 10);
    EXPECT_EQ(jumperCompletes, 1);
    EXPECT_EQ(log, (Log{"kill", "on kill"}));
    EXPECT_EQ(after.writes, 0);
    Frames(10);
    EXPECT_FLOAT_EQ(self.x, 2.5f);
    EXPECT_EQ(completes, 0);
    // One each from self, killer and victim; a second OnKill for the killer would make it four.
    EXPECT_EQ(kills, 3);
    EXPECT_LT(victim.x, 1);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

// Destroying a callback while it is still running would leave its captures dangling, so the kill
// may release it only after the callback returns.
TEST_F(TweenTest, CallbackThatKillsItsTweenKeepsItsCapturesUntilItReturns) {
    Probe p;
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    bool capturesAlive = false;
    Tween t;
    // The token is moved in, which leaves the callback as its sole owner, so the weak pointer
    // expires exactly when the callback is destroyed.
    t = p.To(1, 1).OnUpdate([&t, &capturesAlive, watch, token = std::move(token)] {
        t.Kill();
        capturesAlive = !watch.expired() && *token == 7;
    });
    Frames(1);
    EXPECT_TRUE(capturesAlive);
    EXPECT_TRUE(watch.expired()) << "the killed tween still holds its callback";
}

// In the second frame a completes and wipes everything from inside the update loop. KillAll runs
// the OnKill of b without completing it, which gives the single count, and the tween started after
// Clear has to survive and finish.
TEST_F(TweenTest, ClearFromACallbackForgetsEverythingSilently) {
    Probe a, b, made;
    int callbacks = 0;
    a.To(1, 0.25f).OnComplete([&] {
        Tweens::KillAll();
        Tweens::Clear();
        made.To(1, 0.25f); // the next scene's first tween
    });
    b.To(1, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Tweens::MakeSequence().AppendInterval(1).AppendCallback([&] { ++callbacks; });
    Frames(2);
    EXPECT_EQ(callbacks, 1) << "KillAll runs OnKill of b; nothing after Clear";
    EXPECT_EQ(Tweens::LiveCount(), 1);
    Frames(10);
    EXPECT_EQ(made.x, 1);
    EXPECT_EQ(callbacks, 1);
}

// A handle must stop matching once its tween is dead, even if the storage is used again. Every
// call on the old handle is then a no-op: the pause, ease and delay leave the new tween at 5 after
// four frames, and the id "x" finds nothing.
TEST_F(TweenTest, StaleHandleNeverReachesTheTweenThatReusesItsSlot) {
    Probe first, second;
    Tween old = first.To(10, 1);
    old.Kill();
    Tween fresh = second.To(10, 1).SetEase(Ease::Linear);
    EXPECT_FALSE(old == fresh);
    old.Pause();
    old.Kill();
    old.Complete();
    old.SetEase(Ease::InQuad).SetLoops(3).SetId("x").SetDelay(5).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(old.Duration(), 0);
    Frames(4);
    EXPECT_FLOAT_EQ(second.x, 5);
    EXPECT_EQ(Tweens::Kill("x"), 0);
    // A handle that never had a tween behaves like a stale one.
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, EndlessLoopsCannotCompleteAndKillAllLandsTheOthersOnTheirEnd) {
    Probe endless, finite;
    Log log;
    Tween e = endless.To(10, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        log.push_back("endless complete");
    });
    finite.To(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { log.push_back("finite complete"); });
    Frames(2);
    // An endless tween has no last loop to land on, so the call leaves it running.
    e.Complete();
    EXPECT_TRUE(e.IsActive());
    // The return value counts both tweens, yet the endless one is killed where it stands, at 2.5,
    // and its OnComplete does not run.
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_FLOAT_EQ(endless.x, 2.5f);
    EXPECT_EQ(finite.x, 0) << "two yoyo loops end on the start";
    EXPECT_EQ(log, (Log{"finite complete"}));
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, RepeatingSequenceRebuiltOnCompletionStopsWhenItsIdIsKilled) {
    GameObject* circle = GameObject::Create("circle");
    int passes = 0;
    // The function captures itself by reference so that each completion can start the next pass;
    // it has to outlive the sequences that call it.
    std::function<void()> play = [&] {
        ++passes;
        Tweens::MakeSequence()
            .SetId("ClickSequence")
            .Append(DOPunchScale(circle->transform(), Vector3(1.0f / 3), 0.25f, 5, 1))
            .AppendInterval(0.125f)
            .OnComplete([&] { play(); });
    };
    play();
    Frames(10);
    // A pass lasts 0.25 + 0.125 s, three frames, so new ones start after frames 3, 6 and 9, which
    // with the first makes four.
    EXPECT_EQ(passes, 4);
    // Finished passes are gone, so only the running one is found. The kill does not complete it,
    // so OnComplete cannot start another.
    EXPECT_EQ(Tweens::Kill("ClickSequence"), 1);
    Frames(10);
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

namespace {
// Anything with a colour; counts how often the tween writes it, through a counter that outlives it.
class Paint : public Component {
    CS_COMPONENT(Paint, Component)
public:
    Color color;
    int* writes = nullptr;
    Color GetColor() const { return color; }
    // The counter belongs to the test, so it can still be read once the component is destroyed.
    void SetColor(const Color& c) {
        color = c;
        if (writes) ++*writes;
    }
};
} // namespace

TEST_F(TweenTest, DestroyingTheLinkedObjectKillsItsTweensSilently) {
    int writes = 0, callbacks = 0;
    GameObject* go = GameObject::Create("star");
    Paint* paint = go->AddComponent<Paint>();
    paint->writes = &writes;
    DOColor(*paint, Color::Black(), 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Probe plain;
    // A Probe is not a game object, so the link is what ties this tween to the lifetime of go.
    plain.To(1, 1).SetLink(*go).OnKill([&] { ++callbacks; });
    Frames(2);
    Destroy(go); // at the end of the frame: this frame's update still sees it alive
    Frames(1);
    // Two frames before Destroy and the one that was still under way give three writes.
    EXPECT_EQ(writes, 3);
    Frames(10);
    EXPECT_EQ(writes, 3) << "the destroyed object was written";
    EXPECT_EQ(plain.writes, 3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::LiveCount(), 0);

    // A paused tween does not wait to be resumed to let go of a destroyed object.
    GameObject* hidden = GameObject::Create("hidden");
    DOMoveX(hidden->transform(), 3, 1).SetId(PanelId::Win).OnKill([&] { ++callbacks; });
    Tweens::Pause(PanelId::Win);
    Destroy(hidden);
    Frames(2);
    EXPECT_EQ(Tweens::LiveCount(), 0);
    EXPECT_EQ(Tweens::Play(PanelId::Win), 0);
    EXPECT_EQ(callbacks, 0);

    // A component destroyed on its own takes its tweens along too.
    GameObject* keeper = GameObject::Create("keeper");
    Paint* label = keeper->AddComponent<Paint>();
    label->writes = &writes;
    DOFade(*label, 0, 1);
    Frames(1);
    Destroy(label);
    Frames(5);
    // Goes from 3 to 5: one write in the frame before Destroy and one in the frame that ends with
    // the label's removal. The keeper object itself stays alive.
    EXPECT_EQ(writes, 5);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

// Losing one child must neither kill the sequence nor stall it: the two moves take 1 s, eight
// frames, and the eleven run here are enough for the second move and the completion.
TEST_F(TweenTest, SequenceGoesOnWhenOneOfItsTweensLosesItsObject) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    bool completed = false;
    Tweens::MakeSequence()
        .Append(DOMoveX(a->transform(), 5, 0.5f))
        .Append(DOMoveX(b->transform(), 5, 0.5f))
        .OnComplete([&] { completed = true; });
    Frames(1);
    Destroy(a);
    Frames(10);
    EXPECT_TRUE(completed);
    EXPECT_EQ(b->transform().position().x, 5);
}
