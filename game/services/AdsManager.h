#pragma once
// Puts the publisher's ads behind one switch, pauses the game while an ad is on screen, sends the
// rewarded-video analytics and shows the no-video warning. Made once per run from a template; it
// survives scene loads.
//
// Every rewarded offer follows the same protocol: rvImpression when the offer is shown; on its
// button rvCliked, then OnRewardedAdsButtonClicked() (false: AdNotAvailable and stop; true: the
// time scale is now 0) and PublisherRewardedAds::Show; in the result handler, on false the time
// scale goes back to 1, on true rvWatched (which restores it) and the reward.
#include <string>

#include "platform/core/Component.h"

class AdsManager : public Component {
    CS_COMPONENT(AdsManager, Component, isActive)
public:
    // Ads switched on; when false no ad is requested (the testers' layer sets it).
    bool isActive = true;
    // True while a no-video warning is on screen; blocks a second warning.
    static inline bool canShow = false;

    static AdsManager* Ins();

    void Awake() override;

    // With ads on: the time scale is 0 until the interstitial is over. With ads off: nothing.
    void ShowInterstitial(const std::string& interstitialName);
    // Whether a rewarded video may be shown now; when true the time scale has been set to 0.
    bool OnRewardedAdsButtonClicked();

    // The rewarded-video analytics, under the location's own name (target 1). Impression and click
    // carry "location", "adReady" (0 or 1, whether a video is ready now) and "lastMissionID".
    static void rvImpression(const std::string& rvName);
    static void rvCliked(const std::string& rvName);
    // Sets the time scale back to 1 and logs "location" and "lastMissionID".
    static void rvWatched(const std::string& rvName);

    // Shows `warning` on the coin counter for `duration` seconds of game time, unless a warning is
    // already up.
    static void AdNotAvailable(const std::string& warning, float duration);
    // True when the player has made a consent choice (1 non-personalised, 2 personalised).
    static bool ShouldShowPrivacySettings();
};
