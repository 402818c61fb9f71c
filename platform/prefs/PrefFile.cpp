/*
 * Turns a map of preferences into version 1 JSON text and back, and replaces the file on disk so
 * that a crash leaves either the old or the new contents. Serialize builds the text from
 * FloatToken and AppendJsonString; Parse reverses it, taking floats through FloatFromJson, and
 * reports the first problem as a message instead of throwing. WriteDurably stages the text beside
 * the target and renames it into place. The functions share no mutable state. Text must be valid
 * UTF-8 before it is serialized, which is what IsValidUtf8 and SanitizeUtf8 are for.
 */
#include "platform/prefs/PrefFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prefs_detail {
namespace {

using nlohmann::json;

// The one NaN bit pattern written as plain "nan"; other patterns carry their bits in the text so
// that they survive a save and load.
constexpr std::uint32_t kCanonicalNan = 0x7fc00000u;

// Shortest text for `v` (float or double) that from_chars reads back exactly; always has '.' or 'e'
// so that a JSON reader sees a floating-point number.
template <class T> std::string ShortestText(T v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

// Whether a JSON reader (decimal text to the nearest double, then to float) gets `f` back from `s`.
bool ReadsBackAs(const std::string& s, float f) {
    double d = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), d);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
    return std::bit_cast<std::uint32_t>(static_cast<float>(d)) == std::bit_cast<std::uint32_t>(f);
}

std::string Quote(std::string_view s) {
    std::string out;
    AppendJsonString(out, s);
    return out;
}

// A float from the "float" section: a number, or one of the strings FloatToken writes.
bool FloatFromJson(const json& v, float& out) {
    // A hand-edited 3 in place of 3.0 is accepted; large integers round to a nearby float.
    if (v.is_number_integer()) {
        out = v.is_number_unsigned() ? static_cast<float>(v.get<std::uint64_t>())
                                     : static_cast<float>(v.get<std::int64_t>());
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // A finite decimal beyond float's range: keep it an error rather than turn it into infinity.
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            // Being above the largest float is not enough to refuse: a value barely over it rounds
            // back down to it and is kept, while 1e39 becomes infinity and is refused.
            float f = static_cast<float>(d);
            if (std::isinf(f)) return false;
        }
        out = static_cast<float>(d);
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s == "inf" || s == "+inf") {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (s == "-inf") {
        out = -std::numeric_limits<float>::infinity();
        return true;
    }
    if (s == "nan") {
        out = std::bit_cast<float>(kCanonicalNan);
        return true;
    }
    // "nan:0x" is 6 characters and the bit pattern 8 hex digits, hence 14.
    if (s.size() == 14 && s.compare(0, 6, "nan:0x") == 0) {
        std::uint32_t bits = 0;
        auto res = std::from_chars(s.data() + 6, s.data() + s.size(), bits, 16);
        if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
        float f = std::bit_cast<float>(bits);
        // The pattern must really be a NaN: "nan:0x3f800000" holds the bits of 1.0 and is refused.
        if (!std::isnan(f)) return false;
        out = f;
        return true;
    }
    return false;
}

// The error number is passed in, so callers can capture errno before a later system call
// overwrites it.
std::string Errno(const char* what, const std::filesystem::path& p, int err) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}

} // namespace

// Examples: 0.8f gives 0.8, 2.0f gives 2.0, and a NaN with bits 0xffc00000 gives "nan:0xffc00000"
// with its quotes. Non-finite values have to be strings because JSON has no number for them.
std::string FloatToken(float f) {
    if (std::isnan(f)) {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
        if (bits == kCanonicalNan) return "\"nan\"";
        char buf[32];
        std::snprintf(buf, sizeof buf, "\"nan:0x%08x\"", static_cast<unsigned>(bits));
        return buf;
    }
    if (std::isinf(f)) return f > 0 ? "\"inf\"" : "\"-inf\"";
    std::string s = ShortestText(f);
    if (ReadsBackAs(s, f)) return s;
    // The shortest float text sits so near the midpoint between two floats that rounding it to a
    // double first would pick the neighbour; the double's own shortest text reads back exactly.
    return ShortestText(static_cast<double>(f));
}

void AppendJsonString(std::string& out, std::string_view s) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (char ch : s) {
        // Bytes of multi-byte characters are negative where char is signed; without the cast they
        // would pass the `c < 0x20` test and be escaped as control characters.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                // Two hex digits suffice below 0x20: byte 0x1f gives 1 and f, so the escape ends
                // in 001f.
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// Walks the whole map once per section and skips values of other types. The map is sorted, so
// equal preferences give identical text whatever order they were set in. A section without entries
// is written as {}.
std::string Serialize(const PrefMap& prefs) {
    std::string out;
    out.reserve(64 + prefs.size() * 32);
    out += "{\n  \"version\": 1";
    static constexpr struct {
        PrefType type;
        const char* name;
    } kSections[] = {{PrefType::Int, "int"}, {PrefType::Float, "float"}, {PrefType::String, "string"}};
    for (const auto& section : kSections) {
        out += ",\n  \"";
        out += section.name;
        out += "\": {";
        bool first = true;
        for (const auto& [key, value] : prefs) {
            if (value.type != section.type) continue;
            out += first ? "\n    " : ",\n    ";
            first = false;
            AppendJsonString(out, key);
            out += ": ";
            switch (value.type) {
            case PrefType::Int:
                out += std::to_string(value.i);
                break;
            case PrefType::Float:
                out += FloatToken(value.f);
                break;
            case PrefType::String:
                AppendJsonString(out, value.s);
                break;
            }
        }
        out += first ? "}" : "\n  }";
    }
    out += "\n}\n";
    return out;
}

// When `ok` is false, `prefs` may already hold the entries read before the problem, so callers
// must test `ok` first. A missing "version" is accepted, as are missing sections.
ParseResult Parse(std::string_view text) {
    ParseResult r;
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // An empty file also lands here, since the parser throws on empty input, but gets a
        // plainer message.
        std::string what = e.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " tag; keep "parse error at line 3, ...".
        if (auto close = what.find("] ");
            what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            what.erase(0, close + 2);
        r.error = text.empty() ? "the file is empty" : "not valid JSON: " + what;
        return r;
    }
    if (!doc.is_object()) {
        r.error = std::string("the top level is a JSON ") + doc.type_name() + ", not an object";
        return r;
    }
    static constexpr struct {
        PrefType type;
        const char* name;
    } kSections[] = {{PrefType::Int, "int"}, {PrefType::Float, "float"}, {PrefType::String, "string"}};
    // The JSON library keeps object members sorted by name, so sections are visited as float, int,
    // string and then version, whatever their order in the file.
    for (const auto& [member, body] : doc.items()) {
        if (member == "version") {
            if (!body.is_number_integer() || body.get<std::int64_t>() != 1) {
                r.error = "unsupported \"version\": " + body.dump();
                return r;
            }
            continue;
        }
        const auto* section = std::find_if(std::begin(kSections), std::end(kSections),
                                           [&](const auto& s) { return member == s.name; });
        if (section == std::end(kSections)) {
            r.error = "unknown member " + Quote(member) + " at the top level";
            return r;
        }
        if (!body.is_object()) {
            r.error = "\"" + member + "\" is a JSON " + body.type_name() + ", not an object";
            return r;
        }
        for (const auto& [key, v] : body.items()) {
            PrefValue pv{section->type};
            bool ok = false;
            switch (section->type) {
            case PrefType::Int:
                if (v.is_number_integer()) {
                    // The library stores parsed non-negative integers as unsigned and negative
                    // ones as signed, so each sign is checked against its own limit: -2147483648
                    // and 2147483647 pass, 2147483648 fails. The narrowed value is dropped when
                    // `ok` is false.
                    bool neg = !v.is_number_unsigned() && v.get<std::int64_t>() < 0;
                    if (neg) {
                        std::int64_t x = v.get<std::int64_t>();
                        ok = x >= std::numeric_limits<int>::min();
                        pv.i = static_cast<int>(x);
                    } else {
                        std::uint64_t x = v.get<std::uint64_t>();
                        ok = x <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
                        pv.i = static_cast<int>(x);
                    }
                }
                break;
            case PrefType::Float:
                ok = FloatFromJson(v, pv.f);
                break;
            case PrefType::String:
                if (v.is_string()) {
                    pv.s = v.get<std::string>();
                    ok = true;
                }
                break;
            }
            if (!ok) {
                // Indexed by the numeric value of PrefType, as is kName below; both tables must
                // keep the order of that enum.
                static const char* kWant[] = {"a 32-bit integer", "a float", "a string"};
                r.error = std::string(section->name) + " pref " + Quote(key) + " is " + v.dump() + ", not " +
                          kWant[static_cast<int>(section->type)];
                return r;
            }
            // The parser has already merged keys repeated inside one section, so a failed insert
            // means that an earlier section holds the key. Accepting it would make the type of the
            // preference depend on the visiting order.
            auto [it, inserted] = r.prefs.emplace(key, std::move(pv));
            if (!inserted) {
                static const char* kName[] = {"int", "float", "string"};
                r.error = "pref " + Quote(key) + " is in both the \"" +
                          kName[static_cast<int>(it->second.type)] + "\" and the \"" + member + "\" section";
                return r;
            }
        }
    }
    r.ok = true;
    return r;
}

// Checks lead byte, length, continuation bytes and final code point. For e2 82 ac, the lead gives
// 2, then 2*64+2 = 130, then 130*64+44 = 8364, which is U+20AC. An empty string is valid.
bool IsValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        std::uint32_t cp;
        // Leads c0 and c1 are left out because they could only encode values below 0x80, which
        // belong in one byte.
        if (c >= 0xc2 && c <= 0xdf) {
            n = 1;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 2;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and its n continuation bytes must fit in what remains; this keeps p[k]
        // below inside the string.
        if (end - p <= n) return false;
        for (int k = 1; k <= n; ++k) {
            if ((p[k] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (p[k] & 0x3f);
        }
        // Refuses overlong forms (e0 80 80 decodes to 0), values beyond U+10FFFF (f4 90 80 80) and
        // surrogates (ed a0 80 is U+D800).
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10ffff ||
            (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        p += n + 1;
    }
    return true;
}

// Valid text comes back unchanged. Different inputs can give the same result: the single bytes fe
// and ff both become U+FFFD, so two broken keys may merge into one.
std::string SanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // Take the longest valid sequence starting here (1 to 4 bytes), else replace one byte.
        std::size_t len = 0;
        // A shorter piece of a multi-byte character is invalid, so the first length that passes is
        // exactly one character. A cut-off e2 82 passes at no length and yields two replacements.
        for (std::size_t n = 1; n <= 4 && i + n <= s.size(); ++n) {
            if (IsValidUtf8(s.substr(i, n))) {
                len = n;
                break;
            }
        }
        if (len) {
            out.append(s, i, len);
            i += len;
        } else {
            out += "\xef\xbf\xbd";
            ++i;
        }
    }
    return out;
}

std::filesystem::path TempPath(const std::filesystem::path& file) {
    std::filesystem::path tmp = file;
    // Appends to the name itself, so prefs.json becomes prefs.json.tmp in the same folder; rename
    // needs both names on one file system.
    tmp += ".tmp";
    return tmp;
}

// The order matters: data is flushed before the rename, so the real name does not come to point at
// contents that a power cut could lose, and the folder is flushed afterwards so that the rename
// itself lasts.
std::string WriteDurably(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path tmp = TempPath(file);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Errno("cannot create", tmp, errno);
    // Callers hand over errno as an argument, because close and unlink here may change it.
    auto fail = [&](const char* what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str()); // a partial file only takes space; the real file is untouched
        return Errno(what, tmp, err);
    };
    // The mode given to open applies only when the file is created; a leftover temporary file
    // would keep its old mode without this.
    if (::fchmod(fd, 0600) != 0) return fail("cannot set mode 0600 on", errno);
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write", errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return fail("cannot flush", errno);
    }
    int rc = ::close(fd);
    // Marks the descriptor as gone so that fail() does not close it a second time, when the number
    // might already belong to another thread.
    fd = -1;
    if (rc != 0 && errno != EINTR) return fail("cannot close", errno);
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return "cannot rename " + tmp.string() + " to " + file.string() + ": " + std::strerror(err);
    }
    // From here on the new contents are already visible under the real name; an error returned
    // below means that they may not survive a power cut, not that the old file is still there.
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return Errno("cannot open folder", dir, errno);
    int err = 0;
    while (::fsync(dfd) != 0) {
        if (errno == EINTR) continue;
        if (errno != EINVAL && errno != EROFS) err = errno; // some file systems cannot flush a folder
        break;
    }
    ::close(dfd);
    if (err) return Errno("cannot flush folder", dir, err);
    return "";
}

} // namespace prefs_detail
