#pragma once
// One cell of a shelf. Its object carries a collider tagged "Node", which the player's ray casts
// look for. A cell is filled exactly while a placed product's footprint list holds it.
#include "game/shelf/ItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3Int.h"

class NodeManager;

class Node : public Component {
    CS_COMPONENT(Node, Component, isFilled, nodePosition, itemType, myNodeManager)
public:
    bool isFilled = false;
    Vector3Int nodePosition{0, 0, 0};      // (x, 0, z) in its shelf's grid
    ItemType itemType = ItemType::Default; // the product shape this cell accepts
    // The shelf up the cell's parent chain, found when the cell first becomes active.
    Ref<NodeManager> myNodeManager;

    void Start() override;

    void SetNodePositionValue(int i, int j) { nodePosition = {i, 0, j}; }
    void SetIsFilled(bool flag) { isFilled = flag; }
    void SetNodesType(ItemType type) { itemType = type; }
};
