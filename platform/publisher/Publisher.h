#pragma once
// The publisher's services component as the game calls it: ads, analytics, consent and store
// rating. All calls and callbacks are on the main thread. This is a real local implementation:
// analytics events are appended to events.jsonl in the data folder; interstitial and rewarded
// videos show a full-screen ad placeholder that runs on unscaled time; the banner is a strip at
// the bottom of the screen; the consent dialog and the rating prompt are panels of the component.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<int, std::string>;
// Parameters in the order the caller gives them.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// How the component behaves in this run (set by the application before Setup).
struct PublisherSettings {
    std::filesystem::path dataFolder;                         // events.jsonl goes here
    enum class Ads { Ready, Unready, Fail } ads = Ads::Ready; // rewarded readiness and outcome
    float adSeconds = 2.0f; // how long the placeholder shows before it can be closed or ends
    int bannerHeight = 150; // pixels of the banner strip
    int consent = 0;        // what CustomConsentGetConsent answers (0 none, 1, 2)
    std::string webHost = "https://example.com"; // the publisher's web site for rating and policy pages
};

class PublisherCore {
public:
    static void Configure(const PublisherSettings& settings);
    static const PublisherSettings& Settings();
    // Starts every service; once per run (later calls do nothing).
    static void Setup();
    static bool IsSetUp();
    // Forgets the run's state (a fresh launch); the events file is kept.
    static void Reset();
};

// One analytics event as written: the kind of call ("event", "LevelUp", "MissionStarted", ...),
// the target mask (1 the publisher's own analytics, 4 the Firebase target; 0 for progression calls).
struct AnalyticsEvent {
    double time = 0; // seconds of unscaled run time
    std::string call;
    long target = 0;
    std::string name;
    AnalyticsParams params;
    int level = 0; // the level argument of LevelUp and MissionStarted, else 0
};

class PublisherAnalytics {
public:
    static void LogEvent(long targetMask, const std::string& eventName, const AnalyticsParams& params,
                         bool timed = false, bool internal = false);
    // Every event of this run, in order (for the scenario runner's `print events`).
    static const std::vector<AnalyticsEvent>& EventsThisRun();
};

class PublisherGameProgression {
public:
    class FirebaseEvents {
    public:
        static void LevelUp(int level, const AnalyticsParams& params);
        static void MissionStarted(int level, const AnalyticsParams& params);
        static void MissionComplete(const AnalyticsParams& params);
        static void MissionFailed(const AnalyticsParams& params);
    };
};

class PublisherInterstitials {
public:
    // Shows the placeholder; `onClosed` runs once when it is over. Returns whether one was shown.
    static bool Show(const std::string& location, std::function<void()> onClosed);
};

class PublisherRewardedAds {
public:
    static bool IsReady();
    // `onResult` runs once: true when the reward was earned.
    static void Show(const std::string& location, std::function<void(bool)> onResult);
};

class PublisherBanners {
public:
    static bool Show();
    static bool Hide();
    static bool IsShown();
    // Handlers receive the banner height in pixels whenever it is shown or hidden (0 when hidden).
    static int AddStatusChangeHandler(std::function<void(int)> handler);
    static void RemoveStatusChangeHandler(int handle);
};

class PublisherPrivacySettings {
public:
    static void ShowPrivacySettings(std::function<void()> onClosed = nullptr);
    static int CustomConsentGetConsent();
};

class PublisherRateUs {
public:
    static void Button();
};
