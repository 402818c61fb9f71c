/*
 * Takes a snapshot of the open shelf, the selected box and the box row, keeping the struct's
 * defaults for whatever is absent.
 */
#include "game/shelf/TutorialBase.h"

#include "game/shelf/CardBoard.h"
#include "game/shelf/CardBoardManager.h"
#include "game/shelf/Node.h"
#include "game/shelf/NodeManager.h"
#include "game/shelf/Player.h"
#include "platform/core/GameObject.h"

void TutorialBase::ActivateTutorial(GameObject* openItem, bool isActive) {
    if (openItem) openItem->SetActive(isActive);
}

ShelfPlayState ReadShelfPlayState() {
    ShelfPlayState s;
    if (Player* player = Player::ins()) {
        NodeManager* shelf = player->compSelectedNodeManager.Get();
        s.shelfOpen = shelf != nullptr;
        s.boxSelected = player->compSelectedCardBoard.Get() != nullptr;
        // Looks only at the layer y = 0 and stops at the first filled cell: the break ends the z
        // loop, and the flag in the outer condition ends the x loop.
        if (shelf)
            for (int x = 0; x < shelf->gridSizeX && !s.openShelfHasFilledCell; ++x)
                for (int z = 0; z < shelf->gridSizeZ; ++z)
                    if (Node* n = shelf->GetNode(Vector3Int{x, 0, z}); n && n->isFilled) {
                        s.openShelfHasFilledCell = true;
                        break;
                    }
    }
    // Read apart from the player, so the row's position is reported even when there is no player.
    if (CardBoardManager* row = CardBoardManager::ins()) s.boxRowWorldX = row->transform().position().x;
    return s;
}
