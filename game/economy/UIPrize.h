#pragma once
// The win screen's prize meter: a picture of the next prize product that fills up by 20 % a won
// level. When a win fills it to 100 % the product is handed to the catalogue as a prize (free,
// unlocked when the next level loads), and the catalogue then moves the stored prize index on.
//
// The prize list is the catalogue's gift list unless the scene gives one of its own; its position
// comes from "PPrizeItemIndex", which restarts at 0 when it is missing or outside the list.
#include <vector>

#include "game/shelf/ItemDB.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CanvasGroup;
class Image;
class Item;
class NewItemPanel;
class ParticleSystem;
class ShopPanel;
class Text;
class WinPanel;

class UIPrize : public Component {
    CS_COMPONENT(UIPrize, Component, compPrizeContainer, compPrizePercentText, compPrizePercentImage,
                 compPrizeSiluetImage, _prizeStartValue, compWinPanel, compShopPanel, compNewItemPanel,
                 giftItemDB, prizeItem, itemIndex, compConfetti1)
public:
    Ref<CanvasGroup> compPrizeContainer; // faded in when the meter moves
    Ref<Text> compPrizePercentText;
    Ref<Image> compPrizePercentImage; // the prize's picture, filled by the meter's fraction
    Ref<Image> compPrizeSiluetImage;  // the same picture, as a silhouette behind the fill
    Ref<WinPanel> compWinPanel;
    Ref<ShopPanel> compShopPanel;
    Ref<NewItemPanel> compNewItemPanel;
    ItemDB giftItemDB; // empty: the catalogue's gift list
    Ref<Item> prizeItem;
    int itemIndex = 0;
    Ref<ParticleSystem> compConfetti1;

    void Awake() override;

    // Picks the prize product from the stored index and shows its picture.
    void SetPrizeItem();
    // The meter's value at level start, in percent (0 to below 100).
    void SetValues(float prizeValue);
    // Raises the meter by `increase` percent over `duration` seconds, after its entrance; at 100 %
    // the prize is won.
    void UpdatePrizePercent(float increase, float duration);
    void PlayConfetti();
    float prizeStartValue() const { return _prizeStartValue; }
    // Whether this level's win filled the meter and queued the prize.
    bool prizeGiven() const { return _run.given; }

private:
    const ItemDB& PrizeList() const;
    void ShowFraction(float percent);
    void CountTo(float end, float duration);
    void GivePrize();
    float _prizeStartValue = 0;
    struct Run {
        int counter = 0; // the last value that ticked
        bool given = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    };
    Run _run;
};
