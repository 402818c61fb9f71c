#pragma once
// The slide-over-the-cells hint: once per level, while a shelf is open and a box is selected,
// until the first cell of the open shelf is filled.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Transform;

class ItemPlaceTutorial : public Component {
    CS_COMPONENT(ItemPlaceTutorial, Component, isActive, compCursorSpr)
public:
    static constexpr const char* SequenceId = "FirstTutorial";

    bool isActive = false; // it has opened in this level
    Ref<Transform> compCursorSpr;

    void Start() override;
    void Update() override;
    void OpenTutorial();
    void CloseTutorial();
    // The cursor slides back and forth along z, 0.5 s each way.
    void SlideAnimation();
};
