/*
 * Carries out the calls of Tween and Sequence handles on the engine's slots. Plain options find
 * the slot and write a field, so a stale handle changes nothing. Calls that touch ids, callbacks
 * or lifetime go through engine methods, which keep the shared lists in step.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace tween_detail {
namespace {
TweenEngine& E() {
    return TweenEngine::Get();
}

// Timing belongs to the sequence once a tween is nested; changing it then is the programmer's mistake.
TweenSlot* TimingEditable(TweenHandleId h) {
    TweenSlot* s = E().Find(h);
    if (!s) return nullptr;
    if (s->parent != NoSlot) {
        assert(!"the timing of a nested tween is fixed when it is nested");
        return nullptr;
    }
    return s;
}
} // namespace

void SetEase(TweenHandleId h, Ease ease) {
    if (TweenSlot* s = E().Find(h)) s->ease = ease;
}

void SetLoops(TweenHandleId h, int count, LoopType type) {
    if (TweenSlot* s = TimingEditable(h)) {
        // Any negative count becomes -1 and 0 becomes 1, so loops - 1 is a valid last loop index
        // unless the tween is endless.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
}

void SetRelative(TweenHandleId h, bool relative) {
    if (TweenSlot* s = E().Find(h)) s->relative = relative;
}

void SetSnapping(TweenHandleId h, bool snapping) {
    if (TweenSlot* s = E().Find(h)) s->snapping = snapping;
}

void SetIntId(TweenHandleId h, int id) {
    E().SetId(h, E().IntKey(id));
}

void SetStringId(TweenHandleId h, std::string_view id) {
    // Find comes first so that a stale handle does not add its string to the id table.
    if (E().Find(h)) E().SetId(h, E().StringKey(id, true));
}

void SetLink(TweenHandleId h, const Object& target) {
    if (TweenSlot* s = E().Find(h)) s->link = target.Life();
}

void SetDelay(TweenHandleId h, float seconds) {
    TweenSlot* s = TimingEditable(h);
    // A started tween's time already includes the delay; changing it now would make the value
    // jump.
    if (s && !s->started) s->delay = std::max(0.0f, seconds);
}

void SetIgnoreTimeScale(TweenHandleId h, bool ignore) {
    if (TweenSlot* s = E().Find(h)) s->ignoreTimeScale = ignore;
}

void SetCallback(TweenHandleId h, CallbackKind kind, TweenCallback&& fn) {
    E().SetCallback(h, kind, std::move(fn));
}

void Kill(TweenHandleId h, bool complete) {
    E().Kill(h, complete);
}
void Complete(TweenHandleId h) {
    E().Complete(h);
}
void Pause(TweenHandleId h) {
    E().Pause(h, true);
}
void Play(TweenHandleId h) {
    E().Pause(h, false);
}

bool IsActive(TweenHandleId h) {
    TweenSlot* s = E().Find(h);
    return s && s->state == SlotState::Live && !s->dying;
}

bool IsPlaying(TweenHandleId h) {
    return E().IsPlaying(h);
}

bool IsComplete(TweenHandleId h) {
    TweenSlot* s = E().Find(h);
    return s && s->completed;
}

float Elapsed(TweenHandleId h, bool includeLoops) {
    TweenSlot* s = E().Find(h);
    if (!s || s->time < 0) return 0;
    double pos = std::clamp(s->time - s->delay, 0.0, s->Total());
    // Without a length there is no current loop, and the division below would be by zero.
    if (includeLoops || s->duration <= 0) return includeLoops ? static_cast<float>(pos) : 0.0f;
    double k = std::floor(pos / s->duration);
    // At the end of 3 loops of 2 s, pos is 6 and k is 3; taking loop 2 instead reports 2 s, not 0.
    if (!s->Endless() && k >= s->loops) k = s->loops - 1;
    return static_cast<float>(pos - k * s->duration);
}

float Duration(TweenHandleId h, bool includeLoops) {
    TweenSlot* s = E().Find(h);
    if (!s) return 0;
    return static_cast<float>(includeLoops ? s->Total() : s->duration);
}

} // namespace tween_detail
