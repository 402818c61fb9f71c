/*
 * Turns the logs kept by analytics, audio and haptics, and the state of the camera manager, into
 * script query results. The three log queries work alike: they accept at most one name, walk the
 * log in its order, skip entries that don't match, and return the list as JSON with the number of
 * matches as value. The camera query reports current state instead, so it takes no argument and
 * has no count.
 */
#include "app/queries/ServiceQueries.h"

#include "app/ScenarioRunner.h"
#include "game/services/CameraManager.h"
#include "game/services/CameraObject.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/FieldText.h"
#include "platform/haptics/Haptics.h"
#include "platform/publisher/Publisher.h"

namespace {
using Words = std::vector<std::string>;

bool AtMostOneFilter(const char* what, const Words& args, std::string& error) {
    if (args.size() <= 1) return true;
    error = std::string(what) + " takes at most one name";
    return false;
}

// {"call":"MissionStarted","level":3,"params":{...}}, or for a plain event
// {"call":"event","target":1,"name":"RV_Cup","params":{...}}.
std::string EventJson(const AnalyticsEvent& e) {
    // The target and name appear only for calls recorded as "event", and the level only when the
    // event has one, so readers of the JSON must treat these keys as optional.
    std::string out = "{\"call\":" + FieldText::Quote(e.call);
    if (e.call == "event")
        out += ",\"target\":" + std::to_string(e.target) + ",\"name\":" + FieldText::Quote(e.name);
    if (e.HasLevel()) out += ",\"level\":" + std::to_string(e.level);
    return out + ",\"params\":" + AnalyticsParamsJson(e.params) + "}";
}
} // namespace

void AddServiceQueries(ScenarioRunner& runner) {
    runner.AddQuery("events", [](const Words& args, QueryResult& r, std::string& e) {
        if (!AtMostOneFilter("events", args, e)) return false;
        std::string list;
        int n = 0;
        for (const AnalyticsEvent& event : PublisherAnalytics::EventsThisRun()) {
            // The one filter is tried against both call and name: "MissionStarted" keeps events
            // with that call, "RV_Cup" those with that name, and "event" every plain event.
            if (!args.empty() && event.call != args[0] && event.name != args[0]) continue;
            // The counter doubles as the comma test: it is 0 for the first match, which gets no
            // comma, and ends as the number of matches.
            list += (n++ ? "," : "") + EventJson(event);
        }
        r.json = "{\"events\":[" + list + "]}";
        r.value = std::to_string(n);
        return true;
    });
    runner.AddQuery("sounds", [](const Words& args, QueryResult& r, std::string& e) {
        if (!AtMostOneFilter("sounds", args, e)) return false;
        // Only the null backend offers the log of plays read here. The cast gives null for another
        // backend, and also when there is no backend, so both end in the error below.
        auto* backend = dynamic_cast<NullAudioBackend*>(Audio::backend());
        if (!backend) return e = "sounds needs a headless run (its audio keeps the log of plays)", false;
        std::string list;
        int n = 0;
        for (const AudioPlayRecord& play : backend->Plays()) {
            if (!args.empty() && play.clip != args[0]) continue;
            list += std::string(n++ ? "," : "") + "{\"name\":" + FieldText::Quote(play.clip) +
                    ",\"pitch\":" + FieldText::Number(play.pitch) + "}";
        }
        r.json = "{\"sounds\":[" + list + "]}";
        r.value = std::to_string(n);
        return true;
    });
    runner.AddQuery("haptics", [](const Words& args, QueryResult& r, std::string& e) {
        if (!AtMostOneFilter("haptics", args, e)) return false;
        std::string list;
        int n = 0;
        for (const HapticEvent& played : Haptics::Played()) {
            std::string name = HapticTypeName(played.type);
            // The filter compares the kind's printed name, so a script must spell it exactly as
            // the JSON shows it.
            if (!args.empty() && name != args[0]) continue;
            list += (n++ ? "," : "") + FieldText::Quote(name);
        }
        r.json = "{\"haptics\":[" + list + "]}";
        r.value = std::to_string(n);
        return true;
    });
    runner.AddQuery("camera", [](const Words& args, QueryResult& r, std::string& e) {
        if (!args.empty()) return e = "camera takes no argument", false;
        CameraManager* manager = CameraManager::Ins();
        CameraObject* active = manager ? manager->ActiveCamera() : nullptr;
        // No manager and no active camera are both an ordinary answer, not an error, so a script
        // can check for it with "expect camera null".
        if (!active) {
            r.json = "{\"camera\":null}";
            r.value = "null";
            return true;
        }
        // The value is the key's name alone; the instance id goes only into the JSON.
        r.value = CameraKeyName(active->cameraKey);
        r.json = "{\"camera\":{\"key\":" + FieldText::Quote(r.value) +
                 ",\"id\":" + std::to_string(active->GetInstanceID()) + "}}";
        return true;
    });
}
