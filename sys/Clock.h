// The time of day and today's date, and their texts in the user's regional formats.
#pragma once

#include <memory>
#include <string>

namespace fw::sys {

struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int utcOffsetMinutes = 0;  // local time less UTC (+120 for UTC+02:00)
};

// Seconds from `from` to `to`, whatever their offsets (negative when `to` is earlier).
double SecondsBetween(const LocalTime& from, const LocalTime& to);

// ISO 8601 with the offset: "2004-06-15T14:35:07+02:00".
std::string IsoText(const LocalTime& t);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() = 0;
    // The user's long time format (e.g. "14:35:07" or "2:35:07 PM").
    virtual std::string LongTimeText(const LocalTime& t) = 0;
    // The user's short date format (e.g. "2004-06-15").
    virtual std::string ShortDateText(const LocalTime& t) = 0;
};

std::unique_ptr<Clock> CreateClock();

}  // namespace fw::sys
