#pragma once
// The first panel of a level (CanvasId::Start). Its start button starts the level; on a bonus level
// the start button gives way to the bonus offer: the level is played for a rewarded video (granted
// at once with ads switched off), or declined, which goes straight on to the next normal level.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FixedPanel;
class GameObject;
class PanelBase;
class Transform;

class StartPanel : public Component {
    CS_COMPONENT(StartPanel, Component, compStartBtn, _fixedPanel, compBonusLevelItems, compBonusStartBtn,
                 compTutorial, compCoffeeShopUpgradePanel, compCardboards, _levelStarted)
public:
    static constexpr const char* Placement = "RV_BonusLevel";

    Ref<Transform> compStartBtn;
    Ref<Transform> compBonusLevelItems; // the video and decline buttons of a bonus level
    Ref<Transform> compBonusStartBtn;   // the video button, pulsing while shown
    Ref<PanelBase> compTutorial;
    Ref<GameObject> compCoffeeShopUpgradePanel; // the café upgrade panel's object, when the scene has one
    Ref<GameObject> compCardboards;             // the level's box row, hidden by the upgrade view

    void Start() override;

    void BTN_StartBehavior();
    void OpenSettingsPanel();
    // Declines the bonus level: every tween is forgotten and the stored level is opened.
    void BTN_NoThanksBehavior();
    void BTN_DailyRewardBehavior();
    void BTN_UpgradeCoffeeShop();
    void Vibrate();
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool isSuccess);

private:
    // A level starts once: a second tap while the panel fades out must not start it again.
    bool _levelStarted = false;
    void StartLevel();
    void Pulse();
    PanelBase* Panel();
    Ref<PanelBase> _fixedPanel;
};
