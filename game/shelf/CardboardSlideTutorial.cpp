/*
 * Drives a looping hand animation from the shelf's play state, polled every frame. The first frame
 * with an open shelf sets isActive, which is not cleared here, so Update starts the hint once. The
 * closing checks come after the opening one, so a hint that opens with a box already selected is
 * hidden within the same Update.
 */
#include "game/shelf/CardboardSlideTutorial.h"

#include "game/shelf/TutorialBase.h"
#include "platform/core/GameObject.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

void CardboardSlideTutorial::Update() {
    const ShelfPlayState s = ReadShelfPlayState();
    if (s.shelfOpen && !isActive) {
        isActive = true;
        SlideAnimation();
        if (compCursorSpr) compCursorSpr->gameObject().SetActive(true);
    }
    if (s.boxSelected) CloseTutorial();
    if (s.boxRowWorldX >= SlidFarEnoughX) CloseTutorial();
}

void CardboardSlideTutorial::OpenTutorial() {
    if (compCursorSpr) compCursorSpr->gameObject().SetActive(true);
    SlideAnimation();
}

void CardboardSlideTutorial::SlideAnimation() {
    if (!compCursorSpr) return;
    Transform& cursor = *compCursorSpr;
    Ref<TrailRenderer> trail = compTrailRenderer;
    // One pass lasts 0.4 + 1 + 0.3 = 1.7 s. The turn of -60 degrees undoes the first one, and the
    // trail is switched off before the cursor jumps back for the next pass.
    Tweens::MakeSequence()
        .AppendCallback([trail] {
            if (trail) trail->emitting = true;
        })
        .Append(DOLocalRotate(cursor, {0, 0, 60}, 0.4f, RotateMode::LocalAxisAdd))
        .Append(DOLocalMoveX(cursor, 1, 1).SetEase(Ease::Linear))
        .Append(DOLocalRotate(cursor, {0, 0, -60}, 0.3f, RotateMode::LocalAxisAdd))
        .AppendCallback([trail] {
            if (trail) trail->emitting = false;
        })
        .SetLoops(-1, LoopType::Restart)
        .SetId(SequenceId)
        .SetLink(cursor.gameObject());
}

void CardboardSlideTutorial::CloseTutorial() {
    // No handle to the sequence is kept, so it is found by its id. Update repeats this call on
    // every frame while a closing condition holds.
    Tweens::Kill(SequenceId);
    if (compCursorSpr) compCursorSpr->gameObject().SetActive(false);
}
