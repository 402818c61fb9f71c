#pragma once
// The tweening facility (a documented engine singleton): creates tweens and sequences, advances them
// once a frame and controls them by id.
//
// Time: a tween advances by the frame's scaled time (unscaled with SetUpdate(true)), so a time scale
// of 0 freezes every tween, delay and interval. A tween made during a frame starts advancing in the
// next frame. A tween's value is a function of its elapsed time, so it is exact at any frame rate and
// a finished tween holds exactly its end value. Tweens play at once (no Play needed) and are killed
// when they complete.
//
// Memory: tween slots, their callbacks and the id index are pooled; once the pools have grown to a
// run's peak, creating, updating and killing tweens allocates nothing. Main thread only.
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

class FrameLoop;

namespace tween_detail {
// What a new tween slot computes; the punch and shake fields are read by their kinds only.
struct TweenSetup {
    TweenValueKind kind = TweenValueKind::Float;
    Vector4 end{0, 0, 0, 0};
    float duration = 0;
    int vibrato = 10;
    float elasticity = 1;  // punch: 0 only goes out and back, 1 swings as far past the start
    float randomness = 90; // shake: degrees
    bool fadeOut = true;   // shake
};
Tween CreateTween(const TweenSetup& setup, TweenGetter&& getter, TweenSetter&& setter);

template <class G> using GetterValue = std::remove_cvref_t<std::invoke_result_t<G&>>;
} // namespace tween_detail

class Tweens {
public:
    // A tween of whatever `getter` returns (float, int, Vector2, Vector3, Color or Quaternion) from
    // the value read when it starts to `end` over `duration` seconds; `setter` takes the same type.
    // Ints are interpolated exactly and rounded to the nearest; Quaternions turn the shortest way.
    // The getter and setter only read and write the value (no tween calls from them); callbacks may
    // do anything.
    template <class G, class S>
    requires TweenValue<tween_detail::GetterValue<G>> && std::invocable<S&, tween_detail::GetterValue<G>>
    static Tween To(G getter, S setter, std::type_identity_t<tween_detail::GetterValue<G>> end,
                    float duration) {
        using T = tween_detail::GetterValue<G>;
        tween_detail::TweenSetup setup;
        setup.kind = tween_detail::KindOf<T>();
        setup.end = tween_detail::Pack<T>(end);
        setup.duration = duration;
        return tween_detail::CreateTween(setup, tween_detail::MakeGetter<T>(std::move(getter)),
                                         tween_detail::MakeSetter<T>(std::move(setter)));
    }

    static Sequence MakeSequence();

    // By id: only tweens and sequences that are not nested in a sequence carry an id. Each returns
    // how many tweens carry the id (an endless one among them is not completed); the cost grows with
    // that number, not with the number of live tweens.
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Complete(int id);
    static int Complete(std::string_view id);
    static int Pause(int id);
    static int Pause(std::string_view id);
    static int Play(int id);
    static int Play(std::string_view id);
    template <class E>
    requires std::is_enum_v<E>
    static int Kill(E id, bool complete = false) { return Kill(static_cast<int>(id), complete); }
    template <class E>
    requires std::is_enum_v<E>
    static int Complete(E id) { return Complete(static_cast<int>(id)); }
    template <class E>
    requires std::is_enum_v<E>
    static int Pause(E id) { return Pause(static_cast<int>(id)); }
    template <class E>
    requires std::is_enum_v<E>
    static int Play(E id) { return Play(static_cast<int>(id)); }

    // Kills every tween and sequence (with `complete`, completing those that can complete first).
    static int KillAll(bool complete = false);
    // Forgets every tween and sequence at once without running any callback; for scene changes.
    static void Clear();

    // Advances every playing tween; the frame loop's Tweens phase calls it once a frame.
    static void Update(float scaledDelta, float unscaledDelta);
    // Live tweens and sequences, nested ones included.
    static int LiveCount();
    // Registers Update with Time::deltaTime() and Time::unscaledDeltaTime() on FramePhase::Tweens.
    static void Install(FrameLoop& loop);
};
