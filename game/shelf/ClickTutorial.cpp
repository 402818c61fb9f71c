/*
 * Runs a looping tap hint made of two transforms. Opening resets and shows both, then starts a
 * sequence whose completion starts the next one; closing hides them and kills the sequence by its
 * id, which is what ends the loop.
 */
#include "game/shelf/ClickTutorial.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

void ClickTutorial::Start() {
    if (isOpen) OpenTutorial();
}

void ClickTutorial::OpenTutorial() {
    isOpen = true;
    for (const Ref<Transform>& t : {compSprCircle, compSprCursor})
        if (t) {
            t->localScale = {1, 1, 1};
            t->gameObject().SetActive(true);
        }
    PlayAnimation();
}

void ClickTutorial::PlayAnimation() {
    // The callback holds a Ref instead of a raw this, so the loop simply stops if the component is
    // gone when the sequence completes.
    Ref<ClickTutorial> self = this;
    TapPulse(compSprCircle.Get(), compSprCursor.Get(), SequenceId).OnComplete([self] {
        if (self) self->PlayAnimation();
    });
}

void ClickTutorial::CloseTutorial() {
    isOpen = false;
    for (const Ref<Transform>& t : {compSprCircle, compSprCursor})
        if (t) t->gameObject().SetActive(false);
    Tweens::Kill(SequenceId);
}

Sequence ClickTutorial::TapPulse(Transform* circle, Transform* cursor, const char* id) {
    Sequence s = Tweens::MakeSequence();
    const float third = 1.0f / 3.0f;
    for (int i = 0; i < 3; ++i) {
        // A missing circle still takes its 0.4 s slots, so the cursor's tap starts at 3 * 0.4 +
        // 0.4 = 1.6 s either way.
        if (circle)
            s.Append(DOPunchScale(*circle, {third, third, third}, 0.4f, 5, 1));
        else
            s.AppendInterval(0.4f);
    }
    s.AppendInterval(0.4f);
    if (cursor)
        s.Append(DOPunchScale(*cursor, {0.5f, 0.5f, 0.5f}, 0.4f, 5, 1));
    else
        s.AppendInterval(0.4f);
    s.SetId(id);
    return s;
}
