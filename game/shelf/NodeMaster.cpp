/*
 * Prepares the shelves of a level and looks after their tap hints. Start collects the shelves and
 * the HUD drawer first, because the hint and the theme choice work on what it has stored. The
 * theme choice counts the themes of the boxes' products, rolls the chance and hands the result to
 * one random shelf and to the drawer.
 */
#include "game/shelf/NodeMaster.h"

#include <array>
#include <cassert>

#include "game/flow/DataManager.h"
#include "game/shelf/CardBoard.h"
#include "game/shelf/CardBoardManager.h"
#include "game/shelf/ClickTutorial.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/Item.h"
#include "game/shelf/NodeManager.h"
#include "game/shelf/UIBonusDrawer.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"

NodeMaster* NodeMaster::ins() {
    return SceneSingleton<NodeMaster>::Get();
}

void NodeMaster::Start() {
    for (NodeManager* shelf : FindObjectsOfType<NodeManager>())
        nodeManagers.emplace_back(shelf);
    BaseCanvasManager* canvas = BaseCanvasManager::Ins();
    InGamePanel* hud = canvas ? canvas->GetPanel<InGamePanel>() : nullptr;
    compUIBonusDrawer = hud ? hud->compUIBonusDrawer.Get() : nullptr;
    OpenRandomNodeManagerTutorial();
    SelectNodeManagerForType();
}

void NodeMaster::OpenRandomNodeManagerTutorial() {
    for (auto& shelf : nodeManagers)
        if (shelf && !shelf->isFilled) {
            shelf->OpenTutorial();
            return;
        }
}

void NodeMaster::CloseOpenTutorials() {
    for (auto& shelf : nodeManagers)
        if (shelf && shelf->compClickTutorial && shelf->compClickTutorial->isOpen)
            shelf->compClickTutorial->CloseTutorial();
}

void NodeMaster::SelectNodeManagerForType() {
    if (DataManager::Level() < 2 || isCoffeeLevel || nodeManagers.empty()) return;

    std::array<int, 3> perTheme{0, 0, 0}; // Sweet, Salty, Drink
    if (CardBoardManager* row = CardBoardManager::ins()) {
        // Only indexes present in both lists are counted: 4 masters and 6 boxes give 4.
        const size_t boxes = std::min(row->cardBoardMasters.size(), row->cardBoards.size());
        for (size_t k = 0; k < boxes; ++k) {
            CardBoard* box = row->cardBoards[k].Get();
            Item* product = box && box->prfItem ? box->prfItem->GetComponent<Item>() : nullptr;
            if (!product) continue;
            const int theme = static_cast<int>(product->ItemTheme);
            if (theme >= 0 && theme < 3) ++perTheme[static_cast<size_t>(theme)];
        }
    }
    // The first theme with the largest count; Sweet when no box is themed.
    size_t theme = 0;
    // The strict comparison keeps the earlier theme on a tie: counts 2, 3, 3 choose index 1,
    // Salty.
    for (size_t t = 1; t < perTheme.size(); ++t)
        if (perTheme[t] > perTheme[theme]) theme = t;

    // The roll is 0 to 99, so 0 to 35 pass, 36 in 100; isThemedDrawer lets a failed roll through.
    if (Random::Range(0, 100) >= ThemedChance && !isThemedDrawer) return;
    // The upper bound is exclusive, so the index stays within the list, which the check at the top
    // has shown not to be empty.
    NodeManager& shelf =
        *nodeManagers[static_cast<size_t>(Random::Range(0, static_cast<int>(nodeManagers.size())))];
    assert(strings.size() > theme && sprites.size() > theme && colors.size() > theme &&
           "NodeMaster: a caption, a picture and a colour per theme are authored");
    shelf.SetNodeManager(static_cast<int>(theme), sprites[theme], strings[theme], colors[theme]);
    if (compUIBonusDrawer) compUIBonusDrawer->Setup(sprites[theme], strings[theme]);
}
