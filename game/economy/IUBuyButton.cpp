/*
 * Takes an offer through two purchase paths, coins and video, which meet in the shop's BuyItem and
 * finish in ChangeToSold. Both test isSold first and set it only after the shop accepts, so a
 * repeated click buys nothing and a refused purchase leaves the offer open.
 */
#include "game/economy/IUBuyButton.h"

#include "game/economy/ConstPanel.h"
#include "game/economy/Feedback.h"
#include "game/economy/ShopPanel.h"
#include "game/services/AdsManager.h"
#include "game/shelf/Item.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void IUBuyButton::Awake() {
    compButton = GetComponent<Button>();
}

void IUBuyButton::CheckButtonActive() {
    // A balance equal to the price is enough: 100 coins keep an offer of 100 enabled.
    if (compConstPanel && compConstPanel->GetCoinOnScene() < moneyValue) DeActivateButton();
}

void IUBuyButton::SetItem(const Ref<Item>& item) {
    compItem = item;
    if (item) return;
    if (compMoneyValueText) compMoneyValueText->SetText("SOLD OUT");
    DeActivateButton();
    if (compVideoButton) compVideoButton->interactable = false;
}

void IUBuyButton::BuyItem() {
    if (isSold || !compItem || !compShopPanel) return;
    if (!compShopPanel->BuyItem(compItem, moneyValue)) return;
    PlaySound("Coin");
    Vibrate(HapticTypes::HeavyImpact);
    isSold = true;
    ChangeToSold();
}

void IUBuyButton::ChangeToSold() {
    if (compMoneyValueText) compMoneyValueText->SetText("SOLD");
    DeActivateButton();
    if (compVideoButton) compVideoButton->interactable = false;
}

void IUBuyButton::DeActivateButton() {
    if (compButton) compButton->interactable = false;
    if (compDollarIMG) DOColor(*compDollarIMG, deactiveColorValue, 0.1f);
    if (compMoneyValueText) DOColor(*compMoneyValueText, deactiveColorValue, 0.1f);
}

void IUBuyButton::OnRewardedAdsButtonClicked() {
    AdsManager::rvCliked(Placement);
    AdsManager* ads = AdsManager::Ins();
    if (!ads || !ads->OnRewardedAdsButtonClicked()) {
        OnRewardedAdsResult(false);
        return;
    }
    // The result may arrive after this button is destroyed, so the callback holds a reference it
    // can test. In that case it only restores the time scale and buys nothing.
    Ref<IUBuyButton> self = this;
    PublisherRewardedAds::Show(Placement, [self](bool isSuccess) {
        if (self) {
            self->OnRewardedAdsResult(isSuccess);
        } else {
            Time::SetTimeScale(1);
        }
    });
}

void IUBuyButton::OnRewardedAdsResult(bool isSuccess) {
    if (!isSuccess) {
        Time::SetTimeScale(1);
        AdsManager::AdNotAvailable("Ad Not Available !!", 0.7f);
        return;
    }
    AdsManager::rvWatched(Placement);
    // Checked again here because the offer may have been sold for coins between the request and
    // the result.
    if (isSold || !compItem || !compShopPanel) return;
    // The video is the price: no coins are taken.
    if (!compShopPanel->BuyItem(compItem, 0)) return;
    Vibrate(HapticTypes::HeavyImpact);
    isSold = true;
    ChangeToSold();
}
