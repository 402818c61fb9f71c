/*
 * Turns the level's completion into a number of stars and queues one lighting callback per star on
 * a single sequence. The sequence is linked to this object, and each callback checks that the
 * component still exists.
 */
#include "game/economy/UIStars.h"

#include <algorithm>

#include "game/economy/Feedback.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"

void UIStars::FindCountOfStars() {
    if (const GameManager* g = GameManager::ins()) {
        // Both tests run in rising order: 0.8 gives 2, while 1.0 sets 2 and then 3.
        if (g->percentage >= 0.75f) starCount = 2;
        if (g->percentage >= 1.0f) starCount = 3;
    }
    // Limiting the count to the images present keeps the index in LightStar within range.
    const int count = std::min(starCount, static_cast<int>(starImg.size()));
    Ref<UIStars> self = this;
    Sequence s = Tweens::MakeSequence();
    for (int i = 0; i < count; ++i) {
        s.AppendCallback([self, i] {
            if (self) self->LightStar(i);
        });
        // No gap follows the last star; three stars light at 0, 0.5 and 1 second.
        if (i + 1 < count) s.AppendInterval(0.5f);
    }
    s.SetLink(gameObject());
}

void UIStars::LightStar(int index) {
    Image* star = starImg[static_cast<size_t>(index)];
    if (!star) return;
    DOPunchScale(star->transform(), {1, 1, 1}, 0.5f, 5, 1);
    DOColor(*star, starColor, 0.1f);
    Vibrate(HapticTypes::HeavyImpact);
    PlaySound("Star_1");
}
