#pragma once
// A trigger area tagged with the kind of hint animation it stands for; entering or leaving it does
// nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TutorialPanel;

enum class TutorialAnimationType {
    TapAndHold = 0,
    TapAndDrag = 1,
    Release = 2,
};

class TutorialTrigger : public Component {
    CS_COMPONENT(TutorialTrigger, Component, tutorialAnimationType, compTutorialPanel)
public:
    TutorialAnimationType tutorialAnimationType = TutorialAnimationType::TapAndHold;
    Ref<TutorialPanel> compTutorialPanel;

    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
};
