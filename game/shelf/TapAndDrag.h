#pragma once
// A generic drag hint: a circle and a hand that drags down two units, pauses and starts over.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Transform;

class TapAndDrag : public Component {
    CS_COMPONENT(TapAndDrag, Component, isOpen, compSprCircle, compSprCursor)
public:
    static constexpr const char* SequenceId = "TapAndDragSequence";

    bool isOpen = false; // authored: open when first active
    Ref<Transform> compSprCircle, compSprCursor;

    void Start() override;
    void OpenTutorial();
    void CloseTutorial();
    void PlayAnimation();
};
