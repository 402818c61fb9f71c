/*
 * Converts between calendar dates and day counts, and reads local time from the system clock or a
 * pinned one. Now picks the source, and Today and SecondsOfDay build on it, so a pin reaches both.
 * Local time is carried as if it were UTC, so the same day arithmetic serves both sources.
 */
#include "platform/core/Clock.h"

#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"

std::string Date::ToString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<Date> Date::Parse(std::string_view text) {
    // The fixed length and dash positions keep the index reads below inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            // The -1 for a non-digit lies below the lowest accepted year, month and day, so the
            // range check catches it.
            if (text[i] < '0' || text[i] > '9') return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    Date d{num(0, 4), num(5, 2), num(8, 2)};
    if (d.year < 0 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    // Reject days past the month's end, such as 2026-02-30.
    if (FromDaysSinceEpoch(d.DaysSinceEpoch()) != d) return std::nullopt;
    return d;
}

// Howard Hinnant's civil-date algorithms.
long Date::DaysSinceEpoch() const {
    // Years are counted from March, which puts a leap day last: 1970-01-01 gives y 1969, era 4,
    // yoe 369, mp 10, doy 306 and doe 135080, and the result is 0.
    int y = year - (month <= 2);
    // Integer division truncates toward zero, so negative years are shifted first to keep yoe
    // within 0 to 399.
    long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned mp = static_cast<unsigned>(month + (month > 2 ? -3 : 9));
    unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(day) - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

Date Date::FromDaysSinceEpoch(long z) {
    // Reverses DaysSinceEpoch: day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, so
    // January 1, and the last line moves 1969 on to 1970.
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = static_cast<long>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned d = doy - (153 * mp + 2) / 5 + 1;
    unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

namespace {
// Seconds since the epoch in local time, as if local time were UTC.
double LocalSecondsNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    Date d{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    return d.DaysSinceEpoch() * 86400.0 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}
} // namespace

Clock::TimePoint Clock::Now() {
    double s = s_pinned ? s_pinnedDay * 86400.0 + s_offsetSeconds + Time::unscaledTime() : LocalSecondsNow();
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(s)));
}

Date Clock::Today() {
    double s = std::chrono::duration<double>(Now().time_since_epoch()).count();
    long days = static_cast<long>(s / 86400.0);
    // The cast truncates toward zero, so one second before the epoch must step from day 0 to day
    // -1.
    if (s < 0 && days * 86400.0 != s) --days;
    return Date::FromDaysSinceEpoch(days);
}

double Clock::SecondsOfDay() {
    double s = std::chrono::duration<double>(Now().time_since_epoch()).count();
    return s - Today().DaysSinceEpoch() * 86400.0;
}

void Clock::PinDate(const Date& date) {
    s_pinned = true;
    s_pinnedDay = date.DaysSinceEpoch();
    // Cancels the unscaled time already run, so the day starts at midnight at this call.
    s_offsetSeconds = -Time::unscaledTime();
}

void Clock::Advance(double seconds) {
    if (!s_pinned) {
        double now = LocalSecondsNow();
        s_pinned = true;
        // With day 0 as the base, the offset holds the whole current local time and pinning causes
        // no jump.
        s_pinnedDay = 0;
        s_offsetSeconds = now - Time::unscaledTime();
    }
    s_offsetSeconds += seconds;
}

void Clock::Unpin() {
    s_pinned = false;
}
