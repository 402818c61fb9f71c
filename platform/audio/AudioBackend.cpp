/*
 * Formats one recorded play as a line of text.
 */
#include "platform/audio/AudioBackend.h"

#include <charconv>
#include <cstdio>

namespace {
// Gives the shortest text that reads back as the same float (1.2f gives "1.2"); to_chars writes no
// terminator, so r.ptr marks the end.
std::string Short(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
} // namespace

std::string AudioPlayRecord::Text() const {
    char when[32];
    std::snprintf(when, sizeof when, "%.3f", time);
    std::string s = std::string(when) + " " + clip + " pitch=" + Short(pitch) + " volume=" + Short(volume);
    if (oneShot) s += " one-shot";
    if (loop) s += " loop";
    if (!audible) s += " muted";
    return s;
}
