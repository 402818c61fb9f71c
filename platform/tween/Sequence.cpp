/*
 * Forwards the calls that build a Sequence to the shared TweenEngine, reducing a tween to be
 * nested to its handle id; stale handles and wrong use are dealt with there, not here.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenEngine.h"

namespace tween_detail {

void SequenceAdd(TweenHandleId seq, Tween t, float atTime, int where) {
    TweenEngine::Get().SequenceAdd(seq, t.Handle(), atTime, where);
}

void SequenceAddCallback(TweenHandleId seq, TweenCallback&& fn, float atTime, bool append) {
    TweenEngine::Get().SequenceAddCallback(seq, std::move(fn), atTime, append);
}

void SequenceAppendInterval(TweenHandleId seq, float seconds) {
    TweenEngine::Get().SequenceAppendInterval(seq, seconds);
}

void SequencePrependInterval(TweenHandleId seq, float seconds) {
    TweenEngine::Get().SequencePrependInterval(seq, seconds);
}

} // namespace tween_detail
