#pragma once
// A hand-placed shelf whose cells rise one above the other (a tower stand). Its cells are hidden
// when the shelf is created, so a closed tower shows only its products; they are revealed when the
// shelf opens (OpenLastNode) and stay revealed. Otherwise it is a CircularNodeManager's grid: one
// authored cell per x index, authored one cell deep.
#include <vector>

#include "game/shelf/NodeManager.h"

class UpwardsNodeManager : public NodeManager {
    CS_COMPONENT(UpwardsNodeManager, NodeManager, myNodes)
public:
    std::vector<Ref<Node>> myNodes; // authored, one per x index, from the bottom up

    void CreateNodes() override;
    Node* GetNode(Vector3Int position) const override { return NodeManager::GetNode(position); }
    void OpenUp() override;
    // Reveals every hidden cell.
    void OpenLastNode();
};
