/*
 * Registers the hand-placed cells through a shared helper and, after the base class has opened the
 * shelf, activates those still inactive.
 */
#include "game/shelf/UpwardsNodeManager.h"

#include "game/shelf/CircularNodeManager.h"
#include "game/shelf/Node.h"
#include "platform/core/GameObject.h"

void UpwardsNodeManager::CreateNodes() {
    AssignHandPlacedNodes(*this, myNodes, true);
}

void UpwardsNodeManager::OpenUp() {
    NodeManager::OpenUp();
    OpenLastNode();
}

void UpwardsNodeManager::OpenLastNode() {
    for (auto& node : myNodes)
        if (node && !node->gameObject().activeSelf()) node->gameObject().SetActive(true);
}
