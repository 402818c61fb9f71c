/*
 * A cursor swings along a slider and its distance from the middle sets the multiplier on the
 * level's coins. Each slider change refreshes the two labels through GetClaimValue, and the button
 * uses the same method, so the claim matches the position shown. The amount is fixed at the press
 * in finalMoneyValue and paid through the win panel, after a video or at once when ads are off.
 */
#include "game/economy/UIMultiplier.h"

#include <cmath>
#include <string>

#include "game/economy/WinPanel.h"
#include "game/services/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void UIMultiplier::Awake() {
    if (!compCursorSlider) return;
    Ref<UIMultiplier> self = this;
    compCursorSlider->onValueChanged.AddListener([self](float) {
        if (self) self->OnSliderValueChanged();
    });
}

void UIMultiplier::OnOpen() {
    SliderMove();
    AdsManager::rvImpression(Placement);
}

// One sweep to 0.5 and one to -0.5 take 1.6 s each, at constant speed; completion calls this
// method again, which keeps the cursor swinging. SwingId lets the claim stop it.
void UIMultiplier::SliderMove() {
    if (!compCursorSlider) return;
    Ref<UIMultiplier> self = this;
    Tweens::MakeSequence()
        .Append(DOValue(*compCursorSlider, 0.5f, 1.6f).SetEase(Ease::Linear))
        .Append(DOValue(*compCursorSlider, -0.5f, 1.6f).SetEase(Ease::Linear))
        .SetId(SwingId)
        .SetLink(*compCursorSlider)
        .OnComplete([self] {
            if (self) self->SliderMove();
        });
}

void UIMultiplier::OnSliderValueChanged() {
    const int claim = GetClaimValue();
    if (compMultiplier_TXT) compMultiplier_TXT->SetText("Claim " + std::to_string(claim) + "x");
    if (compCoin_TXT) compCoin_TXT->SetText("+ " + std::to_string(moneyValue * claim));
}

int UIMultiplier::GetClaimValue() const {
    // Both sides of the middle pay alike: -0.2 becomes 0.2, which is above 0.13 but within 0.32,
    // so it gives 3. The limits belong to the higher prize, and a missing slider counts as the
    // middle and gives 5.
    const float v = compCursorSlider ? std::fabs(compCursorSlider->value()) : 0.0f;
    if (v <= 0.13f) return 5;
    if (v <= 0.32f) return 3;
    return 2;
}

void UIMultiplier::OnRewardedAdsButtonClicked() {
    AdsManager::rvCliked(Placement);
    // Stored before the video, since the cursor may have moved by its end. With 50 coins and a 3x
    // claim, 150 is kept for the result.
    finalMoneyValue = moneyValue * GetClaimValue();
    AdsManager* ads = AdsManager::Ins();
    // With no ads manager or with ads inactive, the multiplied amount is paid without a video.
    if (!ads || !ads->isActive) {
        if (compWinPanel) compWinPanel->BTN_Continue(finalMoneyValue);
        Tweens::Kill(SwingId);
        return;
    }
    if (!ads->OnRewardedAdsButtonClicked()) {
        AdsManager::AdNotAvailable("Ad Not Available !!", 0.7f);
        return;
    }
    Ref<UIMultiplier> self = this;
    PublisherRewardedAds::Show(Placement, [self](bool isSuccess) {
        if (self) {
            self->OnRewardedAdsResult(isSuccess);
        } else {
            // The level is gone; the game must not stay paused.
            Time::SetTimeScale(1);
        }
    });
}

void UIMultiplier::OnRewardedAdsResult(bool isSuccess) {
    // A failed video pays nothing and sets the time scale back to 1.
    if (!isSuccess) {
        Time::SetTimeScale(1);
        return;
    }
    AdsManager::rvWatched(Placement);
    if (compWinPanel) compWinPanel->BTN_Continue(finalMoneyValue);
}
