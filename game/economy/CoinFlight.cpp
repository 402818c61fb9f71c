/*
 * Builds one tween sequence per coin and leaves it to run by itself. The growth is joined to the
 * hop, so the steps take 0.2 + 0.6 + 0.2 = 1 second, with the sound and haptic at 0.2.
 */
#include "game/economy/CoinFlight.h"

#include "game/economy/Feedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

void FlyCoin(const GameObject& coinTemplate, const Vector3& start, Transform* parent, const Vector3& target) {
    const Vector2 r = Random::insideUnitCircle();
    GameObject* coin = Instantiate(coinTemplate, start, Quaternion(1, 0, 0, 0), parent);
    Transform& t = coin->transform();
    // The completion callback checks this reference, since the coin may already be gone.
    Ref<GameObject> ref = coin;
    Tweens::MakeSequence()
        .Append(DOMove(t, t.position() + Vector3(r.x * 50, r.y * 50, 0), 0.2f))
        .Join(DOScale(t, 1.0f, 0.2f))
        .AppendCallback([] {
            PlaySound("Coin");
            Vibrate(HapticTypes::MediumImpact);
        })
        .Append(DOMove(t, target, 0.6f).SetEase(Ease::InCubic))
        .Append(DOScale(t, 0.0f, 0.2f))
        .SetLink(*coin)
        .OnComplete([ref] {
            if (ref) Destroy(ref.Get());
        });
}
