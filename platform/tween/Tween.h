#pragma once
// A handle to one tween (or, through Sequence, to a sequence) of the tweening facility. Handles are
// cheap to copy; a handle whose tween was killed, completed or recycled is stale and every call on
// it does nothing (queries answer false or 0). Setters chain: DOMove(t, p,
// 0.3f).SetEase(...).OnComplete(...).
//
// A tween nested in a sequence is driven by that sequence: Kill, Complete, Pause and Play on the
// nested handle do nothing, and its timing (delay, loops) is fixed once it is nested.
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/tween/Easing.h"
#include "platform/tween/InlineFunction.h"

class Object;

// How a tween with several loops plays them: each loop from the start again, forwards then
// backwards, or each loop continuing from where the previous one ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// Fast: to the target Euler angles the shortest way (never more than half a turn).
// LocalAxisAdd: the angles are added about the object's own axes, so (0, 360, 0) makes a full turn.
enum class RotateMode : uint8_t { Fast, LocalAxisAdd };

// Callbacks keep their captures inline (no heap): up to 48 bytes, e.g. `this` and a few values.
using TweenCallback = InlineFunction<void(), 48>;

// Identifies one tween slot and its use; the generation changes each time the slot is reused.
struct TweenHandleId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    friend bool operator==(const TweenHandleId&, const TweenHandleId&) = default;
};

namespace tween_detail {
enum class CallbackKind : uint8_t { Start, Update, Complete, Kill };
void SetEase(TweenHandleId h, Ease ease);
void SetLoops(TweenHandleId h, int count, LoopType type);
void SetRelative(TweenHandleId h, bool relative);
void SetSnapping(TweenHandleId h, bool snapping);
void SetIntId(TweenHandleId h, int id);
void SetStringId(TweenHandleId h, std::string_view id);
void SetLink(TweenHandleId h, const Object& target);
void SetDelay(TweenHandleId h, float seconds);
void SetIgnoreTimeScale(TweenHandleId h, bool ignore);
void SetCallback(TweenHandleId h, CallbackKind kind, TweenCallback&& fn);
void Kill(TweenHandleId h, bool complete);
void Complete(TweenHandleId h);
void Pause(TweenHandleId h);
void Play(TweenHandleId h);
bool IsActive(TweenHandleId h);
bool IsPlaying(TweenHandleId h);
bool IsComplete(TweenHandleId h);
float Elapsed(TweenHandleId h, bool includeLoops);
float Duration(TweenHandleId h, bool includeLoops);
} // namespace tween_detail

// The options and controls shared by Tween and Sequence; each setter returns the handle it was
// called on so that calls chain.
template <class Self> class TweenControls {
public:
    TweenHandleId Handle() const { return _handle; }

    // The default ease is OutQuad.
    Self& SetEase(Ease ease) { return Do(tween_detail::SetEase, ease); }
    // `count` loops in all (1 plays once); -1 loops without end and never completes.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        tween_detail::SetLoops(_handle, count, type);
        return Me();
    }
    // The end value is added to the start value read when the tween starts. Has no effect on a
    // sequence (set it on the tweens inside) nor once the tween has started.
    Self& SetRelative(bool relative = true) { return Do(tween_detail::SetRelative, relative); }
    // Rounds float and vector values to whole units (pixels) on every update, the end value too.
    // Has no effect on colours, rotations and sequences.
    Self& SetSnapping(bool snapping = true) { return Do(tween_detail::SetSnapping, snapping); }
    // An id for Tweens::Kill/Complete/Pause/Play(id). A tween has one id; a new one replaces it.
    Self& SetId(int id) { return Do(tween_detail::SetIntId, id); }
    Self& SetId(std::string_view id) { return Do(tween_detail::SetStringId, id); }
    template <class E>
    requires std::is_enum_v<E> Self& SetId(E id) { return SetId(static_cast<int>(id)); }
    // Once `target` (an object or a component) is destroyed the tween is killed silently: no
    // callback runs and its getter and setter are never called again.
    Self& SetLink(const Object& target) {
        tween_detail::SetLink(_handle, target);
        return Me();
    }
    // Seconds (of the tween's own time) before it starts; the start value is read after the delay.
    Self& SetDelay(float seconds) { return Do(tween_detail::SetDelay, seconds); }
    // true: advances by unscaled time, for what moves while the game is paused (time scale 0).
    Self& SetUpdate(bool ignoreTimeScale) { return Do(tween_detail::SetIgnoreTimeScale, ignoreTimeScale); }

    // When the tween starts (after its delay, once).
    template <class F> Self& OnStart(F&& f) {
        return Callback(tween_detail::CallbackKind::Start, std::forward<F>(f));
    }
    // After every update that moved the tween, its new value already set.
    template <class F> Self& OnUpdate(F&& f) {
        return Callback(tween_detail::CallbackKind::Update, std::forward<F>(f));
    }
    // Once, when the tween reaches its end (never for an endless loop).
    template <class F> Self& OnComplete(F&& f) {
        return Callback(tween_detail::CallbackKind::Complete, std::forward<F>(f));
    }
    // When the tween is killed, also after completing; not when it dies with its link or in Clear.
    template <class F> Self& OnKill(F&& f) {
        return Callback(tween_detail::CallbackKind::Kill, std::forward<F>(f));
    }

    // Ends the tween where it is; with `complete`, first jumps to the end (OnComplete runs). An
    // endless loop cannot complete and is just killed.
    void Kill(bool complete = false) { tween_detail::Kill(_handle, complete); }
    // Jumps to the end: the end value is set, callbacks passed on the way run in time order, then
    // OnComplete, then the tween is killed. Does nothing on an endless loop.
    void Complete() { tween_detail::Complete(_handle); }
    void Pause() { tween_detail::Pause(_handle); }
    // Resumes a paused tween.
    void Play() { tween_detail::Play(_handle); }

    bool IsActive() const { return tween_detail::IsActive(_handle); }
    // Active and not paused (a nested tween answers for its outermost sequence).
    bool IsPlaying() const { return tween_detail::IsPlaying(_handle); }
    // Reached its end. A completed tween is killed at once, so outside its own OnComplete and
    // OnKill only a tween nested in a still-running sequence can answer true.
    bool IsComplete() const { return tween_detail::IsComplete(_handle); }
    // Seconds played after the delay, of all loops or of the current one.
    float Elapsed(bool includeLoops = true) const { return tween_detail::Elapsed(_handle, includeLoops); }
    // Seconds of all loops (infinity for an endless loop) or of one loop, without the delay.
    float Duration(bool includeLoops = true) const { return tween_detail::Duration(_handle, includeLoops); }

    friend bool operator==(const TweenControls& a, const TweenControls& b) { return a._handle == b._handle; }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenHandleId h) : _handle(h) {}
    TweenHandleId _handle;

private:
    Self& Me() { return static_cast<Self&>(*this); }
    template <class Fn, class V> Self& Do(Fn fn, V v) {
        fn(_handle, v);
        return Me();
    }
    template <class F> Self& Callback(tween_detail::CallbackKind kind, F&& f) {
        tween_detail::SetCallback(_handle, kind, TweenCallback(std::forward<F>(f)));
        return Me();
    }
};

class Tween : public TweenControls<Tween> {
public:
    // A stale handle that refers to nothing.
    Tween() = default;
    explicit Tween(TweenHandleId h) : TweenControls(h) {}
};
