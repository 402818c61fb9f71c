/*
 * Slides the slider to the new completion and, once the slide ends, compares its value with the
 * star thresholds. The three Percent flags remember which stars are lit, so a star is animated
 * when its threshold is crossed and not on every update.
 */
#include "game/shelf/UILevelPercentage.h"

#include "game/flow/GameManager.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

void UILevelPercentage::Start() {
    GameManager* g = GameManager::ins();
    if (g && g->isCustomerLevel && compPercentageSlider) compPercentageSlider->gameObject().SetActive(false);
}

void UILevelPercentage::SetValue(float percantage) {
    if (!compPercentageSlider) return;
    Ref<UILevelPercentage> self = this;
    DOValue(*compPercentageSlider, percantage, SlideDuration).OnComplete([self] {
        if (self) self->CheckStartWillOpen();
    });
}

void UILevelPercentage::CheckStartWillOpen() {
    if (!compPercentageSlider) return;
    const float v = compPercentageSlider->value();
    // With no star lit, a value of 0.75 takes the first branch; the next check at 0.75 finds
    // Percent50 set and lights the second star.
    if (v >= FirstStar && !Percent50) {
        Percent50 = true;
        OpenStar(0);
    } else if (v >= SecondStar && !Percent70) {
        Percent70 = true;
        OpenStar(1);
    } else if (v >= ThirdStar && !Percent100) {
        Percent100 = true;
        OpenStar(2);
    }
    // Stars also go out lowest threshold first: with all three lit, a drop to 0.6 puts out the
    // second star now and the third on the next check.
    if (v < FirstStar && Percent50) {
        Percent50 = false;
        CloseStar(0);
    } else if (v < SecondStar && Percent70) {
        Percent70 = false;
        CloseStar(1);
    } else if (v < ThirdStar && Percent100) {
        Percent100 = false;
        CloseStar(2);
    }
}

void UILevelPercentage::OpenStar(int starListPos) {
    if (starListPos < 0 || starListPos >= static_cast<int>(stars.size())) return;
    Image* star = stars[static_cast<size_t>(starListPos)];
    if (!star) return;
    Transform& t = star->transform();
    // The last tween brings the scale to exactly 1, even if the punch began while the star was at
    // another size.
    Tweens::MakeSequence()
        .Append(DOPunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 3, 1))
        .Join(DOColor(*star, LitColor, 0.5f))
        .Append(DOScale(t, Vector3(1, 1, 1), 0.1f))
        .SetLink(star->gameObject());
}

void UILevelPercentage::CloseStar(int starListPos) {
    if (starListPos < 0 || starListPos >= static_cast<int>(stars.size())) return;
    if (Image* star = stars[static_cast<size_t>(starListPos)]) DOColor(*star, startCloseColor, 0.1f);
}
