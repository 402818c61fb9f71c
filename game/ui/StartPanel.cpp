/*
 * Runs the first panel of a level and the ways out of it. The start button and the rewarded video
 * both end in StartLevel, which acts once; declining a bonus level opens the stored level through
 * the LevelSelector instead. On a bonus level Start swaps the start button for the bonus items and
 * sets the video button pulsing. A tap on that button goes through the availability checks to the
 * ad, whose outcome arrives in OnRewardedAdsResult.
 */
#include "game/ui/StartPanel.h"

#include "game/economy/Feedback.h"
#include "game/economy/LevelLinks.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSelector.h"
#include "game/services/AdsManager.h"
#include "game/services/CameraManager.h"
#include "game/ui/PanelBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/TweenShortcuts.h"

namespace {
// Without a GameManager the level counts as a normal one.
bool IsBonusLevel() {
    const GameManager* g = GameManager::ins();
    return g && !g->IsNormalLevel();
}
} // namespace

PanelBase* StartPanel::Panel() {
    if (!_fixedPanel) _fixedPanel = GetComponent<PanelBase>();
    return _fixedPanel;
}

void StartPanel::Start() {
    Panel();
    // On a normal level the buttons stay as the scene has them, and no ad impression is reported.
    if (!IsBonusLevel()) return;
    if (compBonusLevelItems) compBonusLevelItems->gameObject().SetActive(true);
    if (compStartBtn) compStartBtn->gameObject().SetActive(false);
    Pulse();
    AdsManager::rvImpression(Placement);
}

void StartPanel::Pulse() {
    PanelBase* panel = Panel();
    if (!compBonusStartBtn || !panel) return;
    Ref<StartPanel> self = this;
    Transform& button = *compBonusStartBtn;
    // Tagged with the panel's id so that closing the panel ends the loop; OnComplete starts the
    // next 2 s beat only when this one runs to its end.
    Tweens::MakeSequence()
        .Append(DOScale(button, 1.1f, 1).SetEase(Ease::InBounce))
        .Append(DOScale(button, 1.0f, 1).SetEase(Ease::OutBounce))
        .SetId(panel->panelId)
        .SetLink(button)
        .OnComplete([self] {
            if (self) self->Pulse();
        });
}

void StartPanel::StartLevel() {
    if (_levelStarted) return;
    // Set before the panels open, so an open listener that calls back into StartLevel returns at
    // once.
    _levelStarted = true;
    LevelLinks::StartTimedEventCountdown();
    if (PanelBase* panel = Panel()) {
        panel->OpenPanelById(CanvasId::InGame);
        panel->OpenPanelById(CanvasId::Tutorial);
        panel->CloseYourSelf();
    }
    // The level starts after the panel requests, so the open listeners of InGame and Tutorial have
    // run by then.
    if (LevelManager* level = LevelManager::Ins()) level->OnStart();
}

void StartPanel::BTN_StartBehavior() {
    StartLevel();
}

void StartPanel::OpenSettingsPanel() {
    if (PanelBase* panel = Panel()) panel->OpenPanelById(CanvasId::Settings);
}

void StartPanel::BTN_NoThanksBehavior() {
    // This reaches every tween, not just this panel's, and comes before OpenLevel so that tweens
    // started by that call are kept.
    Tweens::KillAll();
    Tweens::Clear();
    LevelManager* level = LevelManager::Ins();
    // The selector is looked up on the level manager's object; if either is missing, no level is
    // opened.
    if (auto* selector = level ? level->GetComponent<LevelSelector>() : nullptr)
        selector->OpenLevel(DataManager::Level(), false);
}

void StartPanel::BTN_DailyRewardBehavior() {
    if (PanelBase* panel = Panel()) panel->OpenPanelById(CanvasId::DailyReward);
}

void StartPanel::BTN_UpgradeCoffeeShop() {
    const GameManager* g = GameManager::ins();
    // compCardboards is hidden on LevelType::Bonus only, while the row behind LevelLinks is hidden
    // on any level.
    if (g && g->levelType == LevelType::Bonus && compCardboards) compCardboards->SetActive(false);
    LevelLinks::ShowCardboardRow(false);
    if (CameraManager* cameras = CameraManager::Ins()) {
        cameras->CloseCamera(CameraKey::Camera1);
        cameras->OpenCamera(CameraKey::CameraUpgrade);
    }
}

void StartPanel::Vibrate() {
    ::Vibrate(HapticTypes::HeavyImpact);
    PlaySound("Sweep");
}

void StartPanel::OnRewardedAdsButtonClicked() {
    // Reported before the checks, so taps that find no ad are counted too.
    AdsManager::rvCliked(Placement);
    AdsManager* ads = AdsManager::Ins();
    // A missing AdsManager is treated like ads switched off: the reward is granted and reported as
    // watched.
    if (!ads || !ads->isActive) {
        OnRewardedAdsResult(true);
        return;
    }
    if (!ads->OnRewardedAdsButtonClicked()) {
        AdsManager::AdNotAvailable("Ad Not Available !!", 0.7f);
        return;
    }
    Ref<StartPanel> self = this;
    PublisherRewardedAds::Show(Placement, [self](bool isSuccess) {
        if (self) {
            self->OnRewardedAdsResult(isSuccess);
        } else {
            // The time scale is shared by the whole game, so it goes back to 1 even when the panel
            // no longer exists to handle the result.
            Time::SetTimeScale(1);
        }
    });
}

void StartPanel::OnRewardedAdsResult(bool isSuccess) {
    if (!isSuccess) {
        // _levelStarted is still false on this path, so the player can try the video again.
        Time::SetTimeScale(1);
        return;
    }
    AdsManager::rvWatched(Placement);
    if (IsBonusLevel()) {
        // Not tested for null, because IsBonusLevel is true only when there is a GameManager.
        const GameManager* g = GameManager::ins();
        // lastMissionID is the stored level less one: with level 8 stored, 7 is sent.
        PublisherAnalytics::LogEvent(4, "optionalMissionStarted",
                                     {{"lastMissionID", DataManager::Level() - 1},
                                      {"optionalLevelName", g->levelName + "_Bonus"},
                                      {"optionalLevelType", LevelTypeName(g->levelType)}},
                                     false, false);
    }
    StartLevel();
}
