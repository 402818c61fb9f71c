#pragma once
// The controller of the Tutorial panel: it keeps the three tutorials' finished flags and, when a
// level is won, lets this level's tutorial mark itself finished.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FixedPanel;
class TutorialBase;

class TutorialPanel : public Component {
    CS_COMPONENT(TutorialPanel, Component, _fixedPanel, compStandartTutorial, compSandwichTutorial,
                 compJarTutorial)
public:
    // The shelf, sandwich and jar tutorial controllers; a scene without one of the modes may leave
    // its slot empty.
    Ref<TutorialBase> compStandartTutorial, compSandwichTutorial, compJarTutorial;

    // Creates "isStandartFinished", "isSandwichFinished" and "isJarFinished" with 0 where missing.
    // This runs at creation rather than at first activation so that the flags exist before any
    // tutorial's first-active check reads them, whatever order the scene wakes them in.
    void Awake() override;
    // ChangeStatus on the shelf, sandwich and jar tutorials, in that order.
    void ChangeStatusOfTutorials();

    FixedPanel* fixedPanel() const;

private:
    Ref<FixedPanel> _fixedPanel;
};
