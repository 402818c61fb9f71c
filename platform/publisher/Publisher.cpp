/*
 * Holds one run's ads, banner, analytics and dialogs in a single replaceable state object and
 * serves the game's static calls from it. Configure stores the settings, Setup opens the events
 * file, and Reset takes the screen objects down and swaps in a fresh state. Ads and the banner
 * need Setup, while events and the two panels work without it. Callbacks may call back into these
 * functions, so lists are swapped out or copied, and flags and references updated, before
 * callbacks run.
 */
#include "platform/publisher/Publisher.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/core/Application.h"
#include "platform/core/FieldText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/publisher/AdPlaceholder.h"
#include "platform/publisher/BannerStrip.h"
#include "platform/publisher/EventFile.h"
#include "platform/publisher/PublisherPanel.h"

namespace {

// The component's singleton state. Settings outlive Reset; everything else is one run's.
struct RunState {
    bool setUp = false;
    std::vector<AnalyticsEvent> events;
    // Also the index of the first unwritten event, so it never exceeds events.size().
    size_t eventsWritten = 0; // events handed to the file so far
    EventFile file;
    bool fileFailed = false; // reported once; later lines stay in memory only

    // Kept apart from `banner`, because handlers are told about changes of this flag, not about
    // the strip object.
    bool bannerShown = false;
    Ref<BannerStrip> banner;
    // Handles only grow, so the map's key order is the order in which handlers were added.
    std::map<int, std::function<void(int)>> bannerHandlers;

    Ref<AdPlaceholder> ad;
    // Requests turned down while the placeholder was up, answered right after it closes.
    std::vector<std::function<void()>> answerAfterAd;

    Ref<PublisherPanel> privacyDialog;
    std::vector<std::function<void()>> privacyClosed;
    Ref<PublisherPanel> ratePrompt;
};

PublisherSettings& Settings() {
    static PublisherSettings settings;
    return settings;
}

std::unique_ptr<RunState>& StateSlot() {
    // Created on first use and only ever replaced by another new state, so State() has an object
    // to return even before Setup.
    static std::unique_ptr<RunState> state = std::make_unique<RunState>();
    return state;
}

RunState& State() {
    return *StateSlot();
}

// Handles keep counting across runs, so that a handle of an earlier run never names a later handler.
int NextHandle() {
    static int next = 0;
    return ++next;
}

void ReportFileError(const std::string& error) {
    RunState& s = State();
    if (s.fileFailed) return;
    s.fileFailed = true;
    std::fprintf(stderr, "publisher: %s; analytics of this run stay in memory only\n", error.c_str());
}

// Brings the file up to date with memory, starting at eventsWritten. If three events came before
// Setup, the first pass writes indexes 0, 1 and 2 and leaves the count at 3, so none is repeated.
// A failed append closes the file, and later calls then return at the first test.
void WritePendingEvents() {
    RunState& s = State();
    if (!s.file.IsOpen()) return;
    while (s.eventsWritten < s.events.size()) {
        if (std::string e = s.file.Append(AnalyticsEventJson(s.events[s.eventsWritten])); !e.empty()) {
            s.file.Close();
            ReportFileError(e);
            return;
        }
        ++s.eventsWritten;
    }
}

void Record(std::string call, long target, std::string name, const AnalyticsParams& params, int level) {
    AnalyticsEvent e;
    e.time = Time::unscaledTime();
    e.call = std::move(call);
    e.target = target;
    e.name = std::move(name);
    e.params = params;
    e.level = level;
    // The event enters memory before the write, so EventsThisRun has it even when the file fails.
    State().events.push_back(std::move(e));
    WritePendingEvents();
}

bool AdOnScreen() {
    AdPlaceholder* ad = State().ad.Get();
    // A placeholder that has closed no longer counts, even if the reference still finds it.
    return ad && !ad->IsClosed();
}

// Runs `answer` once the placeholder on screen has closed, after its own callback.
void AnswerAfterAd(std::function<void()> answer) {
    State().answerAfterAd.push_back(std::move(answer));
}

void OpenAd(const std::string& location, bool rewarded, std::function<void()> onClosed) {
    const PublisherSettings& settings = Settings();
    AdPlaceholder& ad =
        AdPlaceholder::Open(location, rewarded, settings.adSeconds, settings.autoCloseAds, [onClosed] {
            RunState& s = State();
            // The waiting list is emptied and the ad reference cleared before any callback runs.
            // If onClosed opens another ad, requests turned down during that ad land in the fresh
            // list and wait for it, while the ones taken here are still answered now. From
            // onClosed on, only the local list is used, so a Reset inside a callback does not
            // disturb the loop.
            std::vector<std::function<void()>> waiting;
            waiting.swap(s.answerAfterAd);
            s.ad = nullptr;
            if (onClosed) onClosed();
            for (auto& answer : waiting)
                answer();
        });
    // Open never runs the callback itself, even with 0 seconds, because closing takes an Update or
    // a click. The reference is therefore set before the callback clears it.
    State().ad = &ad;
}

void NotifyBanner(int height) {
    // A handler may add or remove handlers; it sees the list as it was.
    std::map<int, std::function<void(int)>> handlers = State().bannerHandlers;
    // Because of the copy, a handler removed by an earlier one in the same round is still called
    // this time.
    for (auto& [handle, handler] : handlers)
        if (handler) handler(height);
}

// Reads scheme, host and port from left to right and accepts only if nothing is left over. After
// the scheme, "game.test:8080" passes: the scan stops at the colon, takes four digits and reaches
// the end. "game.test/app" stops at the slash and fails, as does a user part at its '@'. The
// scheme must be in lower case.
bool ValidHost(const std::string& url) {
    size_t at;
    if (url.rfind("https://", 0) == 0) {
        at = 8;
    } else if (url.rfind("http://", 0) == 0) {
        at = 7;
    } else {
        return false;
    }
    size_t hostStart = at;
    while (at < url.size() &&
           (std::isalnum(static_cast<unsigned char>(url[at])) || url[at] == '.' || url[at] == '-'))
        ++at;
    if (at == hostStart || url[hostStart] == '.' || url[hostStart] == '-') return false;
    if (at < url.size() && url[at] == ':') {
        size_t portStart = ++at;
        while (at < url.size() && std::isdigit(static_cast<unsigned char>(url[at])))
            ++at;
        // A colon needs one to five digits after it; a bare colon is refused.
        if (at == portStart || at - portStart > 5) return false;
    }
    return at == url.size();
}

} // namespace

// Matches whole lower-case words; on false, `out` keeps its earlier value.
bool ParseAdsSetting(const std::string& text, PublisherSettings::Ads& out) {
    if (text == "ready") {
        out = PublisherSettings::Ads::Ready;
    } else if (text == "unready") {
        out = PublisherSettings::Ads::Unready;
    } else if (text == "fail") {
        out = PublisherSettings::Ads::Fail;
    } else {
        return false;
    }
    return true;
}

// Repeated keys are not merged: each pair is written, in order. An empty list gives "{}".
std::string AnalyticsParamsJson(const AnalyticsParams& params) {
    std::string out = "{";
    for (size_t i = 0; i < params.size(); ++i) {
        const auto& [key, value] = params[i];
        out += (i ? "," : "") + FieldText::Quote(key) + ":";
        // The variant holds either an int or a string, so when this test fails the std::get below
        // matches.
        if (const int* n = std::get_if<int>(&value))
            out += std::to_string(*n);
        else
            out += FieldText::Quote(std::get<std::string>(value));
    }
    return out + "}";
}

std::string AnalyticsEventJson(const AnalyticsEvent& e) {
    std::string out = "{\"time\":" + FieldText::Number(e.time) + ",\"call\":" + FieldText::Quote(e.call) +
                      ",\"target\":" + std::to_string(e.target) + ",\"name\":" + FieldText::Quote(e.name);
    if (e.HasLevel()) out += ",\"level\":" + std::to_string(e.level);
    return out + ",\"params\":" + AnalyticsParamsJson(e.params) + "}";
}

std::string PublisherCore::Configure(const PublisherSettings& settings) {
    // The isfinite test is needed for NaN, which the `< 0` comparison alone would let through.
    if (!std::isfinite(settings.adSeconds) || settings.adSeconds < 0)
        return "publisher settings: adSeconds must be 0 or more seconds, not " +
               FieldText::Number(settings.adSeconds);
    if (settings.bannerHeight < 0)
        return "publisher settings: bannerHeight must be 0 or more pixels, not " +
               std::to_string(settings.bannerHeight);
    if (settings.consent < 0 || settings.consent > 2)
        return "publisher settings: consent must be 0, 1 or 2, not " + std::to_string(settings.consent);
    // The host is glued in front of the game's page paths, so it may hold nothing but a scheme, a
    // host name and a port: no path, query, fragment or user part that could send the player elsewhere.
    if (!ValidHost(settings.webHost))
        return "publisher settings: webHost must be http(s)://host[:port], not " +
               FieldText::Quote(settings.webHost);
    ::Settings() = settings;
    return "";
}

const PublisherSettings& PublisherCore::Settings() {
    // The leading :: selects the file-local accessor; without it the method would call itself
    // without end.
    return ::Settings();
}

void PublisherCore::Setup() {
    RunState& s = State();
    if (s.setUp) return;
    // Set before the file is opened, so a file error neither blocks ads and banners nor leads to a
    // second attempt in this run.
    s.setUp = true;
    const std::filesystem::path& folder = ::Settings().dataFolder;
    if (folder.empty()) return;
    if (std::string e = s.file.Open(folder / "events.jsonl"); !e.empty()) {
        ReportFileError(e);
        return;
    }
    WritePendingEvents();
}

bool PublisherCore::IsSetUp() {
    return State().setUp;
}

void PublisherCore::Reset() {
    RunState& s = State();
    // Screen objects live outside the state, so they have to go before it is replaced. Abandon is
    // used instead of Close so that callbacks of the old run do not reach the new one. `s` refers
    // to the old state and must not be used after the swap below.
    if (AdPlaceholder* ad = s.ad.Get()) ad->Abandon();
    if (PublisherPanel* p = s.privacyDialog.Get()) p->Abandon();
    if (PublisherPanel* p = s.ratePrompt.Get()) p->Abandon();
    if (BannerStrip* b = s.banner.Get()) Destroy(&b->gameObject());
    // The old state's file closes with it.
    StateSlot() = std::make_unique<RunState>();
}

bool PublisherCore::IsAdShowing() {
    return AdOnScreen();
}

std::string PublisherCore::PageUrl(const std::string& path) {
    // Plain joining works because the host check allows no trailing slash; `path` has to bring its
    // own leading one.
    return ::Settings().webHost + path;
}

void PublisherAnalytics::LogEvent(long targetMask, const std::string& eventName,
                                  const AnalyticsParams& params, bool /*timed*/, bool /*internal*/) {
    Record("event", targetMask, eventName, params, 0);
}

const std::vector<AnalyticsEvent>& PublisherAnalytics::EventsThisRun() {
    // This is the live list: it grows with later events, and the reference dies with Reset.
    return State().events;
}

void PublisherGameProgression::FirebaseEvents::LevelUp(int level, const AnalyticsParams& params) {
    // HasLevel compares the first string, so another spelling here would drop "level" from the
    // JSON line.
    Record("LevelUp", 0, "LevelUp", params, level);
}

void PublisherGameProgression::FirebaseEvents::MissionStarted(int level, const AnalyticsParams& params) {
    Record("MissionStarted", 0, "MissionStarted", params, level);
}

void PublisherGameProgression::FirebaseEvents::MissionComplete(const AnalyticsParams& params) {
    Record("MissionComplete", 0, "MissionComplete", params, 0);
}

void PublisherGameProgression::FirebaseEvents::MissionFailed(const AnalyticsParams& params) {
    Record("MissionFailed", 0, "MissionFailed", params, 0);
}

bool PublisherInterstitials::Show(const std::string& location, std::function<void()> onClosed) {
    if (!State().setUp) {
        if (onClosed) onClosed();
        return false;
    }
    if (AdOnScreen()) {
        AnswerAfterAd(std::move(onClosed));
        return false;
    }
    OpenAd(location, false, std::move(onClosed));
    return true;
}

bool PublisherRewardedAds::IsReady() {
    // Fail counts as ready: the video is shown and reports false at its end. Only Unready refuses
    // up front.
    return State().setUp && ::Settings().ads != PublisherSettings::Ads::Unready;
}

void PublisherRewardedAds::Show(const std::string& location, std::function<void(bool)> onResult) {
    if (!IsReady()) {
        if (onResult) onResult(false);
        return;
    }
    if (AdOnScreen()) {
        // The waiting list holds calls without arguments, so the false answer is bound here.
        AnswerAfterAd([onResult] {
            if (onResult) onResult(false);
        });
        return;
    }
    // The outcome is decided when the video ends, by the setting in force then.
    OpenAd(location, true, [onResult] {
        if (onResult) onResult(::Settings().ads == PublisherSettings::Ads::Ready);
    });
}

bool PublisherBanners::Show() {
    RunState& s = State();
    if (!s.setUp) return false;
    // Banners are sized for the device: the setting is for a 1920-pixel-tall screen.
    int pixels = static_cast<int>(std::lround(::Settings().bannerHeight * ::Screen::height() / 1920.0));
    // A strip that has gone while the flag was still set is opened again, but handlers hear
    // nothing, since for them the banner was shown all along.
    if (!s.banner) s.banner = &BannerStrip::Open(pixels);
    if (s.bannerShown) return true;
    // Changed before the handlers run, so one that calls Show or IsShown finds the banner shown
    // and starts no second round.
    s.bannerShown = true;
    NotifyBanner(pixels);
    return true;
}

bool PublisherBanners::Hide() {
    RunState& s = State();
    if (BannerStrip* b = s.banner.Get()) Destroy(&b->gameObject());
    s.banner = nullptr;
    // Hiding a hidden banner still returns true but does not notify.
    if (!s.bannerShown) return true;
    s.bannerShown = false;
    NotifyBanner(0);
    return true;
}

bool PublisherBanners::IsShown() {
    return State().bannerShown;
}

int PublisherBanners::AddStatusChangeHandler(std::function<void(int)> handler) {
    int handle = NextHandle();
    State().bannerHandlers[handle] = std::move(handler);
    return handle;
}

void PublisherBanners::RemoveStatusChangeHandler(int handle) {
    // An unknown or already removed handle is ignored.
    State().bannerHandlers.erase(handle);
}

void PublisherPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    RunState& s = State();
    // Queued before the check for an open dialog, so a caller who finds one open is still answered
    // when it closes.
    if (onClosed) s.privacyClosed.push_back(std::move(onClosed));
    if (PublisherPanel* open = s.privacyDialog.Get(); open && !open->IsClosed()) return;
    // This text stays for any consent value other than 1 or 2.
    const char* choice = "You have not chosen yet how ads may use your data.";
    if (CustomConsentGetConsent() == 1) choice = "You chose ads that are not personalised.";
    if (CustomConsentGetConsent() == 2) choice = "You chose personalised ads.";
    std::string body =
        std::string("We and our partners use data from this device to show ads and to learn how "
                    "the game is played. ") +
        choice;
    s.privacyDialog = &PublisherPanel::Open("PrivacyDialog", "Privacy Settings", body, nullptr, [] {
        // The state is looked up again on closing; a captured `s` would dangle once Reset had
        // replaced it. Clearing the list and the reference first lets a callback open the dialog
        // anew.
        RunState& st = State();
        std::vector<std::function<void()>> closed;
        closed.swap(st.privacyClosed);
        st.privacyDialog = nullptr;
        for (auto& c : closed)
            c();
    });
}

int PublisherPrivacySettings::CustomConsentGetConsent() {
    return ::Settings().consent;
}

void PublisherRateUs::Button() {
    RunState& s = State();
    // While a prompt is open, another press does nothing; the closing callback below clears the
    // reference for the next one.
    if (PublisherPanel* open = s.ratePrompt.Get(); open && !open->IsClosed()) return;
    s.ratePrompt = &PublisherPanel::Open(
        "RatePrompt", "Enjoying the game?", "Tell us what you think: a rating helps us a lot.",
        [] { Application::OpenURL(PublisherCore::PageUrl("/app/")); }, [] { State().ratePrompt = nullptr; });
}
