// The file format, float text, UTF-8 handling and the durable write, below the store.
#include "platform/prefs/PrefFile.h"
#include "KillSchedule.h"
#include "TestDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include <sys/stat.h>

using namespace prefs_detail;
using namespace prefs_test;

namespace {

// Int, Float and Str set the type tag and then only the field that goes with it, so a test states
// one value and leaves the other fields as PrefValue initialises them.
PrefValue Int(int v) {
    PrefValue p{PrefType::Int};
    p.i = v;
    return p;
}
PrefValue Float(float v) {
    PrefValue p{PrefType::Float};
    p.f = v;
    return p;
}
PrefValue Str(std::string v) {
    PrefValue p{PrefType::String};
    p.s = std::move(v);
    return p;
}

// Comparing bits instead of floats tells 0.0 from -0.0 and lets a NaN match itself, neither of
// which == does.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// What a JSON reader makes of a float token: the nearest double, then the nearest float.
float ReadBack(const std::string& token) {
    // The token goes into the text as it is, so a caller testing a non-finite value must bring the
    // JSON quotes itself, as in "\"inf\"".
    ParseResult r = Parse("{\"float\": {\"x\": " + token + "}}");
    EXPECT_TRUE(r.ok) << token << ": " << r.error;
    // The expectation above does not stop the test, so a failed parse returns 0.0f here rather
    // than letting at() throw on a missing key.
    return r.ok ? r.prefs.at("x").f : 0.0f;
}

} // namespace

TEST(PrefFile, SerializesReadably) {
    // Coins is inserted after PLevel but expected before it: within a section the keys come out in
    // sorted order, not in the order they were set.
    PrefMap m;
    m.emplace("PLevel", Int(3));
    m.emplace("Coins", Int(-12));
    m.emplace("Volume", Float(0.8f));
    m.emplace("Name", Str("Bob \"the\" shopkeeper\n"));
    EXPECT_EQ(Serialize(m), "{\n"
                            "  \"version\": 1,\n"
                            "  \"int\": {\n"
                            "    \"Coins\": -12,\n"
                            "    \"PLevel\": 3\n"
                            "  },\n"
                            "  \"float\": {\n"
                            "    \"Volume\": 0.8\n"
                            "  },\n"
                            "  \"string\": {\n"
                            "    \"Name\": \"Bob \\\"the\\\" shopkeeper\\n\"\n"
                            "  }\n"
                            "}\n");
    // Sections without prefs are still written, as empty objects.
    EXPECT_EQ(Serialize({}), "{\n  \"version\": 1,\n  \"int\": {},\n  \"float\": {},\n  \"string\": {}\n}\n");
}

TEST(PrefFile, RoundTripsEveryKindOfValue) {
    PrefMap m;
    m.emplace("min", Int(std::numeric_limits<int>::min()));
    m.emplace("max", Int(std::numeric_limits<int>::max()));
    m.emplace("zero", Float(0.0f));
    m.emplace("negzero", Float(-0.0f));
    m.emplace("inf", Float(std::numeric_limits<float>::infinity()));
    m.emplace("-inf", Float(-std::numeric_limits<float>::infinity()));
    m.emplace("nan", Float(std::numeric_limits<float>::quiet_NaN()));
    // Sign bit set, exponent all ones, mantissa 0x200001 with its top bit clear: a negative
    // signalling NaN, whose exact bits must survive the text form.
    m.emplace("nan payload", Float(std::bit_cast<float>(0xffa00001u)));
    m.emplace("denorm", Float(std::numeric_limits<float>::denorm_min()));
    m.emplace("fmax", Float(std::numeric_limits<float>::max()));
    m.emplace("", Str(""));
    static const char kNasty[] = "\0\x01\x1f\x7f \" \\ / \r\n é 漢 🙂 \u2028";
    // The explicit length keeps the NUL at the front of kNasty; built from the pointer alone, the
    // string would end there and be empty. The -1 drops only the literal's own terminator.
    m.emplace("ключ \"漢字\" 🙂\n\t\\", Str(std::string(kNasty, sizeof kNasty - 1)));
    ParseResult r = Parse(Serialize(m));
    ASSERT_TRUE(r.ok) << r.error;
    // The map holds NaNs, so this can pass only if PrefValue does not compare its floats with
    // plain ==.
    EXPECT_EQ(r.prefs, m);
}

TEST(PrefFile, FloatTextIsShortestAndExact) {
    EXPECT_EQ(FloatToken(0.8f), "0.8");
    // A whole number keeps a ".0", while a text with an exponent, like 1e+20 below, gets none.
    EXPECT_EQ(FloatToken(1.0f), "1.0");
    EXPECT_EQ(FloatToken(-0.0f), "-0.0");
    EXPECT_EQ(FloatToken(16777216.0f), "16777216.0");
    EXPECT_EQ(FloatToken(1e20f), "1e+20");
    // JSON has no number for infinities and NaNs, so they are written as quoted strings.
    EXPECT_EQ(FloatToken(std::numeric_limits<float>::infinity()), "\"inf\"");
    EXPECT_EQ(FloatToken(-std::numeric_limits<float>::infinity()), "\"-inf\"");
    // Only the pattern 0x7fc00000 gets the bare "nan"; the others below carry their bits in hex,
    // since the sign and payload would otherwise be lost.
    EXPECT_EQ(FloatToken(std::bit_cast<float>(0x7fc00000u)), "\"nan\"");
    EXPECT_EQ(FloatToken(std::bit_cast<float>(0xffc00000u)), "\"nan:0xffc00000\"");
    EXPECT_EQ(FloatToken(std::bit_cast<float>(0x7f800001u)), "\"nan:0x7f800001\"");
}

// Of all 2^32 floats, only 0x15ae43fd and 0x95ae43fd have a shortest text ("7.038531e-26") that a
// JSON reader gets wrong: the nearest double to it lies exactly between two floats. They are written
// with the double's shortest text instead. (Found by checking every float once.)
TEST(PrefFile, TheOneFloatWhoseShortestTextMisleadsADoubleReader) {
    // The two patterns differ only in the top bit, the sign.
    for (std::uint32_t bits : {0x15ae43fdu, 0x95ae43fdu}) {
        const float f = std::bit_cast<float>(bits);
        const std::string token = FloatToken(f);
        // Searching for the digits anywhere in the token covers the negative value too, whose text
        // starts with a minus.
        EXPECT_EQ(token.find("7.038531e-26"), std::string::npos) << token;
        EXPECT_EQ(Bits(ReadBack(token)), bits) << token;
    }
    EXPECT_EQ(FloatToken(std::bit_cast<float>(0x15ae43fdu)), "7.038530691851209e-26");
}

// Every 65537th bit pattern (65536 floats of every exponent) and 200000 random ones read back
// bit-identical through the JSON reader.
TEST(PrefFile, FloatsReadBackBitIdentical) {
    // A fixed seed gives the same patterns in each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    std::vector<std::uint32_t> patterns;
    // The counter needs 64 bits: a 32-bit one could never exceed 0xffffffff and the loop would not
    // end. Since 65537 * 65535 = 0xffffffff, the last step lands exactly on the highest pattern,
    // and each pattern has equal upper and lower halves.
    for (std::uint64_t b = 0; b <= 0xffffffffu; b += 65537)
        patterns.push_back(static_cast<std::uint32_t>(b));
    for (int k = 0; k < 200000; ++k)
        patterns.push_back(static_cast<std::uint32_t>(rng()));
    PrefMap m;
    // The key is the pattern itself, so a pattern drawn twice overwrites its own equal value. That
    // is why the size check below uses m.size() and not patterns.size().
    for (std::uint32_t bits : patterns)
        m.insert_or_assign(std::to_string(bits), Float(std::bit_cast<float>(bits)));
    ParseResult r = Parse(Serialize(m));
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.prefs.size(), m.size());
    int wrong = 0;
    for (const auto& [key, value] : m) {
        const PrefValue& back = r.prefs.at(key);
        if (back.type != PrefType::Float || Bits(back.f) != Bits(value.f)) {
            // At most nine mismatches are printed, so a general fault does not flood the log; the
            // count after the loop still includes the rest.
            if (++wrong < 10) ADD_FAILURE() << "bits " << key << " read back as " << Bits(back.f);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PrefFile, ReadsHandWrittenFloats) {
    // A number without a fraction is accepted as a float, although the writer itself would put
    // "1.0".
    EXPECT_EQ(ReadBack("1"), 1.0f);
    EXPECT_EQ(ReadBack("-3"), -3.0f);
    EXPECT_EQ(ReadBack("0.1"), 0.1f);
    EXPECT_EQ(ReadBack("2.5e-3"), 2.5e-3f);
    EXPECT_EQ(ReadBack("\"inf\""), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ReadBack("\"nan\"")));
}

TEST(PrefFile, RejectsDamage) {
    // Several cases sit just past a limit: 2147483648 is 2^31, one above the largest int, and 1e39
    // exceeds the largest float, about 3.4e38. The text nan:0x3f800000 names the bits of 1.0,
    // which is not a NaN. The unclosed object has 16 characters, so its error is at column 17,
    // where the missing brace was expected.
    struct Case {
        const char* text;
        // Only a part of the message, since the check uses find; the case with the byte 0xff
        // leaves out the parser's details this way.
        const char* error;
    } cases[] = {
        {"", "the file is empty"},
        {"{\"int\": {\"a\": 1}", "not valid JSON: parse error at line 1, column 17"},
        {"garbage", "not valid JSON: parse error at line 1, column 1"},
        {"{\"int\": {\"a\": \"\xff\"}}", "not valid JSON"},
        {"[1, 2]", "the top level is a JSON array, not an object"},
        {"{\"version\": 2}", "unsupported \"version\": 2"},
        {"{\"ints\": {}}", "unknown member \"ints\" at the top level"},
        {"{\"int\": []}", "\"int\" is a JSON array, not an object"},
        {"{\"int\": {\"a\": 2147483648}}", "int pref \"a\" is 2147483648, not a 32-bit integer"},
        {"{\"int\": {\"a\": -2147483649}}", "int pref \"a\" is -2147483649, not a 32-bit integer"},
        {"{\"int\": {\"a\": 1.5}}", "int pref \"a\" is 1.5, not a 32-bit integer"},
        {"{\"float\": {\"a\": \"fast\"}}", "float pref \"a\" is \"fast\", not a float"},
        {"{\"float\": {\"a\": 1e39}}", "float pref \"a\" is 1e+39, not a float"},
        {"{\"float\": {\"a\": \"nan:0x3f800000\"}}", "not a float"},
        {"{\"string\": {\"a\": 3}}", "string pref \"a\" is 3, not a string"},
        {"{\"int\": {\"a\": 1}, \"string\": {\"a\": \"x\"}}",
         "pref \"a\" is in both the \"int\" and the \"string\" section"},
    };
    for (const Case& c : cases) {
        ParseResult r = Parse(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " gave: " << r.error;
    }
    // Sections may be missing; the limits of int are fine.
    ParseResult r = Parse("{\"int\": {\"lo\": -2147483648, \"hi\": 2147483647}}");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.prefs.at("lo").i, std::numeric_limits<int>::min());
    EXPECT_EQ(r.prefs.at("hi").i, std::numeric_limits<int>::max());
    // The version may be missing as well, not only the sections.
    EXPECT_TRUE(Parse("{}").ok);
}

TEST(PrefFile, Utf8) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("plain ascii"));
    // The four escaped bytes are U+10FFFF, the highest code point there is.
    EXPECT_TRUE(IsValidUtf8("é 漢 🙂 \xf4\x8f\xbf\xbf"));
    // The length of 10 counts the NUL, which must not end the check early.
    EXPECT_TRUE(IsValidUtf8(std::string("nul\0inside", 10)));
    EXPECT_FALSE(IsValidUtf8("\xff"));
    EXPECT_FALSE(IsValidUtf8("\xc3"));             // cut short
    EXPECT_FALSE(IsValidUtf8("\xc0\xaf"));         // overlong
    EXPECT_FALSE(IsValidUtf8("\xe0\x80\xaf"));     // overlong
    EXPECT_FALSE(IsValidUtf8("\xed\xa0\x80"));     // surrogate
    EXPECT_FALSE(IsValidUtf8("\xf4\x90\x80\x80")); // beyond U+10FFFF
    // The literals are split because b is a hex digit and would otherwise become part of the \xff
    // escape. EF BF BD is U+FFFD, the replacement character.
    EXPECT_EQ(SanitizeUtf8("a\xff"
                           "b\xc3"),
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd");
    // E6 BC is the start of a three-byte character cut short; it becomes two replacement
    // characters, one for each byte and not one for the sequence.
    EXPECT_EQ(SanitizeUtf8("é\xe6\xbc"), "é\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(SanitizeUtf8("fine 漢"), "fine 漢");
}

TEST(PrefFile, DurableWriteReplacesTheFileWithMode0600) {
    TempDir dir;
    const fs::path file = dir.path / "p.json";
    WriteFile(file, "old");
    ::chmod(file.c_str(), 0644);
    // With an empty umask the 0600 checked below must come from the write itself. The mask belongs
    // to the whole process, so it is put back before an ASSERT could leave the test.
    const mode_t old = ::umask(0);
    EXPECT_EQ(WriteDurably(file, "new content"), "");
    ::umask(old);
    EXPECT_EQ(ReadFile(file), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The temporary file must be gone once the new content is in place.
    EXPECT_FALSE(fs::exists(TempPath(file)));
}

TEST(PrefFile, DurableWriteSaysWhatFailed) {
    TempDir dir;
    const fs::path file = dir.path / "missing-folder" / "p.json";
    const std::string err = WriteDurably(file, "x");
    // The message names the temporary path, because that file is the first thing the write
    // creates. WriteDurably does not make a missing folder.
    EXPECT_NE(err.find("cannot create " + TempPath(file).string()), std::string::npos) << err;
    EXPECT_NE(err.find("No such file or directory"), std::string::npos) << err;
}

TEST(PrefFile, KillScheduleIsDecodable) {
    for (std::uint32_t x : {0u, 1u, 12345u, 0x7fc00000u, 0xffffffffu})
        EXPECT_EQ(killtest::Unmix(killtest::Mix(x)), x);
    const std::uint32_t base = 3 * killtest::kOpsPerChild;
    // A thousand changes span ten epochs of 100. In each, offsets 0, 37 and 71 are deletes, which
    // leaves 970 sets of all three types to decode.
    for (std::uint32_t s = base; s < base + 1000; ++s) {
        killtest::Change c = killtest::ChangeAt(base, s);
        if (c.kind == killtest::Change::Set) {
            EXPECT_EQ(killtest::SeqOf(c.value), s);
        }
    }
}
