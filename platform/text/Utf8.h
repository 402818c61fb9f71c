#pragma once
// UTF-8 to code points. Malformed input (stray continuation bytes, overlong forms, surrogates,
// values past U+10FFFF, truncated sequences) becomes U+FFFD, one per bad byte run, never a crash.
#include <string>
#include <string_view>

namespace Utf8 {
constexpr char32_t kReplacement = 0xFFFD;
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
} // namespace Utf8
