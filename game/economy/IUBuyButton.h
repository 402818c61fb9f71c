#pragma once
// One offer of the end-of-level shop: a product with its price in coins, bought with coins or by
// watching a rewarded video. An offer is bought once: it then shows "SOLD" and does nothing. An
// offer it cannot afford is disabled, its coin and price greyed out. A shop slot with no product
// left to offer shows "SOLD OUT" and is disabled.
//
// A purchase is marked sold only once the shop has passed it on to the catalogue. A coin purchase
// costs moneyValue coins; a purchase by video costs no coins.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Button;
class ConstPanel;
class Image;
class Item;
class ShopPanel;
class Text;

class IUBuyButton : public Component {
    CS_COMPONENT(IUBuyButton, Component, isSold, moneyValue, deactiveColorValue, compButton, compDollarIMG,
                 compMoneyValueText, compShopPanel, compConstPanel, compItem, compVideoButton)
public:
    static constexpr const char* Placement = "RV_EndLevelShop";

    bool isSold = false;
    int moneyValue = 100; // the price in coins
    Color deactiveColorValue = Color(0.55f, 0.55f, 0.55f, 1);
    Ref<Button> compButton; // the coin purchase, on this object
    Ref<Image> compDollarIMG;
    Ref<Text> compMoneyValueText; // the price, then "SOLD"
    Ref<ShopPanel> compShopPanel;
    Ref<ConstPanel> compConstPanel;
    Ref<Item> compItem;          // the product on offer; none for an empty slot
    Ref<Button> compVideoButton; // the purchase by video, when the scene offers one

    void Awake() override;

    // Disables the offer when the balance is below its price; never enables it again.
    void CheckButtonActive();
    // The coin purchase.
    void BuyItem();
    void SetItem(const Ref<Item>& item);
    void ChangeToSold();
    void DeActivateButton();
    // The purchase by video.
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool isSuccess);
    bool hasOffer() const { return static_cast<bool>(compItem); }
};
