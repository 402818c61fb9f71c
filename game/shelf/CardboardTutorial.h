#pragma once
// The tap-a-box hint: once per level, while a shelf is open and no box is selected.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Transform;

class CardboardTutorial : public Component {
    CS_COMPONENT(CardboardTutorial, Component, isActive, compCursorSpr, compSprCircle)
public:
    static constexpr const char* SequenceId = "CardboardSelect";

    bool isActive = false; // it has opened in this level
    Ref<Transform> compCursorSpr, compSprCircle;

    void Start() override;
    void Update() override;
    void OpenTutorial();
    void CloseTutorial();
    void SelectAnimation();
};
