#pragma once
// The changes that the kill test's child program makes, in order, so that the test can tell which
// states the child's store ever had. Child number n starts at sequence number base = n * kOpsPerChild
// and makes change ChangeAt(base, s) for s = base, base + 1, ... until it is killed.
// Every kEpoch-th change is a DeleteAll (the first one too), and a few are DeleteKey; the others set
// one of kKeys keys (a third each int, float and string) to a value that names its sequence number:
// the int itself, a float whose bits are a bijection of it (so NaNs, infinities and subnormals occur)
// and a string "s=<n>;" followed by quotes, newlines, a NUL and other UTF-8.
#include "platform/prefs/PrefFile.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace killtest {

constexpr std::uint32_t kEpoch = 100;
constexpr int kKeys = 24;
constexpr std::uint32_t kOpsPerChild = 1u << 20;

inline PrefType KeyType(int idx) {
    return static_cast<PrefType>(idx % 3);
}

inline std::string KeyName(int idx) {
    switch (KeyType(idx)) {
    case PrefType::Int:
        return "int \"k\" " + std::to_string(idx);
    case PrefType::Float:
        return "float/ключ/" + std::to_string(idx);
    case PrefType::String:
        break;
    }
    return "string\n" + std::to_string(idx) + " \xf0\x9f\x99\x82"; // U+1F642
}

// A bijection of 32-bit values (lowbias32): the float values cover every kind of bit pattern.
inline std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

constexpr std::uint32_t InverseMod32(std::uint32_t a) { // a odd: Newton's iteration
    std::uint32_t x = a;
    for (int i = 0; i < 5; ++i)
        x *= 2u - a * x;
    return x;
}

inline std::uint32_t Unmix(std::uint32_t x) {
    x ^= x >> 16;
    x *= InverseMod32(0x846ca68bu);
    x ^= (x >> 15) ^ (x >> 30);
    x *= InverseMod32(0x7feb352du);
    x ^= x >> 16;
    return x;
}

struct Change {
    enum Kind { Set, Erase, Clear } kind;
    int key = 0;
    PrefValue value{PrefType::Int};
};

inline Change ChangeAt(std::uint32_t base, std::uint32_t s) {
    const std::uint32_t j = s - base, r = j % kEpoch, round = j / kEpoch;
    if (r == 0) return {Change::Clear};
    if (r == 37 || r == 71) return {Change::Erase, static_cast<int>((j * 7) % kKeys)};
    const int idx = static_cast<int>((r + round * 5) % kKeys);
    Change c{Change::Set, idx, PrefValue{KeyType(idx)}};
    switch (c.value.type) {
    case PrefType::Int:
        c.value.i = static_cast<int>(s);
        break;
    case PrefType::Float:
        c.value.f = std::bit_cast<float>(Mix(s));
        break;
    case PrefType::String:
        c.value.s = "s=" + std::to_string(s) + ";\"quoted\" back\\slash\nnew line\ttab \x01 " +
                    std::string("nul\0after", 9) + " é漢🙂";
        break;
    }
    return c;
}

// The sequence number of the change that set this value.
inline std::optional<std::uint32_t> SeqOf(const PrefValue& v) {
    if (v.type == PrefType::Int) return static_cast<std::uint32_t>(v.i);
    if (v.type == PrefType::Float) return Unmix(std::bit_cast<std::uint32_t>(v.f));
    if (v.type == PrefType::String && v.s.rfind("s=", 0) == 0) return std::stoul(v.s.substr(2));
    return std::nullopt;
}

inline void Apply(prefs_detail::PrefMap& m, const Change& c) {
    switch (c.kind) {
    case Change::Set:
        m.insert_or_assign(KeyName(c.key), c.value);
        break;
    case Change::Erase:
        m.erase(KeyName(c.key));
        break;
    case Change::Clear:
        m.clear();
        break;
    }
}

// The child's state once every change up to and including s has been made (s >= base).
inline prefs_detail::PrefMap StateAt(std::uint32_t base, std::uint32_t s) {
    prefs_detail::PrefMap m; // change (s - base) / kEpoch * kEpoch + base is a DeleteAll
    for (std::uint32_t t = base + (s - base) / kEpoch * kEpoch + 1; t <= s; ++t)
        Apply(m, ChangeAt(base, t));
    return m;
}

} // namespace killtest
