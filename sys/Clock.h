// The time of day and today's date, and their texts in the user's regional formats.
#pragma once

#include <memory>
#include <string>

namespace fw::sys {

struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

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
