/*
 * Moves a tab to sibling position tabCount, which sets its drawing order.
 */
#include "game/economy/TabController.h"

#include "platform/core/GameObject.h"

void TabController::SetTabFront(GameObject& tabObject) {
    tabObject.transform().SetSiblingIndex(tabCount);
}
