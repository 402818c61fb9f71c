/*
 * Answers the script's questions about the coin counter, the shop's offers and the lucky cups by
 * reading the live game objects. Each query turns down stray arguments, looks up its panel or
 * manager, and fails with a message when the scene lacks it. Otherwise it fills both halves of the
 * result: the JSON for print and the short value for expect. Nothing found is kept between calls,
 * so a scene change between two script lines leaves no stale pointer here.
 */
#include "app/queries/EconomyQueries.h"

#include <algorithm>

#include "app/ScenarioRunner.h"
#include "game/economy/ConstPanel.h"
#include "game/economy/IUBuyButton.h"
#include "game/economy/LuckMiniGameManager.h"
#include "game/economy/LuckyCups.h"
#include "game/economy/ShopPanel.h"
#include "game/shelf/Item.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/core/FieldText.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace {
using Words = std::vector<std::string>;

bool NoArguments(const char* what, const Words& args, std::string& error) {
    if (args.empty()) return true;
    error = std::string(what) + " takes no argument";
    return false;
}

// Null covers two cases, no canvas manager at all and a manager without such a panel; callers
// report both as a scene of the wrong kind.
template <class T> T* InCanvas() {
    BaseCanvasManager* canvas = BaseCanvasManager::Ins();
    return canvas ? canvas->GetPanel<T>() : nullptr;
}

// An empty reference becomes a bare null, while a product's name is quoted, so a product named
// "null" stays distinguishable.
std::string ProductJson(const Ref<Item>& item) {
    return item ? FieldText::Quote(item->gameObject().name) : "null";
}
} // namespace

void AddEconomyQueries(ScenarioRunner& runner) {
    runner.AddQuery("coins", [](const Words& args, QueryResult& r, std::string& e) {
        if (!NoArguments("coins", args, e)) return false;
        const ConstPanel* coins = InCanvas<ConstPanel>();
        // The comma operator sets the message and then yields false, which is what gets returned.
        if (!coins) return e = "coins needs a level scene: this scene has no coin counter", false;
        r.value = std::to_string(coins->ShownCoins());
        r.json = "{\"coins\":" + r.value + "}";
        return true;
    });
    runner.AddQuery("shop", [](const Words& args, QueryResult& r, std::string& e) {
        if (!NoArguments("shop", args, e)) return false;
        const ShopPanel* shop = InCanvas<ShopPanel>();
        if (!shop) return e = "shop needs a level scene: this scene has no shop", false;
        std::string list;
        int sold = 0;
        for (const Ref<IUBuyButton>& offer : shop->buyButtons) {
            // Empty references are left out of the list, so an entry's position can differ from
            // its slot: buttons A, none, B give two entries.
            if (!offer) continue;
            sold += offer->isSold ? 1 : 0;
            // An offer without a button component reports as not buyable. This is read apart from
            // isSold, so the two flags show the button and the sale independently.
            const bool pressable = offer->compButton && offer->compButton->IsInteractable();
            list += std::string(list.empty() ? "" : ",") + "{\"product\":" + ProductJson(offer->compItem) +
                    ",\"price\":" + std::to_string(offer->moneyValue) +
                    ",\"sold\":" + (offer->isSold ? "true" : "false") +
                    ",\"buyable\":" + (pressable ? "true" : "false") + "}";
        }
        r.json = "{\"shop\":[" + list + "]}";
        r.value = std::to_string(sold);
        return true;
    });
    runner.AddQuery("cups", [](const Words& args, QueryResult& r, std::string& e) {
        if (!NoArguments("cups", args, e)) return false;
        const LuckMiniGameManager* game = LuckMiniGameManager::Ins();
        if (!game || !game->compCupsContainer)
            return e = "cups needs a level scene with the lucky cups", false;
        std::vector<LuckyCups*> cups =
            game->compCupsContainer->gameObject().GetComponentsInChildren<LuckyCups>();
        // Sorting by the current x position makes the list follow where the cups stand now, not
        // their order in the hierarchy: cups at x 2, -1 and 0.5 are listed as -1, 0.5, 2. Cups
        // with equal x come in no fixed order.
        std::sort(cups.begin(), cups.end(), [](LuckyCups* a, LuckyCups* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        std::string list;
        int opened = 0;
        for (LuckyCups* cup : cups) {
            const bool isOpen = cup->IsOpened();
            opened += isOpen ? 1 : 0;
            // A cup carries either "coins" or "product", never both, so a reader can tell the kind
            // by which key is present.
            list += std::string(list.empty() ? "" : ",") +
                    "{\"name\":" + FieldText::Quote(cup->gameObject().name) +
                    (cup->coin ? ",\"coins\":" + std::to_string(cup->moneyValue)
                               : ",\"product\":" + ProductJson(cup->selectedItem)) +
                    ",\"opened\":" + (isOpen ? "true" : "false") + "}";
        }
        r.json = "{\"cups\":[" + list + "]}";
        r.value = std::to_string(opened);
        return true;
    });
}
