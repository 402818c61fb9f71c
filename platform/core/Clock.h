#pragma once
// Calendar dates and the time of day for the game (daily rewards, the timed event). One per run (a
// documented engine singleton). A run may pin the date (--date): the day then starts at midnight
// and advances with the run's unscaled time, so a headless run is repeatable.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct Date {
    int year = 1970, month = 1, day = 1;
    // "yyyy-MM-dd"
    std::string ToString() const;
    static std::optional<Date> Parse(std::string_view text);
    // Days since 1970-01-01 (negative before).
    long DaysSinceEpoch() const;
    static Date FromDaysSinceEpoch(long days);
    Date AddDays(long days) const { return FromDaysSinceEpoch(DaysSinceEpoch() + days); }
    friend bool operator==(const Date&, const Date&) = default;
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // Local time now: the system clock, or the pinned date plus the run's unscaled time.
    static TimePoint Now();
    static Date Today();
    // Seconds since local midnight.
    static double SecondsOfDay();
    static void PinDate(const Date& date);
    // Moves a pinned clock (or starts pinning at today) by this many seconds, for tests.
    static void Advance(double seconds);
    static void Unpin();
    static bool IsPinned() { return s_pinned; }

private:
    static inline bool s_pinned = false;
    static inline long s_pinnedDay = 0;
    static inline double s_offsetSeconds = 0; // added to the run's unscaled time
};
