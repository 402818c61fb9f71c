/*
 * Decides at start whether the hint appears, from the stored flag and the authored
 * isStandart_1_Tutorial, and keeps the hand moving by rebuilding its tween sequence whenever one
 * completes. ChangeStatus writes 1 to the flag, so the next Start shows nothing.
 */
#include "game/shelf/StandartTutorial.h"

#include "game/flow/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

StandartTutorial* StandartTutorial::ins() {
    return SceneSingleton<StandartTutorial>::Get();
}

void StandartTutorial::Start() {
    if (!PlayerPrefs::HasKey(SaveKeys::StandartFinished.name)) return;
    if (!isStandart_1_Tutorial) {
        dont = true;
        return;
    }
    if (PlayerPrefs::GetInt(SaveKeys::StandartFinished.name, 0) == 0) {
        ActivateTutorial(tapToOpen.Get(), true);
        StartDrag();
    }
}

void StandartTutorial::StartDrag() {
    if (!tapAndDragCursor) return;
    Ref<StandartTutorial> self = this;
    Transform& cursor = *tapAndDragCursor;
    // One pass takes two seconds: a second down to local y -100, then a second up to 400, where
    // the next pass begins.
    Tweens::MakeSequence()
        .Append(DOLocalMoveY(cursor, -100, 1).SetEase(Ease::InSine))
        .Append(DOLocalMoveY(cursor, 400, 1).SetEase(Ease::InSine))
        .SetLink(cursor.gameObject())
        .OnComplete([self] {
            if (self) self->StartDrag();
        });
}

void StandartTutorial::ChangeStatus() {
    if (isStandart_1_Tutorial) WriteKey(SaveKeys::StandartFinished, 1);
}
