/*
 * Fills a shelf's grid from an authored list of cells, giving every z entry of row x the same
 * cell.
 */
#include "game/shelf/CircularNodeManager.h"

#include <cassert>

#include "game/shelf/Node.h"
#include "platform/core/GameObject.h"

void AssignHandPlacedNodes(NodeManager& shelf, const std::vector<Ref<Node>>& myNodes, bool hide) {
    assert(static_cast<int>(myNodes.size()) >= shelf.gridSizeX &&
           "a hand-placed shelf needs one authored cell per x index");
    for (int x = 0; x < shelf.gridSizeX; ++x)
        for (int z = 0; z < shelf.gridSizeZ; ++z) {
            Node* node = myNodes[static_cast<size_t>(x)].Get();
            assert(node && "a hand-placed shelf's cell is missing");
            // The shelf's nodes must already be sized to gridSizeX by gridSizeZ, as entries are
            // assigned by index and not added. With gridSizeZ 1, cell x is simply stored at
            // [x][0].
            shelf.nodes[static_cast<size_t>(x)][static_cast<size_t>(z)] = node;
            // The last z wins: every entry of the row is the same cell.
            node->SetNodePositionValue(x, z);
            if (hide) node->gameObject().SetActive(false);
        }
}

void CircularNodeManager::CreateNodes() {
    AssignHandPlacedNodes(*this, myNodes, false);
}
