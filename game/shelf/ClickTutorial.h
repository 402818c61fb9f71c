#pragma once
// The tap-the-shelf hint of one shelf: a pulsing circle and a tapping hand.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

class Transform;

class ClickTutorial : public Component {
    CS_COMPONENT(ClickTutorial, Component, isOpen, compSprCircle, compSprCursor)
public:
    static constexpr const char* SequenceId = "ClickSequence";

    bool isOpen = false; // authored: open when first active
    Ref<Transform> compSprCircle, compSprCursor;

    void Start() override;
    void OpenTutorial();
    void CloseTutorial();
    // Three pulses of the circle, a pause, a tap of the hand; then again.
    void PlayAnimation();

    // The tap hint's pulse, shared with the box hint: three pulses of the circle (0.4 s each), a
    // 0.4 s pause, a tap of the cursor (0.4 s); tagged with `id`. Either transform may be missing.
    static Sequence TapPulse(Transform* circle, Transform* cursor, const char* id);
};
