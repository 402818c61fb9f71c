#include "game/shelf/ItemPlaceTutorial.h"

#include "game/shelf/TutorialBase.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

void ItemPlaceTutorial::Start() {
    CloseTutorial();
}

void ItemPlaceTutorial::Update() {
    const ShelfPlayState s = ReadShelfPlayState();
    if (s.shelfOpen && s.openShelfHasFilledCell) CloseTutorial();
    if (s.shelfOpen && s.boxSelected && !isActive) {
        OpenTutorial();
        isActive = true;
    }
}

void ItemPlaceTutorial::OpenTutorial() {
    if (compCursorSpr) compCursorSpr->gameObject().SetActive(true);
    SlideAnimation();
}

void ItemPlaceTutorial::SlideAnimation() {
    if (!compCursorSpr) return;
    Transform& cursor = *compCursorSpr;
    // The end is a local z taken from the world z: hints hang under parents at z 0 without rotation,
    // so this slides the hand two cells towards the front of the shelf.
    Tweens::MakeSequence()
        .Append(DOLocalMoveZ(cursor, cursor.position().z - 2, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(SequenceId)
        .SetLink(cursor.gameObject());
}

void ItemPlaceTutorial::CloseTutorial() {
    Tweens::Kill(SequenceId);
    if (compCursorSpr) compCursorSpr->gameObject().SetActive(false);
}
