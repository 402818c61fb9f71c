#pragma once
// A handle to a sequence: a timeline of tweens, nested sequences, callbacks and intervals that plays
// as one tween. Build it in the frame it is made (it starts advancing in the next frame); a sequence
// cannot change once it has started or been nested. Times are seconds from the sequence's start.
//
// When one update passes several callbacks, starts or ends of nested tweens, they all run in time
// order; at the same time, in the order they were added. A nested tween reads its start value when
// the sequence reaches it, so tweens of the same property one after another chain naturally.
// Restart loops put every nested tween back to its start before each pass; Incremental loops of a
// sequence play as Restart. A sequence's ease (default Linear) warps its whole timeline. Nested tweens
// live and die with their sequence: killing the sequence does not run their OnKill.
#include "platform/tween/Tween.h"

namespace tween_detail {
void SequenceAdd(TweenHandleId seq, Tween t, float atTime, int where);
void SequenceAddCallback(TweenHandleId seq, TweenCallback&& fn, float atTime, bool append);
void SequenceAppendInterval(TweenHandleId seq, float seconds);
void SequencePrependInterval(TweenHandleId seq, float seconds);
constexpr int AddAtEnd = 0, AddWithPrevious = 1, AddAtTime = 2;
} // namespace tween_detail

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenHandleId h) : TweenControls(h) {}
    // Nests this sequence wherever a tween goes (Append, Join, Insert of another sequence).
    operator Tween() const { return Tween(_handle); }

    // At the end of the sequence so far. A tween that loops without end cannot be nested.
    Sequence& Append(Tween t) { return Add(t, 0, tween_detail::AddAtEnd); }
    // At the start time of the element added last, so it runs together with it.
    Sequence& Join(Tween t) { return Add(t, 0, tween_detail::AddWithPrevious); }
    Sequence& Insert(float atTime, Tween t) { return Add(t, atTime, tween_detail::AddAtTime); }
    Sequence& AppendInterval(float seconds) {
        tween_detail::SequenceAppendInterval(_handle, seconds);
        return *this;
    }
    // Shifts everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds) {
        tween_detail::SequencePrependInterval(_handle, seconds);
        return *this;
    }
    template <class F> Sequence& AppendCallback(F&& f) {
        tween_detail::SequenceAddCallback(_handle, TweenCallback(std::forward<F>(f)), 0, true);
        return *this;
    }
    template <class F> Sequence& InsertCallback(float atTime, F&& f) {
        tween_detail::SequenceAddCallback(_handle, TweenCallback(std::forward<F>(f)), atTime, false);
        return *this;
    }

private:
    Sequence& Add(Tween t, float atTime, int where) {
        tween_detail::SequenceAdd(_handle, t, atTime, where);
        return *this;
    }
};
