/*
 * Checks the analytics log, which keeps each event in memory and appends it as one JSON object per
 * line to `events.jsonl` in the data folder, and then how settings are checked and accepted. The
 * log cases configure a folder, log through the public calls and read the file back while the
 * services are still running, so they rely on lines being written out at once. The settings cases
 * need no file: they look at the error text, the settings left in force and the parsed names.
 */
#include <fstream>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "PublisherFixture.h"

namespace {
// A file that cannot be opened gives an empty list, since the first `getline` fails, so callers
// check the count. A blank line is a bad line too, because an empty text is not valid JSON.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line)); // throws, failing the case, on a bad line
    return lines;
}

// The mask drops the file type bits and leaves the permissions, such as 0600. If `stat` fails the
// case is marked failed and the zeroed struct gives 0.
unsigned Mode(const std::filesystem::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mode & 0777;
}
} // namespace

TEST_F(PublisherTest, EveryKindOfCallIsOneParsableLineWithItsParameters) {
    PublisherSettings s;
    s.dataFolder = folder;
    // Logged before the services start: kept, and written once the file is open.
    PublisherGameProgression::FirebaseEvents::LevelUp(3, {});
    Start(s);
    Frames(2);
    PublisherGameProgression::FirebaseEvents::MissionStarted(
        3, {{"missionType", "levels"}, {"missionStartedType", "new"}});
    PublisherAnalytics::LogEvent(1, "RV_Cup", {{"location", "RV_Cup"}, {"adReady", 1}, {"lastMissionID", 3}});
    // The quote and the line break have to be escaped in the file. A raw line break would split
    // this event over two lines, and neither half would parse.
    PublisherAnalytics::LogEvent(4, "optionalMissionStarted",
                                 {{"optionalLevelName", "Jar \"big\"\n_Bonus"}, {"lastMissionID", -1}});
    PublisherGameProgression::FirebaseEvents::MissionComplete({{"missionID", 3}});
    PublisherGameProgression::FirebaseEvents::MissionFailed({{"Failed_Level_Name", "Level 3"}});

    auto lines = ReadLines(folder / "events.jsonl");
    // An assertion that stops the case, because the loop below uses the line index to read
    // `expected`, which has six entries.
    ASSERT_EQ(lines.size(), 6u);
    // One line as it should stand in the file. `target` is the number given to `LogEvent`, and 0
    // for the calls that take none.
    struct Expected {
        const char* call;
        long target;
        const char* name;
        int level; // -1: no level
        const char* params;
    };
    const Expected expected[] = {
        {"LevelUp", 0, "LevelUp", 3, "{}"},
        {"MissionStarted", 0, "MissionStarted", 3, R"({"missionType":"levels","missionStartedType":"new"})"},
        {"event", 1, "RV_Cup", -1, R"({"location":"RV_Cup","adReady":1,"lastMissionID":3})"},
        {"event", 4, "optionalMissionStarted", -1,
         R"({"optionalLevelName":"Jar \"big\"\n_Bonus","lastMissionID":-1})"},
        {"MissionComplete", 0, "MissionComplete", -1, R"({"missionID":3})"},
        {"MissionFailed", 0, "MissionFailed", -1, R"({"Failed_Level_Name":"Level 3"})"},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].call);
        const auto& j = lines[i];
        EXPECT_EQ(j.at("call"), expected[i].call);
        EXPECT_EQ(j.at("target"), expected[i].target);
        EXPECT_EQ(j.at("name"), expected[i].name);
        // An event without a level has no `level` key at all, rather than a key holding -1. `at`
        // throws on a missing key, hence the condition below.
        EXPECT_EQ(j.contains("level"), expected[i].level >= 0);
        if (expected[i].level >= 0) {
            EXPECT_EQ(j.at("level"), expected[i].level);
        }
        // Compared as parsed objects, which ignores the order of the keys; the raw text is checked
        // for that further down.
        EXPECT_EQ(j.at("params"), nlohmann::json::parse(expected[i].params));
        EXPECT_TRUE(j.at("time").is_number());
    }
    // The event logged before the start carries time 0, and the next one 0.2 after two frames of
    // 0.1 s.
    EXPECT_EQ(lines[0].at("time"), 0.0);
    EXPECT_NEAR(lines[1].at("time").get<double>(), 0.2, 1e-6);
    // Parameters keep the caller's order in the file.
    std::ifstream in(folder / "events.jsonl");
    // After three reads `raw` holds the third line, the `RV_Cup` event. Its keys are not in
    // alphabetical order, so a writer that sorted them would fail here.
    std::string raw;
    for (int i = 0; i < 3; ++i)
        std::getline(in, raw);
    EXPECT_NE(raw.find(R"("params":{"location":"RV_Cup","adReady":1,"lastMissionID":3})"), std::string::npos)
        << raw;
    // The event logged before the start counts as part of this run.
    EXPECT_EQ(PublisherAnalytics::EventsThisRun().size(), 6u);
}

TEST_F(PublisherTest, EventsFileIsOwnerOnlyAndAppendedAcrossRuns) {
    // A file left readable by others (an older build) is narrowed and kept.
    std::filesystem::path file = folder / "events.jsonl";
    {
        // The stream is a temporary, closed at the end of the statement, so the old line is on
        // disk before the mode is changed and the services open the file.
        std::ofstream(file) << R"({"call":"event","name":"old"})"
                            << "\n";
    }
    ::chmod(file.c_str(), 0644);

    PublisherSettings s;
    s.dataFolder = folder;
    Start(s);
    PublisherAnalytics::LogEvent(1, "first", {});
    EXPECT_EQ(Mode(file), 0600u);
    // Each line is on disk as soon as it is logged.
    EXPECT_EQ(ReadLines(file).size(), 2u);

    // Reset empties the list in memory but leaves the file and the settings: `Setup` runs without
    // a new `Configure`, and the next event still lands in the same file.
    PublisherCore::Reset();
    EXPECT_TRUE(PublisherAnalytics::EventsThisRun().empty());
    PublisherCore::Setup();
    PublisherAnalytics::LogEvent(1, "second", {});
    auto lines = ReadLines(file);
    // One old line and one from each of the two runs. The old line still being first shows that
    // opening the file appends and does not truncate.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at("name"), "old");
    EXPECT_EQ(lines[2].at("name"), "second");
    EXPECT_EQ(PublisherAnalytics::EventsThisRun().size(), 1u);
}

TEST_F(PublisherTest, UnwritableFolderKeepsEventsInMemory) {
    PublisherSettings s;
    // Neither folder level exists, so the file cannot be opened unless the folders are created
    // first.
    s.dataFolder = folder / "missing" / "deeper";
    // Capturing begins before the start so that a message printed then is caught as well as one
    // printed on logging.
    testing::internal::CaptureStderr();
    Start(s);
    PublisherAnalytics::LogEvent(1, "kept", {});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("events.jsonl"), std::string::npos) << err;
    ASSERT_EQ(PublisherAnalytics::EventsThisRun().size(), 1u);
    EXPECT_EQ(PublisherAnalytics::EventsThisRun()[0].name, "kept");
}

TEST_F(PublisherTest, SettingsWithABadFieldAreRefusedAndTheOldOnesStay) {
    PublisherSettings good;
    good.webHost = "https://games.example.org:8443";
    ASSERT_EQ(PublisherCore::Configure(good), "");

    struct Case {
        const char* field;
        PublisherSettings settings;
    };
    // Builds default settings with a single field changed, so a refusal can only come from that
    // field.
    auto with = [](auto change) {
        PublisherSettings s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"webHost", with([](PublisherSettings& s) { s.webHost = "https://example.com/app/?next=evil"; })},
        {"webHost", with([](PublisherSettings& s) { s.webHost = "https://user@evil.example"; })},
        {"webHost", with([](PublisherSettings& s) { s.webHost = "https://evil.example#"; })},
        {"webHost", with([](PublisherSettings& s) { s.webHost = "file:///etc/passwd"; })},
        {"webHost", with([](PublisherSettings& s) { s.webHost = "https://"; })},
        {"webHost", with([](PublisherSettings& s) { s.webHost = "https://example.com:"; })},
        {"adSeconds", with([](PublisherSettings& s) { s.adSeconds = -1; })},
        {"bannerHeight", with([](PublisherSettings& s) { s.bannerHeight = -5; })},
        {"consent", with([](PublisherSettings& s) { s.consent = 3; })},
    };
    for (const Case& c : cases) {
        std::string error = PublisherCore::Configure(c.settings);
        // An empty error means success, so a case that was wrongly accepted fails here too, as no
        // field name is found.
        EXPECT_NE(error.find(c.field), std::string::npos) << c.settings.webHost << ": " << error;
    }
    // The nine refusals have left the first settings in force, port included.
    EXPECT_EQ(PublisherCore::Settings().webHost, "https://games.example.org:8443");
    EXPECT_EQ(PublisherCore::PageUrl("/terms-of-use/"), "https://games.example.org:8443/terms-of-use/");
}

// The same variable is parsed into three times with a different value each time, so a parser that
// returned true without storing the result would be noticed. Names match by exact case: `Ready` is
// refused.
TEST(PublisherSettingsTest, AdsSettingNames) {
    PublisherSettings::Ads ads{};
    EXPECT_TRUE(ParseAdsSetting("unready", ads));
    EXPECT_EQ(ads, PublisherSettings::Ads::Unready);
    EXPECT_TRUE(ParseAdsSetting("fail", ads));
    EXPECT_EQ(ads, PublisherSettings::Ads::Fail);
    EXPECT_TRUE(ParseAdsSetting("ready", ads));
    EXPECT_EQ(ads, PublisherSettings::Ads::Ready);
    EXPECT_FALSE(ParseAdsSetting("Ready", ads));
}
