#pragma once
// Shortcut tweens of transforms and of anything with a colour, an alpha or a value. Each is linked
// to its target (Tween::SetLink), so destroying the target kills it silently. Positions are in world
// units (pixels on a screen-space canvas), angles in degrees, durations in seconds. Like every tween,
// each reads its start value when it starts and plays at once.
#include <concepts>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

// World position, local position, and one axis of either.
Tween DOMove(Transform& target, Vector3 to, float duration);
Tween DOLocalMove(Transform& target, Vector3 to, float duration);
Tween DOMoveX(Transform& target, float to, float duration);
Tween DOMoveY(Transform& target, float to, float duration);
Tween DOMoveZ(Transform& target, float to, float duration);
Tween DOLocalMoveX(Transform& target, float to, float duration);
Tween DOLocalMoveY(Transform& target, float to, float duration);
Tween DOLocalMoveZ(Transform& target, float to, float duration);

// Local scale.
Tween DOScale(Transform& target, Vector3 to, float duration);
Tween DOScale(Transform& target, float to, float duration);

// World or local rotation to (Fast) or by (LocalAxisAdd) Euler angles.
Tween DORotate(Transform& target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Punches of the local position, scale or rotation (degrees): out by `punch` and back in swings that
// shrink, ending exactly on the start value. `vibrato`: swings per second (at least 2 in all);
// `elasticity` in [0, 1]: how far the swings go back past the start.
Tween DOPunchPosition(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// Shakes of the local position, scale or rotation (degrees) by up to `strength` per axis, ending
// exactly on the start value. `vibrato`: swings per second (at least 2 in all); `randomness`: degrees
// (0..180) by which each swing may turn away from the opposite of the one before; `fadeOut`: the
// swings shrink to nothing. The directions come from the engine's Random, drawn when the shake starts.
Tween DOShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
// The same strength on every axis.
Tween DOShakePosition(Transform& target, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeRotation(Transform& target, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// Sprites, images, text labels, renderers: whatever has a colour.
template <class T>
concept ColorTweenTarget = requires(T& t, const T& ct, const Color& c) {
    { ct.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
    { t.gameObject() } -> std::convertible_to<GameObject&>;
};

// Canvas groups: whatever has an alpha of its own.
template <class T>
concept AlphaTweenTarget = requires(T& t, const T& ct, float a) {
    { ct.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// Sliders: whatever has a float value.
template <class T>
concept ValueTweenTarget = requires(T& t, const T& ct, float v) {
    { ct.value() } -> std::convertible_to<float>;
    t.SetValue(v);
};

namespace tween_detail {
template <class T> Tween LinkTo(Tween t, T& target) {
    if constexpr (std::is_base_of_v<Object, T>)
        t.SetLink(target);
    else if constexpr (requires { target.gameObject(); })
        t.SetLink(target.gameObject());
    return t;
}
} // namespace tween_detail

template <ColorTweenTarget T> Tween DOColor(T& target, Color to, float duration) {
    T* p = &target;
    return tween_detail::LinkTo(Tweens::To([p] { return static_cast<Color>(p->GetColor()); },
                                           [p](Color c) { p->SetColor(c); }, to, duration),
                                target);
}

// The alpha alone; the other channels are read back on every update. A DOColor of the same target
// drives the alpha too, so run the two one after the other.
template <ColorTweenTarget T> Tween DOFade(T& target, float alpha, float duration) {
    T* p = &target;
    return tween_detail::LinkTo(Tweens::To([p] { return static_cast<Color>(p->GetColor()).a; },
                                           [p](float a) {
                                               Color c = p->GetColor();
                                               c.a = a;
                                               p->SetColor(c);
                                           },
                                           alpha, duration),
                                target);
}

template <AlphaTweenTarget T>
requires(!ColorTweenTarget<T>) Tween DOFade(T& target, float alpha, float duration) {
    T* p = &target;
    return tween_detail::LinkTo(Tweens::To([p] { return static_cast<float>(p->GetAlpha()); },
                                           [p](float a) { p->SetAlpha(a); }, alpha, duration),
                                target);
}

template <ValueTweenTarget T> Tween DOValue(T& target, float to, float duration) {
    T* p = &target;
    return tween_detail::LinkTo(Tweens::To([p] { return static_cast<float>(p->value()); },
                                           [p](float v) { p->SetValue(v); }, to, duration),
                                target);
}

// Counts whole numbers from `from` to `to` over `duration` seconds, handing each value (rounded to the
// nearest) to `setter`; `from` is set when the count starts. Not linked: link it to the label.
template <class S>
requires std::invocable<S&, int> Tween DOCount(S setter, int from, int to, float duration) {
    return Tweens::To([from] { return from; }, std::move(setter), to, duration);
}
