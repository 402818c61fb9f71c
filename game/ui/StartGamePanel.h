#pragma once
// The second start panel (CanvasId::StartGame), which the matchmaking screen hands over to: its
// pulsing Go button starts the level.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelManager;
class PanelBase;
class Transform;

class StartGamePanel : public Component {
    CS_COMPONENT(StartGamePanel, Component, _levelManageable, _fixedPanel, Go_BTN)
public:
    Ref<Transform> Go_BTN;

    void Start() override;
    void BTN_StartGame();

private:
    void Pulse();
    Ref<LevelManager> _levelManageable;
    Ref<PanelBase> _fixedPanel;
};
