#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

TEST(Utf8Test, DecodesWellFormedAndReplacesMalformedInput) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    const char32_t R = Utf8::kReplacement;
    const Case cases[] = {
        {"Level 7", U"Level 7"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\xA9", U"café € 🍩"},
        {"a\x80z", {U'a', R, U'z'}}, // stray continuation byte
        {"\xC0\xAF", {R}},           // overlong '/'
        {"\xED\xA0\x80", {R}},       // a surrogate half
        {"\xF4\x90\x80\x80", {R}},   // past U+10FFFF
        {"\xE2\x82", {R}},           // truncated at the end
        {"\xE2\x82z", {R, U'z'}},    // truncated, the next character kept
        {"\xFF\xFEok", {R, R, U'o', U'k'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Decode(c.in), c.out) << c.in;
    EXPECT_EQ(Utf8::Encode(U"café € 🍩"), "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\xA9");
}
