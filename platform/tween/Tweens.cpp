/*
 * Forwards the static tween calls to the single engine instance, which holds the state; nothing is
 * kept here. A call by id first turns the int or string into an engine key, then passes that key
 * with one operation to the engine and returns the count it gives back. The per-frame step comes
 * from the hook that Install adds to the frame loop.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenEngine.h"

using tween_detail::TweenEngine;

Tween tween_detail::CreateTween(const TweenSetup& setup, TweenGetter&& getter, TweenSetter&& setter) {
    return Tween(TweenEngine::Get().CreateTween(setup, std::move(getter), std::move(setter)));
}

Sequence Tweens::MakeSequence() {
    return Sequence(TweenEngine::Get().CreateSequence());
}

namespace {
using Op = TweenEngine::IdOp;
int ForInt(int id, Op op) {
    return TweenEngine::Get().ForId(TweenEngine::Get().IntKey(id), op);
}
int ForString(std::string_view id, Op op) {
    // A string never used as an id has no tweens; looking it up must not add it.
    uint64_t key = TweenEngine::Get().StringKey(id, false);
    // Key 0 stands for a string the engine does not know: the result is 0 and ForId is not asked
    // about it.
    return key == 0 ? 0 : TweenEngine::Get().ForId(key, op);
}
} // namespace

int Tweens::Kill(int id, bool complete) {
    // Completing and killing is one operation, not a Complete followed by a Kill, so the id is
    // looked up once and a single count comes back.
    return ForInt(id, complete ? Op::KillComplete : Op::Kill);
}
int Tweens::Kill(std::string_view id, bool complete) {
    return ForString(id, complete ? Op::KillComplete : Op::Kill);
}
int Tweens::Complete(int id) {
    return ForInt(id, Op::Complete);
}
int Tweens::Complete(std::string_view id) {
    return ForString(id, Op::Complete);
}
int Tweens::Pause(int id) {
    return ForInt(id, Op::Pause);
}
int Tweens::Pause(std::string_view id) {
    return ForString(id, Op::Pause);
}
int Tweens::Play(int id) {
    return ForInt(id, Op::Play);
}
int Tweens::Play(std::string_view id) {
    return ForString(id, Op::Play);
}

int Tweens::KillAll(bool complete) {
    return TweenEngine::Get().KillAll(complete);
}
void Tweens::Clear() {
    TweenEngine::Get().Clear();
}
void Tweens::Update(float scaledDelta, float unscaledDelta) {
    TweenEngine::Get().Update(scaledDelta, unscaledDelta);
}
int Tweens::LiveCount() {
    return TweenEngine::Get().LiveCount();
}

void Tweens::Install(FrameLoop& loop) {
    // Both deltas are read when the hook runs, not when it is added, so every run passes the
    // current frame's times.
    loop.AddHook(FramePhase::Tweens, [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}
