/*
 * Builds a level's row of boxes and lets the player drag it sideways. Start copies the active
 * products, then for each master places a box, asks SelectItem for a product and fills the box
 * with it. SelectItem uses up entries of the copied list as it chooses, so the order of the
 * masters affects what later boxes can get. It also leaves its verdict in isNewItem, which Start
 * must read before the next choice overwrites it. Update then runs Movement while dragging is
 * allowed.
 */
#include "game/shelf/CardBoardManager.h"

#include <algorithm>
#include <cassert>
#include <iostream>

#include "game/shelf/CardBoard.h"
#include "game/shelf/Item.h"
#include "game/shelf/ItemManager.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace {
void EraseFirst(std::vector<Ref<Item>>& list, const Item* item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<Item>& r) { return r.Get() == item; });
    if (it != list.end()) list.erase(it);
}

// Compares with a tolerance because one side is stored as floats. The squared limit 1e-10 means a
// distance of 1e-5, far below the 1 by which different whole-number footprints differ.
bool SameFootprint(const Vector3Int& a, const Vector3& b) {
    const Vector3 d = a.ToVector3() - b;
    return glm::dot(d, d) < 1e-10f;
}
} // namespace

CardBoardManager* CardBoardManager::ins() {
    return SceneSingleton<CardBoardManager>::Get();
}

float CardBoardManager::CardBoardsOffset() const {
    // Serves as the shift of the first box to the left, and Start uses the same formula for the
    // drag limit. Five boxes give 2, so they stand at x -2 to 2 from the body and the row may move
    // 2 units either way.
    return static_cast<float>(cardBoardMasters.size()) / 2.5f;
}

void CardBoardManager::Start() {
    const size_t n = cardBoardMasters.size();
    clampMax = static_cast<float>(n) / 2.5f;
    mainCamera = Camera::main();
    compItemManager = ItemManager::ins();
    cloneActiveList.clear();
    // Works on a copy because SelectItem erases what it hands out; the item manager's active list
    // stays whole.
    if (compItemManager) cloneActiveList = compItemManager->activeItemsList;
    assert(prfCardBoard && compCardBoardsBody &&
           "CardBoardManager: the box template and the row body are authored");
    Transform& body = *compCardBoardsBody;
    for (size_t k = 0; k < n; ++k) {
        const Vector3 at = body.position() + Vector3(static_cast<float>(k) - CardBoardsOffset(), 0, 0);
        GameObject* box = Instantiate(*prfCardBoard, at, body.rotation(), &body);
        box->name = "CardBoard" + std::to_string(k);
        CardBoard* cardBoard = box->GetComponent<CardBoard>();
        assert(cardBoard && "CardBoardManager: the box template carries no CardBoard");
        // A box without a product is still added to the list, so cardBoards[k] keeps matching
        // cardBoardMasters[k].
        if (Item* product = SelectItem(static_cast<int>(k)))
            cardBoard->Init(product->gameObject(), isNewItem, cardBoardMasters[k].amount);
        cardBoards.emplace_back(cardBoard);
    }
}

void CardBoardManager::Update() {
    if (isActive) Movement();
}

Item* CardBoardManager::SelectItem(int cardBoardPosition) {
    // A position outside the list, including a negative one, which the cast turns into a huge
    // index, makes at() throw.
    const CardBoardMaster& master = cardBoardMasters.at(static_cast<size_t>(cardBoardPosition));
    std::vector<Item*> candidates;
    for (auto& item : cloneActiveList)
        if (item && SameFootprint(item->gridSpace, master.gridSpace)) candidates.push_back(item.Get());

    if (master.assignedItem) {
        isNewItem = false;
        Item* assigned = master.assignedItem->GetComponent<Item>();
        assert(assigned && "CardBoardManager: an assigned product template carries no Item");
        return assigned;
    }
    isNewItem = false;
    if (compItemManager && !compItemManager->prioritizeItemsList.empty()) {
        // This is a reference, not a copy: a product handed out here also leaves the item
        // manager's own priority list. If several match, the order of the candidates decides, not
        // that of the priority list.
        auto& prioritized = compItemManager->prioritizeItemsList;
        for (Item* candidate : candidates)
            for (auto& p : prioritized)
                if (p.Get() == candidate) {
                    isNewItem = true;
                    EraseFirst(cloneActiveList, candidate);
                    EraseFirst(prioritized, candidate);
                    // Must return at once, since the erase has invalidated the iterators of the
                    // loop over prioritized.
                    return candidate;
                }
    }
    if (candidates.empty()) {
        // The level asks for more boxes of this footprint than there are distinct active products:
        // a content error, which the content validator catches. The box stays empty.
        std::cerr << "CardBoardManager: box " << cardBoardPosition << " wants a product of footprint ("
                  << master.gridSpace.x << ", " << master.gridSpace.y << ", " << master.gridSpace.z
                  << ") and no active product of that footprint is left; the box stays empty\n";
        return nullptr;
    }
    Item* chosen = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    EraseFirst(cloneActiveList, chosen);
    return chosen;
}

void CardBoardManager::Movement() {
    const Vector2 pointer = Input::pointerViewport();
    if (pointer.y > DragAreaTop) return;
    Transform& row = transform();
    if (Input::GetMouseButtonDown()) {
        firstClickPosX = pointer.x;
        offset = row.localPosition.x;
    }
    if (Input::GetMouseButton()) {
        lastClickPosX = pointer.x;
        // The movement is measured from the press, not from the last frame. With sideSpeed 8, a
        // drag from 0.5 to 0.6 moves the row 0.8 units from where it stood at the press, within
        // the clamp.
        row.localPosition.x =
            Mathf::Clamp((pointer.x - firstClickPosX) * sideSpeed + offset, -clampMax, clampMax);
    }
    if (Input::GetMouseButtonUp()) offset = 0;
}

void CardBoardManager::Activate(bool activate) {
    gameObject().SetActive(activate);
}
