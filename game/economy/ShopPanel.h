#pragma once
// The end-of-level shop (CanvasId::ItemShop), opened after the win screen or the lucky cups. Each
// opening offers up to three different locked products, drawn at random from those the level has
// not already won or bought; with fewer left, the remaining slots are empty ("SOLD OUT"), so every
// offer is a product the catalogue can unlock. Its next-level button goes on to the next level.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ConstPanel;
class IUBuyButton;
class Image;
class Item;
class Text;

class ShopPanel : public Component {
    CS_COMPONENT(ShopPanel, Component, shopImages, shopTXTs, buyButtons, cloneDeActiveItemsList,
                 compConstPanel)
public:
    static constexpr int OfferCount = 3;

    std::vector<Ref<Image>> shopImages;       // picture of offer 0, 1, 2
    std::vector<Ref<Text>> shopTXTs;          // name of offer 0, 1, 2
    std::vector<Ref<IUBuyButton>> buyButtons; // buy button of offer 0, 1, 2
    // The products still to draw offers from, taken when the shop opens.
    std::vector<Ref<Item>> cloneDeActiveItemsList;
    Ref<ConstPanel> compConstPanel;

    // When the panel opens: draws the offers, disables those too dear, reports the video offer.
    void OnOpen();
    void GetThreeRandomItem();
    // A product drawn uniformly from cloneDeActiveItemsList and taken out of it; none when empty.
    Ref<Item> GetRandomItem();
    // Hands a purchase to the catalogue (a coin price lowers the counter at once), then disables
    // the offers that are now too dear. False, with nothing changed, without a catalogue.
    bool BuyItem(const Ref<Item>& item, int moneyValue);
    void CheckButtonsActive();
    void NextLevelButton();
};
