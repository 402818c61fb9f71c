/*
 * Builds ready-made tweens for a transform's position, scale and rotation. The public functions
 * pick a space, axis or channel and hand over to the builders in the anonymous namespace. Those
 * fill a TweenSetup and pair it with a getter and setter for one property of the transform. They
 * end in Linked, which creates the tween and ties it to the target's game object. The getter and
 * setter hold a bare pointer to the transform, so that link is what ends the tween once the target
 * is gone.
 */
#include "platform/tween/TweenShortcuts.h"

using tween_detail::MakeGetter;
using tween_detail::MakeSetter;
using tween_detail::TweenSetup;

namespace {
// Fields not set here keep TweenSetup's defaults, and callers add what their kind needs. `end` has
// four components for every kind: a Vector3 is padded with 0, a float goes into the first.
TweenSetup MakeSetup(TweenValueKind kind, Vector4 end, float duration) {
    TweenSetup s;
    s.kind = kind;
    s.end = end;
    s.duration = duration;
    return s;
}

// The getter and setter are moved into the new tween, so a caller's objects are spent after this
// call.
Tween Linked(Transform& target, const TweenSetup& setup, TweenGetter&& getter, TweenSetter&& setter) {
    Tween t = tween_detail::CreateTween(setup, std::move(getter), std::move(setter));
    return t.SetLink(target.gameObject());
}

// The lambdas copy the pointer, so they stay usable after this function returns. The setter writes
// all three coordinates, so an Axis tween of the same transform running alongside gets its
// coordinate overwritten.
Tween Position(Transform& target, Vector3 to, float duration, bool world) {
    Transform* t = &target;
    TweenSetup setup = MakeSetup(TweenValueKind::Vector3, Vector4(to, 0), duration);
    if (world)
        return Linked(target, setup, MakeGetter<Vector3>([t] { return t->position(); }),
                      MakeSetter<Vector3>([t](Vector3 p) { t->SetPosition(p); }));
    return Linked(target, setup, MakeGetter<Vector3>([t] { return t->localPosition; }),
                  MakeSetter<Vector3>([t](Vector3 p) { t->localPosition = p; }));
}

// One coordinate moves; the others are read back on every update, so other tweens may move them.
Tween Axis(Transform& target, int axis, float to, float duration, bool world) {
    Transform* t = &target;
    // The goal goes into the first component whatever the axis; `axis` matters only inside the
    // lambdas. DOMoveY to 5 gives axis 1 and an end of (5, 0, 0, 0).
    TweenSetup setup = MakeSetup(TweenValueKind::Float, Vector4(to, 0, 0, 0), duration);
    if (world)
        return Linked(target, setup, MakeGetter<float>([t, axis] { return t->position()[axis]; }),
                      MakeSetter<float>([t, axis](float v) {
                          // The world position is set as a whole, hence the fresh read: at (1, 2,
                          // 3) with axis 1 and v = 5, (1, 5, 3) is written.
                          Vector3 p = t->position();
                          p[axis] = v;
                          t->SetPosition(p);
                      }));
    return Linked(target, setup, MakeGetter<float>([t, axis] { return t->localPosition[axis]; }),
                  MakeSetter<float>([t, axis](float v) { t->localPosition[axis] = v; }));
}

// The end stays in Euler degrees while the getter and setter exchange quaternions, so the kind
// must be one that accepts this mix. A mode other than Fast is taken as an added rotation.
Tween Rotation(Transform& target, Vector3 euler, float duration, RotateMode mode, bool world) {
    Transform* t = &target;
    TweenValueKind kind =
        mode == RotateMode::Fast ? TweenValueKind::RotateEuler : TweenValueKind::RotateLocalAdd;
    TweenSetup setup = MakeSetup(kind, Vector4(euler, 0), duration);
    if (world)
        return Linked(target, setup, MakeGetter<Quaternion>([t] { return t->rotation(); }),
                      MakeSetter<Quaternion>([t](Quaternion q) { t->SetRotation(q); }));
    return Linked(target, setup, MakeGetter<Quaternion>([t] { return t->localRotation; }),
                  MakeSetter<Quaternion>([t](Quaternion q) { t->localRotation = q; }));
}

// The local property that a punch or shake moves.
enum class Channel { Position, Scale, Rotation };

// Replaces the kind in `base` with the one that fits the channel, so callers need not get it
// right. Rotation is split off because its values are quaternions; scale and position share the
// vector kinds.
Tween Oscillate(Transform& target, Channel channel, bool shake, const TweenSetup& base) {
    Transform* t = &target;
    TweenSetup setup = base;
    if (channel == Channel::Rotation) {
        setup.kind = shake ? TweenValueKind::ShakeRotation : TweenValueKind::PunchRotation;
        return Linked(target, setup, MakeGetter<Quaternion>([t] { return t->localRotation; }),
                      MakeSetter<Quaternion>([t](Quaternion q) { t->localRotation = q; }));
    }
    setup.kind = shake ? TweenValueKind::ShakeVector : TweenValueKind::PunchVector;
    if (channel == Channel::Scale)
        return Linked(target, setup, MakeGetter<Vector3>([t] { return t->localScale; }),
                      MakeSetter<Vector3>([t](Vector3 s) { t->localScale = s; }));
    return Linked(target, setup, MakeGetter<Vector3>([t] { return t->localPosition; }),
                  MakeSetter<Vector3>([t](Vector3 p) { t->localPosition = p; }));
}

// `punch` is stored as the end but is an offset from the start, not a destination: a scale punch
// of 0.2 per axis on a scale of 1 swings out towards 1.2 and returns to 1.
Tween Punch(Transform& target, Channel channel, Vector3 punch, float duration, int vibrato,
            float elasticity) {
    TweenSetup setup = MakeSetup(TweenValueKind::PunchVector, Vector4(punch, 0), duration);
    setup.vibrato = vibrato;
    setup.elasticity = elasticity;
    return Oscillate(target, channel, false, setup);
}

Tween Shake(Transform& target, Channel channel, float duration, Vector3 strength, int vibrato,
            float randomness, bool fadeOut) {
    // As with a punch, the end carries a size, here the strength per axis. ShakeVector is
    // provisional: for rotation, Oscillate turns it into ShakeRotation.
    TweenSetup setup = MakeSetup(TweenValueKind::ShakeVector, Vector4(strength, 0), duration);
    setup.vibrato = vibrato;
    setup.randomness = randomness;
    setup.fadeOut = fadeOut;
    return Oscillate(target, channel, true, setup);
}
} // namespace

Tween DOMove(Transform& target, Vector3 to, float duration) {
    return Position(target, to, duration, true);
}
Tween DOLocalMove(Transform& target, Vector3 to, float duration) {
    return Position(target, to, duration, false);
}
Tween DOMoveX(Transform& target, float to, float duration) {
    return Axis(target, 0, to, duration, true);
}
Tween DOMoveY(Transform& target, float to, float duration) {
    return Axis(target, 1, to, duration, true);
}
Tween DOMoveZ(Transform& target, float to, float duration) {
    return Axis(target, 2, to, duration, true);
}
Tween DOLocalMoveX(Transform& target, float to, float duration) {
    return Axis(target, 0, to, duration, false);
}
Tween DOLocalMoveY(Transform& target, float to, float duration) {
    return Axis(target, 1, to, duration, false);
}
Tween DOLocalMoveZ(Transform& target, float to, float duration) {
    return Axis(target, 2, to, duration, false);
}

Tween DOScale(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Linked(target, MakeSetup(TweenValueKind::Vector3, Vector4(to, 0), duration),
                  MakeGetter<Vector3>([t] { return t->localScale; }),
                  MakeSetter<Vector3>([t](Vector3 s) { t->localScale = s; }));
}
Tween DOScale(Transform& target, float to, float duration) {
    // The explicit Vector3 selects the other overload; passing the float on would call this
    // function again without end.
    return DOScale(target, Vector3(to), duration);
}

Tween DORotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(target, euler, duration, mode, true);
}
Tween DOLocalRotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(target, euler, duration, mode, false);
}

// Punches and shakes work on local values, so a position punch follows the parent's axes, unlike
// DOMove, which works in world space.
Tween DOPunchPosition(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, Channel::Position, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, Channel::Scale, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, Channel::Rotation, punch, duration, vibrato, elasticity);
}

// Duration comes before strength here, whereas the punches take the vector first.
Tween DOShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(target, Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Shake(target, Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(target, Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
// Widening the strength to a Vector3 picks the per-axis overload, as in DOScale: 3 becomes (3, 3,
// 3).
Tween DOShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(target, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& target, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    return DOShakeScale(target, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakeRotation(target, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
