#pragma once
// The first shelf level's tutorial: a "tap to open" hint and a hand that slides up and down, shown
// until the level is won; the win stores the tutorial as finished so that it never shows again.
#include "game/shelf/TutorialBase.h"

class Transform;

class StandartTutorial : public TutorialBase {
    CS_COMPONENT(StandartTutorial, TutorialBase, isStandartFinished, tapToOpen, tapToSelectCardBoard,
                 tapAndDrag, tapAndDragCursor)
public:
    bool isStandartFinished = false; // not read
    Ref<GameObject> tapToOpen, tapToSelectCardBoard, tapAndDrag;
    Ref<Transform> tapAndDragCursor; // a UI element: its local y is in reference units

    static StandartTutorial* ins();

    // Shows the hint when this is the first tutorial's scene and the stored flag says it is still
    // to be shown. The flag must exist by then (the tutorial panel creates it at creation).
    void Start() override;
    // The hand's endless slide.
    void StartDrag();
    void ChangeStatus() override;
};
