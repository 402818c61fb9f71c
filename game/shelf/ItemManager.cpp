/*
 * Keeps the lists of locked and available products in step with the flags in the preference store.
 * Start builds the lists from the product databases and those flags. During a level BuyItem only
 * queues an unlock; SetActiveBoughtItems later hands each queued entry to SetItemActive, which
 * checks it, adds it to the pool and stores its flag. Lists are matched by object identity but
 * flags by template name, so two templates with the same name would share one flag.
 */
#include "game/shelf/ItemManager.h"

#include <algorithm>
#include <iostream>

#include "game/economy/ConstPanel.h"
#include "game/flow/SaveKeys.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "platform/prefs/PlayerPrefs.h"

// Products are handled by identity and template name only, so this file goes through the untyped
// side of Ref and never needs the Item class itself.
namespace {
bool Same(const Ref<Item>& a, const Ref<Item>& b) {
    return a.GetObject() == b.GetObject();
}

void AppendAll(std::vector<Ref<Item>>& out, const ItemDB& db) {
    // A template without an Item on its root is skipped, so the resulting list can be shorter than
    // the database's Count().
    for (const Ref<GameObject>& t : db.items)
        if (Ref<Item> item = ItemManager::ItemOf(t.Get()); item) out.push_back(item);
}

bool IsUnlocked(const Ref<Item>& item) {
    const std::string key = ItemManager::ItemKey(item);
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key, 0) == 1;
}

void Remove(std::vector<Ref<Item>>& list, const Ref<Item>& item) {
    // Erases the first match only, and does nothing when there is none.
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<Item>& e) { return Same(e, item); });
    if (it != list.end()) list.erase(it);
}

// The coin counter on screen. Kept in one place: the counter belongs to the win screen's module.
void LowerShownCoins(int amount);
} // namespace

ItemManager* ItemManager::ins() {
    return SceneSingleton<ItemManager>::Get();
}

std::string ItemManager::ItemKey(const Ref<Item>& item) {
    // An empty reference fails the cast and yields an empty key, for which SaveItem stores
    // nothing.
    auto* c = dynamic_cast<const Component*>(item.GetObject());
    return c ? c->gameObject().name : std::string();
}

Ref<Item> ItemManager::ItemOf(const GameObject* productTemplate) {
    Ref<Item> item;
    if (productTemplate) item.SetObject(productTemplate->GetComponentByTypeName("Item"));
    return item;
}

int ItemManager::CountIn(const std::vector<Ref<Item>>& list, const Ref<Item>& item) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const Ref<Item>& e) { return Same(e, item); }));
}

void ItemManager::Awake() {
    SceneSingleton<ItemManager>::Set(this);
    DontDestroyOnLoad(gameObject());
}

void ItemManager::Start() {
    // Everything below appends, so a second run would list the products twice.
    if (_startedUp) return;
    _startedUp = true;
    AppendAll(prizeItemsList, giftItemDB);
    AppendAll(dailyItemsList, dailyItemDB);
    AppendAll(STEItemsList, STEItemDB);
    AppendAll(defaultActiveItems, defaultItemDB);

    // Default products join without a flag check; prizes join only when their stored flag is 1.
    activeItemsList.insert(activeItemsList.end(), defaultActiveItems.begin(), defaultActiveItems.end());
    for (const Ref<Item>& item : prizeItemsList)
        if (IsUnlocked(item)) activeItemsList.push_back(item);

    toRemoveItems.clear();
    // A product without a flag gets a stored 0 and stays locked. Unlocked ones are noted here and
    // removed after the loop, because erasing from the vector being walked would invalidate its
    // iterators.
    for (const Ref<Item>& item : deActiveItemsList) {
        const std::string key = ItemKey(item);
        if (!PlayerPrefs::HasKey(key)) {
            PlayerPrefs::SetInt(key, 0);
        } else if (PlayerPrefs::GetInt(key, 0) == 1) {
            activeItemsList.push_back(item);
            toRemoveItems.push_back(item);
        }
    }
    for (const Ref<Item>& item : toRemoveItems)
        Remove(deActiveItemsList, item);
    toRemoveItems.clear();

    // A daily reward or timed-event product stays unlocked across launches like any other: its
    // stored flag is the player's, so it joins the pool again unless another list brought it in.
    for (const auto* list : {&dailyItemsList, &STEItemsList})
        for (const Ref<Item>& item : *list)
            if (IsUnlocked(item) && CountIn(activeItemsList, item) == 0) activeItemsList.push_back(item);
}

void ItemManager::BuyItem(const Ref<Item>& item, int moneyValue, ListType listType) {
    if (listType == ListType::Deactive) LowerShownCoins(moneyValue);
    // Entry i of one vector belongs to entry i of the other, so both must be pushed and cleared
    // together.
    boughtItems.push_back(item);
    boughtItemListTypes.push_back(listType);
}

void ItemManager::SetActiveBoughtItems() {
    for (size_t i = 0; i < boughtItems.size() && i < boughtItemListTypes.size(); ++i)
        SetItemActive(boughtItems[i], boughtItemListTypes[i]);
    boughtItems.clear();
    boughtItemListTypes.clear();
}

bool ItemManager::SetItemActive(const Ref<Item>& item, ListType listType) {
    std::vector<Ref<Item>>* source = nullptr;
    const char* sourceName = "";
    switch (listType) {
    case ListType::Deactive:
    case ListType::LuckGame:
        source = &deActiveItemsList;
        sourceName = "deActiveItemsList";
        break;
    case ListType::Prize:
        source = &prizeItemsList;
        sourceName = "prizeItemsList";
        break;
    case ListType::Daily:
        source = &dailyItemsList;
        sourceName = "dailyItemsList";
        break;
    // This kind has no source list to check against, so source stays null and the product only has
    // to be non-empty.
    case ListType::STE:
        break;
    }
    if (source) {
        // An empty reference counts as 0 and is refused, instead of being compared with the list's
        // entries. The check stands before the first change, so a refusal leaves lists and flags
        // as they were.
        const int found = item ? CountIn(*source, item) : 0;
        if (found != 1) {
            std::cerr << "ItemManager.SetItemActive: product \"" << (item ? ItemKey(item) : "(none)")
                      << "\" unlocked as " << ListTypeName(listType) << " must be in " << sourceName
                      << " exactly once, found " << found << " times; nothing changed\n";
            return false;
        }
    } else if (!item) {
        std::cerr << "ItemManager.SetItemActive: no product given for " << ListTypeName(listType)
                  << "; nothing changed\n";
        return false;
    }

    // Comparing the pointer covers both Deactive and LuckGame. Only the locked list gives up its
    // entry; prize and daily products stay in their source lists.
    if (source == &deActiveItemsList) Remove(deActiveItemsList, item);
    if (listType == ListType::Prize) {
        const int i = ReadKey(SaveKeys::PrizeItemIndex);
        const int n = giftItemDB.Count();
        WriteKey(SaveKeys::PrizeItemIndex, n < i ? 0 : i + 1);
    }
    activeItemsList.push_back(item);
    prioritizeItemsList.push_back(item);
    SaveItem(item);
    return true;
}

void ItemManager::SaveItem(const Ref<Item>& item) {
    const std::string key = ItemKey(item);
    if (!key.empty()) PlayerPrefs::SetInt(key, 1);
}

Ref<Item> ItemManager::GetRandomItem() const {
    // Without this check an empty list would still be indexed below.
    if (deActiveItemsList.empty()) return {};
    return deActiveItemsList[static_cast<size_t>(
        Random::Range(0, static_cast<int>(deActiveItemsList.size())))];
}

namespace {
void LowerShownCoins(int amount) {
    BaseCanvasManager* canvas = BaseCanvasManager::Ins();
    // The panel takes a change, not a total: an amount of 50 is passed on as -50. Without a canvas
    // or a coin panel nothing happens.
    if (ConstPanel* coins = canvas ? canvas->GetPanel<ConstPanel>() : nullptr) coins->UpdateCoinBy(-amount);
}
} // namespace
