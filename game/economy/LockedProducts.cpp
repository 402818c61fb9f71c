/*
 * Filters the catalogue's locked list in its own order, dropping empty entries, queued products
 * and repeats: A, B, A with B queued gives just A. Without a catalogue the result is empty.
 */
#include "game/economy/LockedProducts.h"

#include <algorithm>

#include "game/shelf/Item.h"
#include "game/shelf/ItemManager.h"

std::vector<Ref<Item>> LockedProductsOnOffer() {
    std::vector<Ref<Item>> out;
    const ItemManager* catalogue = ItemManager::ins();
    if (!catalogue) return out;
    for (const Ref<Item>& item : catalogue->deActiveItemsList) {
        if (!item) continue;
        const bool queued = ItemManager::CountIn(catalogue->boughtItems, item) > 0;
        const bool listed = std::find(out.begin(), out.end(), item) != out.end();
        if (!queued && !listed) out.push_back(item);
    }
    return out;
}
