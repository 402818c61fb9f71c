#include "game/shelf/TutorialBase.h"

#include "platform/core/GameObject.h"

void TutorialBase::ActivateTutorial(GameObject* openItem, bool isActive) {
    if (openItem) openItem->SetActive(isActive);
}

ShelfPlayState ReadShelfPlayState() {
    ShelfPlayState s;
    return s;
}
