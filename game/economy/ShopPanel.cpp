/*
 * Each opening takes a new list of locked products, draws the offers from it and hands them to the
 * picture, name and button of each slot. The buttons are then checked for price, which must come
 * after they have their items. A purchase goes through the catalogue and repeats that check.
 */
#include "game/economy/ShopPanel.h"

#include "game/economy/IUBuyButton.h"
#include "game/economy/LockedProducts.h"
#include "game/flow/LevelManager.h"
#include "game/services/AdsManager.h"
#include "game/shelf/Item.h"
#include "game/shelf/ItemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ShopPanel::OnOpen() {
    GetThreeRandomItem();
    CheckButtonsActive();
    AdsManager::rvImpression(IUBuyButton::Placement);
}

void ShopPanel::GetThreeRandomItem() {
    cloneDeActiveItemsList = LockedProductsOnOffer();
    // Drawing removes the product from the list, so offers differ. With two products left, slots 0
    // and 1 are filled and slot 2 gets none: its picture is hidden, its name is blank and its
    // button receives an empty item.
    for (int i = 0; i < OfferCount; ++i) {
        const Ref<Item> item = GetRandomItem();
        const size_t slot = static_cast<size_t>(i);
        if (slot < shopImages.size() && shopImages[slot]) {
            Image& picture = *shopImages[slot];
            if (item) picture.sprite = item->itemSpr;
            picture.gameObject().SetActive(static_cast<bool>(item));
        }
        if (slot < shopTXTs.size() && shopTXTs[slot]) shopTXTs[slot]->SetText(item ? item->itemName : "");
        if (slot < buyButtons.size() && buyButtons[slot]) buyButtons[slot]->SetItem(item);
    }
}

Ref<Item> ShopPanel::GetRandomItem() {
    if (cloneDeActiveItemsList.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list.
    const int i = Random::Range(0, static_cast<int>(cloneDeActiveItemsList.size()));
    Ref<Item> item = cloneDeActiveItemsList[static_cast<size_t>(i)];
    cloneDeActiveItemsList.erase(cloneDeActiveItemsList.begin() + i);
    return item;
}

bool ShopPanel::BuyItem(const Ref<Item>& item, int moneyValue) {
    ItemManager* catalogue = ItemManager::ins();
    if (!catalogue || !item) return false;
    catalogue->BuyItem(item, moneyValue, ListType::Deactive);
    // The coins may have dropped, so the other offers are checked again.
    CheckButtonsActive();
    return true;
}

void ShopPanel::CheckButtonsActive() {
    for (const Ref<IUBuyButton>& button : buyButtons)
        if (button) button->CheckButtonActive();
}

void ShopPanel::NextLevelButton() {
    if (LevelManager* level = LevelManager::Ins()) level->OnNextLevel();
}
