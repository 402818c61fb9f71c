#pragma once
// The slide-the-box-row hint: a hand that drags sideways with a trail, shown once per level when
// a shelf opens, and closed for good when a box is selected or the row has been slid far enough.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Transform;
class TrailRenderer;

class CardboardSlideTutorial : public Component {
    CS_COMPONENT(CardboardSlideTutorial, Component, isActive, compCursorSpr, compSprCircle, compTrailRenderer)
public:
    static constexpr const char* SequenceId = "CardboardSlide";
    static constexpr float SlidFarEnoughX = 5.5f; // world x of the box row

    bool isActive = false; // it has opened in this level
    Ref<Transform> compCursorSpr, compSprCircle;
    Ref<TrailRenderer> compTrailRenderer; // on the cursor

    void Update() override;
    void OpenTutorial();
    void CloseTutorial();
    // Turn, slide to local x 1 with the trail on, turn back; again and again.
    void SlideAnimation();
};
