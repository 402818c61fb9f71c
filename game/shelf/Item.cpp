/*
 * Fits a product onto a shelf grid, places it there and sends it back to its box. LookNodesCanFit
 * tries anchors through CheckNodes, which on success has already filled the cells in myNodes and
 * reported their number. PlaceItem must come after that success, because it takes its position
 * from myNodes. RemoveItem undoes the count and the fill from the same list, so the list must stay
 * unchanged while the product is on a shelf.
 */
#include "game/shelf/Item.h"

#include "game/flow/GameManager.h"
#include "game/services/BaseAudioManager.h"
#include "game/shelf/CardBoard.h"
#include "game/shelf/Node.h"
#include "game/shelf/NodeManager.h"
#include "game/shelf/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

void Item::Awake() {
    Transform& root = transform();
    // Null when either level of children is missing; PlaceItem then spawns no themed effect.
    compBody =
        root.childCount() > 0 && root.GetChild(0)->childCount() > 0 ? root.GetChild(0)->GetChild(0) : nullptr;
}

void Item::SetCardMyCardBoard(CardBoard& cardboard) {
    compCardBoard = &cardboard;
}

bool Item::LookNodesCanFit(Node& initialSelectedNode, NodeManager& selectedNodeManager) {
    // Only the tapped cell's type is compared: the cells of a generated shelf share one type.
    if (initialSelectedNode.itemType != ItemType) return false;
    if (gridSpace.x < 0) return false;
    const Vector3Int tapped = initialSelectedNode.nodePosition;
    // One step further than the footprint's extent on purpose: when nothing holding the tapped cell
    // fits, a footprint just beside it may.
    for (int i = 0; i <= gridSpace.x; ++i)
        for (int j = 0; j <= gridSpace.z; ++j) {
            // For a tap at x 4, z 2 and a footprint of 2 by 1, the anchors tried are (4,2), (4,1),
            // (3,2), (3,1), (2,2) and (2,1), in that order.
            Node* anchor = selectedNodeManager.GetNode({tapped.x - i, 0, tapped.z - j});
            if (!anchor) continue;
            // A footprint may end exactly at the limit: with gridSizeX 5 and a width of 2, anchor
            // x 3 passes (3 + 2 = 5) and 4 does not.
            if (anchor->nodePosition.x + gridSpace.x > selectedNodeManager.gridSizeX ||
                anchor->nodePosition.z + gridSpace.z > selectedNodeManager.gridSizeZ)
                continue;
            // CheckNodes only appends, so cells left from an earlier anchor would otherwise count
            // towards this footprint and be filled with it.
            myNodes.clear();
            if (CheckNodes(*anchor, selectedNodeManager)) return true;
        }
    return false;
}

bool Item::CheckNodes(Node& selectedNode, NodeManager& selectedNodeManager) {
    const Vector3Int anchor = selectedNode.nodePosition;
    const size_t footprint = static_cast<size_t>(gridSpace.x) * static_cast<size_t>(gridSpace.z);
    for (int x = anchor.x; x < anchor.x + gridSpace.x; ++x)
        for (int z = anchor.z; z < anchor.z + gridSpace.z; ++z) {
            Node* cell = selectedNodeManager.GetNode({x, 0, z});
            if (!cell || cell->isFilled) continue;
            myNodes.emplace_back(cell);
            // Cells are marked only when the whole footprint has been collected, for example 2 * 3
            // = 6 cells, so a failed anchor changes nothing on the shelf.
            if (myNodes.size() == footprint) {
                for (auto& n : myNodes)
                    n->SetIsFilled(true);
                if (GameManager* g = GameManager::ins()) g->AddCurentNode(static_cast<int>(myNodes.size()));
                return true;
            }
        }
    // Some cell was taken; the partial list stays until the next attempt clears it.
    return false;
}

void Item::PlaceItem(NodeManager& nodeManager, Node& node, bool isThemed) {
    Transform& root = transform();
    root.SetParent(nodeManager.compItemTransform.Get(), true);
    // The scan in CheckNodes starts at the anchor, so the first entry is the lowest-x, lowest-z
    // cell, where the root's origin belongs. The tapped node may be a different cell of the
    // footprint.
    root.SetPosition(myNodes.front()->transform().position());
    root.SetRotation(node.transform().rotation());
    root.localScale = {1, 1, 1};
    isActive = false;
    if (root.childCount() > 0) {
        Ref<Transform> self = &root;
        DOPunchScale(*root.GetChild(0), root.localScale * 0.5f, 0.2f, 1, 0.2f).OnComplete([self] {
            if (self) self->localScale = {1, 1, 1};
        });
    }
    nodeManager.AddToItems(*this);
    if (compCardBoard) compCardBoard->RemoveItem(*this);
    if (!isThemed || !prfThemedEffect || !compBody) return;
    Player* player = Player::ins();
    if (player && player->compSelectedNodeManager && player->compSelectedNodeManager->itemTheme == ItemTheme)
        Instantiate(*prfThemedEffect, compBody->position() + Vector3(0, 1, 0), Quaternion(1, 0, 0, 0));
}

void Item::RemoveItem(NodeManager& nodeManager) {
    CloseShake();
    // Takes back the number reported at placement. It needs the size of myNodes, and OpenMyNodes
    // needs its entries, so the list is cleared last.
    if (GameManager* g = GameManager::ins()) g->AddCurentNode(-static_cast<int>(myNodes.size()));
    if (BaseAudioManager::ins) BaseAudioManager::ins->Play("BlobReverse", 1);
    nodeManager.RemoveFromItems(*this);
    if (compCardBoard) compCardBoard->ReturnedItem(*this);
    OpenMyNodes();
    myNodes.clear();
}

std::string Item::ShakeId() const {
    return "ItemShake" + std::to_string(GetInstanceID());
}

void Item::OpenShake() {
    DOShakeRotation(transform(), 0.1f, 4.0f, 1, 20, true).SetLoops(-1).SetId(ShakeId());
}

void Item::CloseShake() {
    Tweens::Kill(ShakeId());
    // The wobble can be cut off at a tilt, so a short turn brings x and z back to 0 and keeps the
    // yaw.
    DORotate(transform(), Vector3(0, transform().eulerAngles().y, 0), 0.1f);
}

void Item::OpenMyNodes() {
    for (auto& n : myNodes)
        if (n) n->SetIsFilled(false);
}
