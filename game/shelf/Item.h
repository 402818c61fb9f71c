#pragma once
// A product: a 3D object whose footprint is a block of whole shelf cells. It lies in its box until
// the player places it on the open shelf, and goes back into that box when removed. Its root object
// carries a collider tagged "Item" and is on layer Item::Layer; the visible model hangs under the
// root's first child, which is what the placement bounce scales. The root's origin is the centre of
// the footprint's lowest-x, lowest-z cell, at the shelf's surface.
//
// A product is in a box (isActive, in the box's items, parented to the box, at cardboardScale) or
// on a shelf (not isActive, in the shelf's myItems, covering myNodes, scale 1). Products are never
// destroyed during a level.
#include <string>
#include <vector>

#include "game/shelf/ItemProperties.h"
#include "game/shelf/ItemTheme.h"
#include "game/shelf/ItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/core/Vector3Int.h"

class CardBoard;
class GameObject;
class Node;
class NodeManager;
class Transform;

class Item : public Component {
    CS_COMPONENT(Item, Component, itemName, ItemTheme, ItemType, isActive, gridSpace, cardboardScale,
                 compCardBoard, compBody, myNodes, prfThemedEffect)
public:
    // The layer product objects are on; the player's main ray ignores it, so touches pass through
    // products to the boxes and cells beneath.
    static constexpr int Layer = 8;

    ItemPropertiesRef itemProperties; // the catalogue record
    std::string itemName;             // shown in the shop and panels
    Sprite itemSpr;                   // the icon
    ::ItemTheme ItemTheme = ::ItemTheme::Default;
    // Must equal the type of the cells it is placed on.
    ::ItemType ItemType = ::ItemType::Default;
    bool isActive = true; // in a box (true) or on a shelf (false)
    // Footprint in cells: x along the shelf's x, z along its z; y only takes part in matching boxes.
    Vector3Int gridSpace{1, 1, 1};
    Vector3 cardboardScale{0.5f, 0.5f, 0.5f}; // local scale while in a box
    Ref<CardBoard> compCardBoard;             // the box it belongs to and returns to
    Ref<Transform> compBody;                  // the first child of the root's first child
    std::vector<Ref<Node>> myNodes;           // the cells it covers (a partial list after a failed test)
    Ref<GameObject> prfThemedEffect;          // spawned when placed on a shelf of its own theme

    void Awake() override;

    // The fit test against `selectedNodeManager` for a tap on `initialSelectedNode`: searches anchors
    // from the tapped cell towards lower z and lower x, up to gridSpace cells away, and takes the
    // first whose footprint lies inside the grid with every cell free. On success the cells are
    // already marked filled and the level's counts updated.
    bool LookNodesCanFit(Node& initialSelectedNode, NodeManager& selectedNodeManager);
    // Tests one anchor; commits (marks the cells, reports them) on success.
    bool CheckNodes(Node& selectedNode, NodeManager& selectedNodeManager);
    // Moves the product onto the shelf after a successful fit test; `node` is the tapped cell.
    void PlaceItem(NodeManager& nodeManager, Node& node, bool isThemed);
    // Takes the placed product off the shelf and back into its box.
    void RemoveItem(NodeManager& nodeManager);

    // The endless wobble that marks a placed product as removable, and its end.
    void OpenShake();
    void CloseShake();
    // Frees every covered cell.
    void OpenMyNodes();
    void SetCardMyCardBoard(CardBoard& cardboard);
    // The tween id of this product's wobble: a string, so that it never meets a panel's CanvasId.
    std::string ShakeId() const;
};
