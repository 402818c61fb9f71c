#pragma once
// The row of boxes at the bottom of the screen: lays the boxes out one world unit apart when it
// first becomes active, chooses each box's product (an assigned one, else a newly unlocked one of
// the right footprint, else a random active one never used twice in a level), and scrolls sideways
// when dragged in the bottom 28 % of the screen. The row's own transform is what the drag moves.
#include <string>
#include <vector>

#include "game/shelf/CardBoardMaster.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;
class CardBoard;
class GameObject;
class Item;
class ItemManager;
class Transform;

class CardBoardManager : public Component {
    CS_COMPONENT(CardBoardManager, Component, isActive, sideSpeed, clampMax, firstClickPosX, lastClickPosX,
                 offset, isNewItem, mainCamera, compCardBoardsBody, compItemManager, prfCardBoard,
                 cardBoardMasters, cardBoards, cloneActiveList)
public:
    // Only the bottom part of the screen (viewport y up to this) drags the row.
    static constexpr float DragAreaTop = 0.28f;

    bool isActive = true;  // dragging allowed
    float sideSpeed = 8;   // world units of row movement per screen width dragged
    float clampMax = 3.5f; // replaced at start: the row's local x stays in [-clampMax, clampMax]
    float firstClickPosX = 0, lastClickPosX = 0, offset = 0;
    bool isNewItem = false; // the last chosen product was a prioritised one
    Ref<Camera> mainCamera;
    Ref<Transform> compCardBoardsBody; // parent and anchor of the boxes
    Ref<ItemManager> compItemManager;
    Ref<GameObject> prfCardBoard;
    std::vector<CardBoardMaster> cardBoardMasters;
    std::vector<Ref<CardBoard>> cardBoards;
    std::vector<Ref<Item>> cloneActiveList; // products still free for the random choice

    static CardBoardManager* ins();

    void Start() override;
    void Update() override;

    // The product template for box `cardBoardPosition`, or null when no active product has the
    // footprint its master asks for (reported on stderr; the box stays empty).
    Item* SelectItem(int cardBoardPosition);
    float CardBoardsOffset() const;
    void Movement();
    // Shows or hides the whole row.
    void Activate(bool activate);
};
