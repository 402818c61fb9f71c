#pragma once
// A shelf whose cells are placed by hand (round a display table, say) instead of generated: the
// authored myNodes hold one cell per x index, and every z entry of row x of the grid refers to that
// same cell, which keeps its authored type. Footprints therefore run along the list; such a shelf
// is authored one cell deep (gridSizeZ 1) so that the level's cell count matches its cells.
#include <vector>

#include "game/shelf/NodeManager.h"

class CircularNodeManager : public NodeManager {
    CS_COMPONENT(CircularNodeManager, NodeManager, myNodes)
public:
    std::vector<Ref<Node>> myNodes; // authored, one per x index

    void CreateNodes() override;
    Node* GetNode(Vector3Int position) const override { return NodeManager::GetNode(position); }
};

// The hand-placed grid of both variants; `hide` deactivates each cell as it is stored.
void AssignHandPlacedNodes(NodeManager& shelf, const std::vector<Ref<Node>>& myNodes, bool hide);
