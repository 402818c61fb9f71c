#include "game/shelf/Node.h"

#include "game/shelf/NodeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void Node::Start() {
    // The cell's own object may carry no shelf; the search starts at its parent.
    Transform* parent = transform().parent();
    myNodeManager = parent ? parent->gameObject().GetComponentInParent<NodeManager>() : nullptr;
}
