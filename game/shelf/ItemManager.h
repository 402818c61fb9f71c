#pragma once
// The product catalogue of the run: which products the shelf levels may put in their boxes, which
// are still locked, and the unlocks won or bought during the current level. One per run: the first
// level scene creates it from its template and it survives every scene load, so its lists live for
// the whole run. Unlock flags are stored per product, one int under the product template's object
// name (1 unlocked, 0 locked).
//
// The lists hold the Item on each product template's root; they never own the templates.
#include <vector>

#include "game/shelf/ItemDB.h"
#include "game/shelf/ListType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Item;

class ItemManager : public Component {
    CS_COMPONENT(ItemManager, Component, deActiveItemsList, activeItemsList, defaultActiveItems,
                 prizeItemsList, dailyItemsList, STEItemsList, toRemoveItems, prioritizeItemsList,
                 boughtItems, boughtItemListTypes, defaultItemDB, dailyItemDB, giftItemDB, STEItemDB,
                 _startedUp)
public:
    // Locked products that can be bought; authored, then reduced at start-up by the stored flags.
    std::vector<Ref<Item>> deActiveItemsList;
    // Products the levels may put in boxes.
    std::vector<Ref<Item>> activeItemsList;
    std::vector<Ref<Item>> defaultActiveItems; // from defaultItemDB
    std::vector<Ref<Item>> prizeItemsList;     // from giftItemDB
    std::vector<Ref<Item>> dailyItemsList;     // from dailyItemDB
    std::vector<Ref<Item>> STEItemsList;       // from STEItemDB
    // Unlocked during this run and not yet given a box; the box row takes entries out.
    std::vector<Ref<Item>> prioritizeItemsList;
    // Unlocked during the current level and applied when the player goes on to the next one.
    std::vector<Ref<Item>> boughtItems;
    std::vector<ListType> boughtItemListTypes; // parallel to boughtItems

    ItemDB defaultItemDB, dailyItemDB, giftItemDB, STEItemDB;

    static ItemManager* ins();

    void Awake() override;
    // The start-up of the run: fills the lists from the product lists and the stored flags. Runs
    // once; later calls do nothing.
    void Start() override;

    // Queues an unlock for the next level. A shop purchase (Deactive) lowers the coin counter on
    // screen by moneyValue at once; nothing is stored until SetActiveBoughtItems.
    void BuyItem(const Ref<Item>& item, int moneyValue, ListType listType);
    // Applies the queued unlocks in order, then empties the queue.
    void SetActiveBoughtItems();
    // Unlocks one product now: it joins the active and prioritised lists and its flag is stored.
    // A product that is not exactly once in the list its kind comes from (the locked list for
    // Deactive and LuckGame, the prize list for Prize, the daily list for Daily) is a content or
    // programming error: it is reported on stderr with the product and the list, nothing changes,
    // and the answer is false.
    bool SetItemActive(const Ref<Item>& item, ListType listType);
    // Stores 1 under the product's template name.
    void SaveItem(const Ref<Item>& item);
    // A uniformly random locked product, or none when every product is unlocked.
    Ref<Item> GetRandomItem() const;

    // The key of a product's unlock flag: its template's object name (empty for none).
    static std::string ItemKey(const Ref<Item>& item);
    // The Item on a template's root, or none.
    static Ref<Item> ItemOf(const GameObject* productTemplate);
    // How often `item` occurs in `list`.
    static int CountIn(const std::vector<Ref<Item>>& list, const Ref<Item>& item);

private:
    std::vector<Ref<Item>> toRemoveItems; // scratch of the start-up
    bool _startedUp = false;
};
