// The preference store and the PlayerPrefs facade: values, persistence, damaged files, failing
// writes, folding and the tester queries.
#include "platform/prefs/PrefStore.h"
#include "TestDir.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <limits>
#include <random>
#include <set>
#include <thread>

#include <sys/stat.h>

using namespace prefs_test;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// gtest calls this to print a PrefValue in a failed assertion. It stays outside the unnamed
// namespace, where argument-dependent lookup would not find it. The key is left empty because only
// the value is known here.
void PrintTo(const PrefValue& v, std::ostream* os) {
    *os << PrefToJson("", v);
}

namespace {

// What is on disk right now, read without a store.
prefs_detail::PrefMap OnDisk(const fs::path& file) {
    // Parsing directly has no side effects on the folder, whereas opening a store would move a
    // damaged file aside.
    prefs_detail::ParseResult r = prefs_detail::Parse(ReadFile(file));
    EXPECT_TRUE(r.ok) << file << ": " << r.error;
    return r.prefs;
}

// Opens a second store on the file and drops it again within the statement. It sees only what has
// reached the disk, so a caller whose own store is still open must flush first.
std::vector<std::pair<std::string, PrefValue>> Reload(const fs::path& file) {
    return PrefStore(file).All();
}

// Polls for results of the store's background writes. The condition is tested before the clock, so
// it is tried at least once even with a limit of zero, and the wait can overrun the limit by about
// one sleep.
template <class Pred> bool WaitFor(Pred pred, std::chrono::milliseconds limit = 5000ms) {
    const auto end = Clock::now() + limit;
    while (!pred()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

} // namespace

TEST(PrefStore, EmptyStoreGivesDefaults) {
    TempDir dir;
    PrefStore store(dir.path);
    EXPECT_EQ(store.GetInt("a"), 0);
    EXPECT_EQ(store.GetInt("a", 7), 7);
    EXPECT_EQ(store.GetFloat("a"), 0.0f);
    EXPECT_EQ(store.GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("a"), "");
    EXPECT_EQ(store.GetString("a", "x"), "x");
    EXPECT_FALSE(store.HasKey("a"));
    // Find returns an empty optional for a missing key, so testers can tell "not set" from a
    // stored zero or empty string, which the getters cannot.
    EXPECT_FALSE(store.Find("a"));
    EXPECT_TRUE(store.All().empty());
    store.Flush(); // nothing to write: returns at once
    EXPECT_FALSE(fs::exists(store.File())) << "no set, no file";
}

TEST(PrefStore, SetsAndGetsEachType) {
    TempDir dir;
    PrefStore store(dir.path);
    store.SetInt("PLevel", 3);
    store.SetFloat("Volume", 0.8f);
    store.SetString("Name", "Bob");
    EXPECT_EQ(store.GetInt("PLevel"), 3);
    EXPECT_EQ(store.GetFloat("Volume"), 0.8f);
    EXPECT_EQ(store.GetString("Name"), "Bob");
    EXPECT_TRUE(store.HasKey("PLevel"));
    // The lowest int doubles as a check that no int value is reserved to mean "missing".
    store.SetInt("PLevel", std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("PLevel"), std::numeric_limits<int>::min());
}

TEST(PrefStore, OtherTypeGivesDefaultAndSetReplacesType) {
    TempDir dir;
    PrefStore store(dir.path);
    store.SetFloat("k", 1.5f);
    // A getter of another type treats the key as missing and returns the default; it does not
    // convert 1.5 to 1. HasKey ignores the type and still says true.
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    EXPECT_EQ(store.GetFloat("k", 9), 1.5f);
    EXPECT_TRUE(store.HasKey("k"));
    // The new type has to replace the old entry, not join it: a file with the same key in two
    // sections is rejected when it is loaded.
    store.SetString("k", "now a string");
    EXPECT_EQ(store.GetFloat("k", 9), 9.0f);
    EXPECT_EQ(store.GetString("k"), "now a string");
    store.Flush();
    EXPECT_EQ(store.Find("k")->type, PrefType::String);
    // Reads the file through a second store, so the Flush above has to come first.
    auto all = Reload(store.File());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].second.type, PrefType::String);
}

TEST(PrefStore, DeletesKeysAndEverything) {
    TempDir dir;
    PrefStore store(dir.path);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");
    store.DeleteKey("a");
    // Deleting a key that does not exist does nothing and must not disturb the others.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_TRUE(store.HasKey("b"));
    store.Flush();
    // What remains is b and c.
    EXPECT_EQ(OnDisk(store.File()).size(), 2u);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.All().empty());
    store.Flush();
    // DeleteAll leaves a valid file without prefs; the file itself is not removed, or there would
    // be nothing to parse here.
    EXPECT_TRUE(OnDisk(store.File()).empty());
    store.SetInt("after", 1);
    store.Flush();
    EXPECT_EQ(OnDisk(store.File()).size(), 1u);
}

// The inner scope matters: the first store must be destroyed, and so have finished writing, before
// the second one reads the same file.
TEST(PrefStore, PersistsAcrossStores) {
    TempDir dir;
    fs::path file;
    {
        PrefStore store(dir.path);
        file = store.File();
        store.SetInt("PLevel", 3);
        store.SetFloat("Volume", 0.25f);
        store.SetString("Name", "Bob");
    } // the destructor waits for the write
    PrefStore again(dir.path);
    EXPECT_EQ(again.GetInt("PLevel"), 3);
    EXPECT_EQ(again.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(again.GetString("Name"), "Bob");
}

TEST(PrefStore, FlushMakesEarlierSetsDurable) {
    TempDir dir;
    PrefStore store(dir.path);
    for (int i = 0; i < 50; ++i) {
        store.SetInt("n", i);
        // The five string keys are reused in turn, so each pass changes one int and one string.
        // With i = 7, both n = 7 and s2 = "7" must be on disk when Flush returns.
        store.SetString("s" + std::to_string(i % 5), std::to_string(i));
        store.Flush();
        auto disk = OnDisk(store.File());
        ASSERT_EQ(disk.at("n").i, i);
        ASSERT_EQ(disk.at("s" + std::to_string(i % 5)).s, std::to_string(i));
    }
}

TEST(PrefStore, DestructorWaitsForEveryPendingSet) {
    TempDir dir;
    {
        // No Flush here on purpose: the destructor alone has to bring the last sets to disk.
        PrefStore store(dir.path);
        for (int i = 0; i < 2000; ++i)
            store.SetInt("k" + std::to_string(i % 100), i);
    }
    PrefStore again(dir.path);
    // Each key is set 20 times. The last round runs from i = 1900 to 1999, so key k must end as
    // 1900 + k; an older number would mean that a pending set was dropped.
    EXPECT_EQ(again.All().size(), 100u);
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(again.GetInt("k" + std::to_string(k)), 1900 + k);
}

TEST(PrefStore, FoldsSetsThatArriveDuringAWrite) {
    TempDir dir;
    PrefStore store(dir.path);
    // Setting a value in memory is far quicker than a durable write, so many sets pile up while
    // one write runs. The limit of fewer than 2000 writes for 20000 sets leaves ample room for a
    // slow machine.
    constexpr int kSets = 20000;
    for (int i = 1; i <= kSets; ++i)
        store.SetInt("frame", i);
    store.Flush();
    const PrefWriteStats stats = store.WriteStats();
    EXPECT_GE(stats.writes, 1u);
    EXPECT_LT(stats.writes, kSets / 10u) << "sets made during a write must fold into the next one";
    // Folding may skip values in between but never the last one.
    EXPECT_EQ(OnDisk(store.File()).at("frame").i, kSets);
}

TEST(PrefStore, SettingTheSameValueWritesNothing) {
    TempDir dir;
    PrefStore store(dir.path);
    store.SetInt("a", 1);
    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.Flush();
    // Counted after a Flush, so no write is still pending that could raise the number later.
    const auto writes = store.WriteStats().writes;
    store.SetInt("a", 1);
    // NaN is not equal to itself under ==, so a plain float comparison would take this for a
    // change and write the file again.
    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.DeleteKey("missing");
    store.Flush();
    EXPECT_EQ(store.WriteStats().writes, writes);
    store.SetFloat("a", 1.0f); // same number, other type: a change
    store.Flush();
    // Exactly one more write: int 1 and float 1.0 differ in type, and the type is part of the
    // value.
    EXPECT_EQ(store.WriteStats().writes, writes + 1);
}

TEST(PrefStore, FolderOrFilePath) {
    TempDir dir;
    // The path of an existing folder gets the default file name appended.
    EXPECT_EQ(PrefStore(dir.path).File(), dir.path / "prefs.json");
    {
        PrefStore store(dir.path / "new" / "data/"); // a path ending in '/' is a folder, made if missing
        EXPECT_EQ(store.File().filename(), "prefs.json");
        // The folder is there as soon as the store is constructed, before anything is set. The
        // file follows only with the first write, checked after the scope has ended.
        EXPECT_TRUE(fs::is_directory(dir.path / "new" / "data"));
        store.SetInt("x", 1);
    }
    EXPECT_TRUE(fs::exists(dir.path / "new" / "data" / "prefs.json"));
    {
        // Without a trailing slash the last part is taken as the file name, and the missing
        // folders above it are made.
        PrefStore store(dir.path / "deep" / "er" / "settings.json");
        EXPECT_EQ(store.File(), dir.path / "deep" / "er" / "settings.json");
        store.SetInt("x", 2);
    }
    EXPECT_EQ(PrefStore(dir.path / "deep" / "er" / "settings.json").GetInt("x"), 2);
}

TEST(PrefStore, FileHasMode0600AndReadsAsText) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.json";
    // Neither a version nor the other sections are present, as in a file edited by hand. The first
    // save below writes the complete form.
    WriteFile(file, "{\"int\": {\"old\": 1}}");
    ::chmod(file.c_str(), 0666);
    // The umask is cleared so that it cannot be what narrows the mode to 0600. It applies to the
    // whole process, including the thread that writes, so it is restored only after the scope
    // below has destroyed the store and its writes are done.
    const mode_t oldMask = ::umask(0);
    {
        PrefStore store(dir.path);
        EXPECT_EQ(store.GetInt("old"), 1);
        store.SetInt("PLevel", 3);
        store.SetString("Name", "Bob");
    }
    ::umask(oldMask);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The old key survives next to the new ones. PLevel comes first because upper case sorts
    // before lower case in byte order.
    EXPECT_EQ(ReadFile(file), "{\n  \"version\": 1,\n  \"int\": {\n    \"PLevel\": 3,\n    \"old\": 1\n  },\n"
                              "  \"float\": {},\n  \"string\": {\n    \"Name\": \"Bob\"\n  }\n}\n");
}

TEST(PrefStore, FloatsRoundTripBitIdentical) {
    TempDir dir;
    // Two literals are not what they seem: 16777217 is 2^24 + 1, which a float cannot hold, so it
    // becomes 16777216, and 3.4028235e38f is the largest float again. The pattern 0xff800001 is a
    // negative signalling NaN.
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 0.1f,
                                 1.0f / 3.0f,
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::epsilon(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::bit_cast<float>(0xff800001u),
                                 16777217.0f,
                                 3.4028235e38f};
    std::mt19937 rng(7);
    // Random bits rather than random numbers, so that all exponents occur, including NaNs: about
    // one pattern in 256 has the exponent with all bits set.
    for (int k = 0; k < 3000; ++k)
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
    {
        PrefStore store(dir.path);
        for (std::size_t k = 0; k < values.size(); ++k)
            store.SetFloat("f" + std::to_string(k), values[k]);
    }
    PrefStore again(dir.path);
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Find is used because GetFloat would return its default for a lost key, and for a stored
        // 0.0 that would look like success.
        auto v = again.Find("f" + std::to_string(k));
        ASSERT_TRUE(v);
        ASSERT_EQ(v->type, PrefType::Float);
        EXPECT_EQ(Bits(v->f), Bits(values[k])) << "value " << k;
    }
}

TEST(PrefStore, StringsAndKeysHoldAnyUtf8) {
    TempDir dir;
    static const char kRaw[] =
        "quotes \" ' \\ backslash\nnew line\r\n\ttab \x01\x1f nul:\0: é 漢字 🙂 \u2028";
    // The length is given because the text holds a NUL in the middle; sizeof counts the terminator
    // too, hence the -1.
    const std::string nasty(kRaw, sizeof kRaw - 1);
    const std::string key = "ключ \"key\"\n🙂";
    {
        PrefStore store(dir.path);
        store.SetString(key, nasty);
        store.SetString("empty", "");
        store.SetInt("", 5); // an empty key is a key too
    }
    PrefStore again(dir.path);
    EXPECT_EQ(again.GetString(key), nasty);
    // HasKey is needed here, as GetString returns an empty string both for this key and for a
    // missing one.
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_EQ(again.GetInt(""), 5);
}

TEST(PrefStore, InvalidUtf8IsStoredAsReplacementCharacters) {
    TempDir dir;
    // The store warns on stderr about invalid text; the output is captured so that the warning can
    // be checked after the scope.
    testing::internal::CaptureStderr();
    {
        PrefStore store(dir.path);
        store.SetString("bad", "a\xff"
                               "b");
        store.SetInt("key\xfe", 1);
        // The replacement happens when the value is set, so the running program already reads what
        // a later run will load.
        EXPECT_EQ(store.GetString("bad"), "a\xef\xbf\xbd"
                                          "b");
        EXPECT_EQ(store.GetInt("key\xfe"), 1); // looked up the same way
        // Keys are cleaned both when setting and when looking up, so the cleaned spelling finds
        // the same entry. It follows that two invalid keys which differ only in the bad byte share
        // one entry.
        EXPECT_EQ(store.GetInt("key\xef\xbf\xbd"), 1);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not valid UTF-8"), std::string::npos) << err;
    PrefStore again(dir.path);
    EXPECT_EQ(again.GetString("bad"), "a\xef\xbf\xbd"
                                      "b");
    // Had the raw bytes been written, the next load would have rejected the file as invalid JSON
    // and moved it aside with all its prefs.
    EXPECT_TRUE(FilesStartingWith(dir.path, "prefs.json.broken").empty());
}

struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores, as gtest requires.
    const char* name;
    // A std::string and not a char pointer, because the Garbage case contains a NUL byte.
    std::string text;
    // Some words that must occur in the report on stderr, not the whole message.
    const char* reason;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.json";
    // The file is loaded in the store's constructor, so it must be in place before the store
    // exists. For the same reason the capture starts before the constructor and ends right after
    // it.
    WriteFile(file, GetParam().text);
    testing::internal::CaptureStderr();
    {
        PrefStore store(dir.path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.All().empty());
        auto aside = FilesStartingWith(dir.path, "prefs.json.broken-");
        // An ASSERT, since aside[0] is read below.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), GetParam().text) << "the damaged file is kept as it was";
        EXPECT_FALSE(fs::exists(file));
        // One line on stderr, naming the file, what was wrong and where it went.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // The report names the original path even though the file no longer lies there.
        EXPECT_NE(err.find("cannot load " + file.string()), std::string::npos) << err;
        EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
        EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
        store.SetInt("fresh", 1); // the game goes on
    }
    // The new pref was saved under the original name, and this later start loads it normally.
    EXPECT_EQ(PrefStore(dir.path).GetInt("fresh"), 1);
}

// The cases range from unreadable bytes to well-formed JSON of the wrong shape. In BadUtf8 the
// byte C3 needs a continuation byte from 80 to BF, but 28 follows. The length of 10 in Garbage
// counts three control bytes and seven letters. NewerVersion is intact but refused, since its
// meaning is unknown to this reader.
INSTANTIATE_TEST_SUITE_P(
    PrefStore, DamagedFile,
    testing::Values(DamageCase{"Empty", "", "the file is empty"},
                    DamageCase{"Garbage", std::string("\x00\x01\x02garbage", 10), "not valid JSON"},
                    DamageCase{"Truncated", "{\n  \"version\": 1,\n  \"int\": {\n    \"PLevel\": 3",
                               "not valid JSON"},
                    DamageCase{"NotAnObject", "[1, 2, 3]", "not an object"},
                    DamageCase{"WrongType", "{\"int\": {\"PLevel\": \"three\"}}", "not a 32-bit integer"},
                    DamageCase{"BadUtf8", "{\"string\": {\"a\": \"\xc3\x28\"}}", "not valid JSON"},
                    DamageCase{"NewerVersion", "{\"version\": 2, \"int\": {}}", "unsupported \"version\""}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(PrefStore, EveryDamagedFileIsKept) {
    TempDir dir;
    testing::internal::CaptureStderr();
    for (int k = 0; k < 3; ++k) {
        // The previous store has moved the last file aside, so each pass puts a new damaged one in
        // its place. The passes follow each other very quickly, so the names given to the moved
        // files must differ even then.
        WriteFile(dir.path / "prefs.json", "broken " + std::to_string(k));
        PrefStore store(dir.path);
    }
    testing::internal::GetCapturedStderr();
    auto aside = FilesStartingWith(dir.path, "prefs.json.broken-");
    ASSERT_EQ(aside.size(), 3u);
    // A set, because the order of the moved files does not matter, only that none has overwritten
    // another.
    std::set<std::string> contents;
    for (const auto& p : aside)
        contents.insert(ReadFile(p));
    EXPECT_EQ(contents, (std::set<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST(PrefStore, UnreadableFileIsMovedAside) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.json";
    fs::create_symlink("prefs.json", file); // a link to itself: opening it fails (even for root)
    testing::internal::CaptureStderr();
    {
        PrefStore store(file);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.All().empty());
        EXPECT_NE(
            err.find("cannot load " + file.string() + ": cannot open it: Too many levels of symbolic links"),
            std::string::npos)
            << err;
        auto aside = FilesStartingWith(dir.path, "prefs.json.broken-");
        ASSERT_EQ(aside.size(), 1u);
        // The link itself was renamed, not followed. That frees the name prefs.json, so the save
        // below can create an ordinary file there.
        EXPECT_TRUE(fs::is_symlink(aside[0]));
        store.SetInt("fresh", 1);
    }
    EXPECT_EQ(PrefStore(file).GetInt("fresh"), 1);
}

TEST(PrefStore, LeftoverTemporaryFileIsIgnored) {
    TempDir dir;
    {
        PrefStore store(dir.path);
        store.SetInt("kept", 1);
    }
    WriteFile(dir.path / "prefs.json.tmp", "{\"int\": {\"half"); // a write that a killed process left
    testing::internal::CaptureStderr();
    PrefStore store(dir.path);
    // A leftover is the normal result of being killed during a write, so it is removed without a
    // message. The real file is still whole, because a write replaces it only when complete.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(fs::exists(dir.path / "prefs.json.tmp"));
}

TEST(PrefStore, FailingWriteIsReportedBackedOffAndRetriedWithTheNewestState) {
    TempDir dir;
    PrefStore store(dir.path);
    store.SetInt("a", 1);
    store.Flush();
    // Make every write fail: the temporary file's name is taken by a folder.
    fs::create_directory(prefs_detail::TempPath(store.File()));
    testing::internal::CaptureStderr();
    store.SetInt("a", 2);
    // Waits until the writer has really failed on a = 2, so that the two sets below arrive while
    // it is backing off.
    ASSERT_TRUE(WaitFor([&] { return store.WriteStats().failures >= 1; }));
    store.SetInt("a", 3);
    store.SetString("b", "newest");
    std::this_thread::sleep_for(1000ms);
    // Sampled after a full second of failing: a loop that retried without pause would have counted
    // far more than ten.
    const auto failures = store.WriteStats().failures;
    EXPECT_LE(failures, 10u) << "a failing write must back off, not spin";
    // The failing step comes before the rename, so the file from the first Flush has not been
    // touched.
    EXPECT_EQ(OnDisk(store.File()).at("a").i, 1) << "the old file stays whole";

    const auto flushStart = Clock::now();
    store.Flush(); // a failing write does not hang Flush: it returns once an attempt has failed
    // The bound shows that Flush neither waits for success nor sits out a long back-off.
    EXPECT_LT(Clock::now() - flushStart, 1000ms);
    EXPECT_GT(store.WriteStats().failures, failures) << "Flush retries at once";
    EXPECT_EQ(store.GetInt("a"), 3) << "the game goes on";

    // Taken before the folder is removed; taken afterwards, it could already include the
    // successful retry, and the wait below would time out.
    const auto writes = store.WriteStats().writes;
    fs::remove(prefs_detail::TempPath(store.File()));
    // (the count goes up after the report is printed; the file is renamed before)
    ASSERT_TRUE(WaitFor([&] { return store.WriteStats().writes > writes; }, 5000ms));
    const std::string err = testing::internal::GetCapturedStderr();
    auto disk = OnDisk(store.File());
    // The retry saves the state of the moment, so a is 3, and the 2 that first failed never
    // reaches the disk.
    EXPECT_EQ(disk.at("a").i, 3);
    EXPECT_EQ(disk.at("b").s, "newest");
    EXPECT_NE(err.find("cannot save " + store.File().string()), std::string::npos) << err;
    // The system's text for opening a folder as a file to write.
    EXPECT_NE(err.find("Is a directory"), std::string::npos) << err;
    EXPECT_NE(err.find("saved " + store.File().string() + " again after"), std::string::npos) << err;
    // Many attempts failed with the same error, yet at most three lines may appear, the message
    // about the recovery included.
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 3) << "the same error is not repeated:\n" << err;
}

TEST(PrefStore, FolderThatDisappearsIsMadeAgain) {
    TempDir dir;
    PrefStore store(dir.path / "data/");
    store.SetInt("a", 1);
    store.Flush();
    fs::remove_all(dir.path / "data");
    testing::internal::CaptureStderr();
    store.SetInt("a", 2);
    store.Flush(); // fails once (no folder), then the retry makes it
    // fs::exists is asked first because OnDisk has an expectation of its own, which would fail the
    // test if there were no valid text to parse.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(store.File()) && OnDisk(store.File()).at("a").i == 2; }));
    testing::internal::GetCapturedStderr();
}

TEST(PrefStore, QuitGivesUpWhenWritesKeepFailing) {
    TempDir dir;
    testing::internal::CaptureStderr();
    const auto start = Clock::now();
    {
        PrefStore store(dir.path);
        // Made after the store, because the store clears a leftover under this name when it
        // starts.
        fs::create_directory(prefs_detail::TempPath(store.File()));
        store.SetInt("a", 1);
    }
    // The time is taken after the scope, so it includes the destructor, which goes on trying for a
    // while. The lower bound shows that it does not give up at the first failure, the upper one
    // that quitting cannot hang.
    const auto took = Clock::now() - start;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GE(took, 2000ms);
    EXPECT_LT(took, 6000ms);
    EXPECT_NE(err.find("giving up on saving"), std::string::npos) << err;
}

TEST(PrefStore, FindAndAllForTesters) {
    TempDir dir;
    PrefStore store(dir.path);
    store.SetString("b", "two");
    store.SetInt("PLevel", 3);
    store.SetFloat("a", 0.5f);
    auto v = store.Find("PLevel");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->type, PrefType::Int);
    EXPECT_EQ(v->i, 3);
    EXPECT_EQ(PrefToJson("PLevel", v), R"({"pref":"PLevel","type":"int","value":3})");
    EXPECT_EQ(PrefToJson("a", store.Find("a")), R"({"pref":"a","type":"float","value":0.5})");
    // A missing key is not an error: type and value are both null, so the answer has the same
    // members as for a key that exists.
    EXPECT_EQ(PrefToJson("nope", store.Find("nope")), R"({"pref":"nope","type":null,"value":null})");
    PrefValue s{PrefType::String};
    s.s = "say \"hi\"\n";
    EXPECT_EQ(PrefToJson("q", s), R"({"pref":"q","type":"string","value":"say \"hi\"\n"})");
    // Despite its name the variable holds infinity, which has no JSON number and so appears as the
    // string "inf", as it does in the file.
    PrefValue nan{PrefType::Float};
    nan.f = std::numeric_limits<float>::infinity();
    EXPECT_EQ(PrefToJson("i", nan), R"({"pref":"i","type":"float","value":"inf"})");

    // The keys were set as b, PLevel, a; All returns them sorted.
    auto all = store.All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].first, "PLevel"); // byte order: upper case first
    EXPECT_EQ(all[1].first, "a");
    EXPECT_EQ(all[2].first, "b");
    EXPECT_EQ(all[2].second.s, "two");
    // The list has the same form for each pref as PrefToJson gives for a single one.
    EXPECT_EQ(PrefsToJson(all), R"([{"pref":"PLevel","type":"int","value":3},)"
                                R"({"pref":"a","type":"float","value":0.5},)"
                                R"({"pref":"b","type":"string","value":"two"}])");
}

TEST(PlayerPrefs, ForwardsToTheInstalledStore) {
    TempDir dir;
    PrefStore store(dir.path);
    // PlayerPrefs keeps one store for the whole process and does not own it; here it is a local of
    // the test.
    PlayerPrefs::Use(&store);
    EXPECT_TRUE(PlayerPrefs::Installed());
    EXPECT_EQ(&PlayerPrefs::Store(), &store);
    PlayerPrefs::SetInt("PLevel", 4);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Name", "Ann");
    // Set through the facade and read from the store directly, which shows that the facade keeps
    // no copy of its own.
    EXPECT_EQ(store.GetInt("PLevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("PLevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 8), 8);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
    EXPECT_TRUE(PlayerPrefs::HasKey("Name"));
    EXPECT_EQ(PlayerPrefs::Find("PLevel")->i, 4);
    EXPECT_EQ(PlayerPrefs::All().size(), 3u);
    EXPECT_EQ(PlayerPrefs::File(), store.File());
    PlayerPrefs::DeleteKey("Name");
    EXPECT_FALSE(store.HasKey("Name"));
    PlayerPrefs::Save();
    // Save has to wait for the write just as Flush does, because the file is read straight after
    // it. PLevel and Volume are left.
    EXPECT_EQ(OnDisk(store.File()).size(), 2u);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Flush();
    EXPECT_TRUE(OnDisk(store.File()).empty());
    // Must happen before the test returns: the store is destroyed then, and PlayerPrefs would be
    // left pointing at it for the tests that follow.
    PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::Installed());
}

TEST(PlayerPrefsDeathTest, WithoutAStoreStopsWithAMessage) {
    // Makes the starting state certain, whichever test ran before in this process.
    PlayerPrefs::Use(nullptr);
    // EXPECT_DEATH runs the call in a child process and matches the text against its stderr, so
    // the test program itself goes on. Even a plain read with a usable default has to stop here.
    EXPECT_DEATH(PlayerPrefs::GetInt("PLevel"), "no PrefStore installed");
}
