/*
 * Holds ads behind isActive, stops game time around them and logs rewarded offers. The time scale
 * is shared state: ShowInterstitial and OnRewardedAdsButtonClicked set it to 0, and the
 * interstitial's callback or rvWatched sets it back to 1. The static canShow blocks a second
 * warning until a tween or a scene load clears it.
 */
#include "game/services/AdsManager.h"

#include "game/economy/ConstPanel.h"
#include "game/economy/NotAvailable.h"
#include "game/flow/DataManager.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace {
void LogRewarded(const std::string& rvName, bool withReadiness) {
    AnalyticsParams params{{"location", rvName}};
    // Impression and click ask for this entry; rvWatched does not, so its event carries no
    // adReady.
    if (withReadiness) params.emplace_back("adReady", PublisherRewardedAds::IsReady() ? 1 : 0);
    params.emplace_back("lastMissionID", DataManager::Level());
    PublisherAnalytics::LogEvent(1, rvName, params, false, false);
}
} // namespace

AdsManager* AdsManager::Ins() {
    return SceneSingleton<AdsManager>::Get();
}

void AdsManager::Awake() {
    DontDestroyOnLoad(gameObject());
    // The guard is freed by a tween, and every scene change forgets all tweens: a warning shown
    // just before a load would otherwise block every later warning of the run.
    canShow = false;
    SceneManager::AddSceneLoadedListener([](const Scene&) { canShow = false; });
    if (isActive) PublisherBanners::Show();
}

void AdsManager::ShowInterstitial(const std::string& interstitialName) {
    if (!isActive) return;
    Time::SetTimeScale(0);
    PublisherInterstitials::Show(interstitialName, [] { Time::SetTimeScale(1); });
}

bool AdsManager::OnRewardedAdsButtonClicked() {
    // Checked before time is stopped, so a false result leaves the time scale as it was and the
    // caller has nothing to restore.
    if (!isActive || !PublisherRewardedAds::IsReady()) return false;
    Time::SetTimeScale(0);
    return true;
}

void AdsManager::rvImpression(const std::string& rvName) {
    LogRewarded(rvName, true);
}

void AdsManager::rvCliked(const std::string& rvName) {
    LogRewarded(rvName, true);
}

void AdsManager::rvWatched(const std::string& rvName) {
    Time::SetTimeScale(1);
    LogRewarded(rvName, false);
}

void AdsManager::AdNotAvailable(const std::string& warning, float duration) {
    if (canShow) return;
    // Set before the panel is looked up: without a canvas or counter no text appears, yet further
    // warnings are still held back for `duration`.
    canShow = true;
    BaseCanvasManager* canvas = BaseCanvasManager::Ins();
    ConstPanel* counter = canvas ? canvas->GetPanel<ConstPanel>() : nullptr;
    if (counter && counter->compNotAvailable) counter->compNotAvailable->Warning(warning);
    Tweens::MakeSequence().AppendInterval(duration).AppendCallback([] { canShow = false; });
}

bool AdsManager::ShouldShowPrivacySettings() {
    int consent = PublisherPrivacySettings::CustomConsentGetConsent();
    return consent == 1 || consent == 2;
}
