/*
 * Polls the shelf's play state and shows a repeating tap hint. If a box is already selected when
 * the shelf opens, the hint waits until none is; once shown, isActive keeps Update from opening it
 * again.
 */
#include "game/shelf/CardboardTutorial.h"

#include "game/shelf/ClickTutorial.h"
#include "game/shelf/TutorialBase.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

void CardboardTutorial::Start() {
    CloseTutorial();
}

void CardboardTutorial::Update() {
    const ShelfPlayState s = ReadShelfPlayState();
    if (s.boxSelected) CloseTutorial();
    if (!isActive && !s.boxSelected && s.shelfOpen) {
        OpenTutorial();
        isActive = true;
    }
}

void CardboardTutorial::OpenTutorial() {
    for (const Ref<Transform>& t : {compCursorSpr, compSprCircle})
        if (t) t->gameObject().SetActive(true);
    SelectAnimation();
}

void CardboardTutorial::SelectAnimation() {
    Ref<CardboardTutorial> self = this;
    // Each finished pulse starts the next one, so the hint repeats without a loop setting. The
    // reference check ends the chain if the component is gone.
    ClickTutorial::TapPulse(compSprCircle.Get(), compCursorSpr.Get(), SequenceId).OnComplete([self] {
        if (self) self->SelectAnimation();
    });
}

void CardboardTutorial::CloseTutorial() {
    Tweens::Kill(SequenceId);
    for (const Ref<Transform>& t : {compCursorSpr, compSprCircle})
        if (t) t->gameObject().SetActive(false);
}
