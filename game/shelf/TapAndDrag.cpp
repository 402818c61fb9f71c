/*
 * Shows and hides the circle and the hand together, and loops the drag by replaying the sequence
 * each time it completes. The id given to the sequence is what CloseTutorial uses to stop it.
 */
#include "game/shelf/TapAndDrag.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

void TapAndDrag::Start() {
    if (isOpen) OpenTutorial();
}

void TapAndDrag::OpenTutorial() {
    isOpen = true;
    for (const Ref<Transform>& t : {compSprCircle, compSprCursor})
        if (t) t->gameObject().SetActive(true);
    PlayAnimation();
}

void TapAndDrag::PlayAnimation() {
    if (!compSprCursor) return;
    Ref<TapAndDrag> self = this;
    Ref<Transform> cursor = compSprCursor;
    Tweens::MakeSequence()
        .Append(DOLocalMoveY(*cursor, -2, 1))
        .AppendInterval(0.7f)
        .AppendCallback([cursor] {
            // Returns the hand to local y 0 at once; without this the next pass would start at its
            // own target, -2, and show no movement.
            if (cursor) cursor->localPosition.y = 0;
        })
        .SetId(SequenceId)
        .SetLink(cursor->gameObject())
        .OnComplete([self] {
            if (self) self->PlayAnimation();
        });
}

void TapAndDrag::CloseTutorial() {
    isOpen = false;
    for (const Ref<Transform>& t : {compSprCircle, compSprCursor})
        if (t) t->gameObject().SetActive(false);
    Tweens::Kill(SequenceId);
}
