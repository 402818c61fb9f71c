#pragma once
// The publisher's services component as the game calls it: ads, analytics, consent and store
// rating. All calls and callbacks are on the main thread. This is a real local implementation:
// analytics events are appended to events.jsonl in the data folder; interstitial and rewarded
// videos show a full-screen ad placeholder that runs on unscaled time; the banner is a strip at
// the bottom of the screen; the consent dialog and the rating prompt are panels of the component.
//
// The component is a documented engine singleton: its state lives from Setup until Reset (the end
// of a run); only the settings outlive Reset. Its screen objects are roots of their own that
// survive scene loads.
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
    std::filesystem::path dataFolder;                         // events.jsonl goes here; empty: memory only
    enum class Ads { Ready, Unready, Fail } ads = Ads::Ready; // rewarded readiness and outcome
    float adSeconds = 2.0f; // how long the placeholder shows before it can be closed or ends (>= 0)
    // The placeholder closes by itself once adSeconds have passed (headless runs); otherwise it
    // waits for its close button.
    bool autoCloseAds = true;
    int bannerHeight = 150; // pixels of the banner strip on a 1920-pixel-tall screen (>= 0); scales with the screen
    int consent = 0;        // what CustomConsentGetConsent answers (0 none, 1, 2)
    // The publisher's web site for rating and policy pages: "http(s)://host[:port]", nothing more.
    std::string webHost = "https://example.com";
};

// "ready", "unready" or "fail" (the command line's --ads); false for anything else.
bool ParseAdsSetting(const std::string& text, PublisherSettings::Ads& out);

class PublisherCore {
public:
    // Takes the settings for this and later runs. Returns "" when they are taken, else a message
    // naming the bad field; the settings in force then stay as they were.
    static std::string Configure(const PublisherSettings& settings);
    static const PublisherSettings& Settings();
    // Starts every service; once per run (later calls do nothing).
    static void Setup();
    static bool IsSetUp();
    // Forgets the run's state (a fresh launch): events in memory, the banner and its handlers, any
    // ad or panel on screen (whose callbacks then never run). The events file is kept.
    static void Reset();

    // Whether the ad placeholder is on screen.
    static bool IsAdShowing();
    // The web address of a page of the publisher's site: webHost followed by `path` ("/app/").
    static std::string PageUrl(const std::string& path);
};

// One analytics event as written: the kind of call ("event", "LevelUp", "MissionStarted", ...),
// the target mask (1 the publisher's own analytics, 4 the Firebase target; 0 for progression calls).
struct AnalyticsEvent {
    double time = 0; // seconds of unscaled run time
    std::string call;
    long target = 0;
    std::string name; // the event's name; a progression call's own name
    AnalyticsParams params;
    int level = 0; // the level argument of LevelUp and MissionStarted, else 0
    bool HasLevel() const { return call == "LevelUp" || call == "MissionStarted"; }
};

// The event as one line of events.jsonl (no newline):
// {"time":1.5,"call":"event","target":1,"name":"RV_Cup","params":{"location":"RV_Cup","adReady":1}}
// with "level" after "name" for the calls that carry one.
std::string AnalyticsEventJson(const AnalyticsEvent& event);
// {"missionType":"levels","missionID":3}: the parameters as a JSON object, in their order.
std::string AnalyticsParamsJson(const AnalyticsParams& params);

class PublisherAnalytics {
public:
    // Events logged before Setup are kept and written to the file when Setup opens it.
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

// Ads need Setup: before it no ad shows, IsReady is false and callbacks run at once. A request
// made while the placeholder is on screen is turned down, and its callback runs (with false for a
// rewarded one) right after the placeholder's own, so every request is answered exactly once.
class PublisherInterstitials {
public:
    // Shows the placeholder; `onClosed` runs once when it is over. Returns whether one was shown.
    static bool Show(const std::string& location, std::function<void()> onClosed);
};

class PublisherRewardedAds {
public:
    static bool IsReady();
    // `onResult` runs once: true when the reward was earned. Without a ready video it runs at once
    // with false.
    static void Show(const std::string& location, std::function<void(bool)> onResult);
};

class PublisherBanners {
public:
    // Needs Setup; returns whether the banner is on screen.
    static bool Show();
    static bool Hide();
    static bool IsShown();
    // Handlers receive the banner height in pixels whenever it is shown or hidden (0 when hidden).
    // The handle is never 0.
    static int AddStatusChangeHandler(std::function<void(int)> handler);
    static void RemoveStatusChangeHandler(int handle);
};

class PublisherPrivacySettings {
public:
    // Opens the consent dialog ("PrivacyDialog"); `onClosed` runs once when it is closed. While it
    // is open a second call opens nothing and its callback runs when the dialog closes.
    static void ShowPrivacySettings(std::function<void()> onClosed = nullptr);
    static int CustomConsentGetConsent();
};

class PublisherRateUs {
public:
    // Opens the rating prompt ("RatePrompt"); its OK opens the game's page on the publisher's site.
    static void Button();
};
