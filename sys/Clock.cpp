/*
 * Reads the local time with its UTC offset, turns it into texts and measures the span between two
 * readings. For a span, each reading becomes seconds since 1970 in UTC before the two are
 * subtracted, so a change to daylight saving between them does not distort the result. The
 * regional texts go through SYSTEMTIME to the system's formatters, while the ISO text is printed
 * straight from the fields.
 */
#include "sys/Clock.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace fw::sys {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last. For 2004-06-15 this gives era 5, yoe 4, doy 106 and doe 1567, hence 730485 +
    // 1567 - 719468 = 12584 days.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // June is month 3 counted from March: (153 * 3 + 2) / 5 = 92 days before it, and 92 + 15 - 1 =
    // 106 for the 15th.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

double UtcSeconds(const LocalTime& t) {
    const long long days = DaysFromCivil(t.year, t.month, t.day);
    const long long seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second - t.utcOffsetMinutes * 60LL;
    return static_cast<double>(seconds) + t.millisecond / 1000.0;
}

// The offset of local time from UTC now, daylight saving included; 0 when the system cannot say.
int CurrentUtcOffsetMinutes() {
    TIME_ZONE_INFORMATION tz;
    const DWORD zone = GetTimeZoneInformation(&tz);
    if (zone == TIME_ZONE_ID_INVALID) return 0;
    LONG bias = tz.Bias;
    if (zone == TIME_ZONE_ID_DAYLIGHT) bias += tz.DaylightBias;
    if (zone == TIME_ZONE_ID_STANDARD) bias += tz.StandardBias;
    // The system's bias is UTC less local time, so the sign is turned: a bias of -60 with a
    // daylight bias of -60 gives +120.
    return -static_cast<int>(bias);
}

SYSTEMTIME ToSystemTime(const LocalTime& t) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(t.year);
    st.wMonth = static_cast<WORD>(t.month);
    st.wDay = static_cast<WORD>(t.day);
    st.wHour = static_cast<WORD>(t.hour);
    st.wMinute = static_cast<WORD>(t.minute);
    st.wSecond = static_cast<WORD>(t.second);
    st.wMilliseconds = static_cast<WORD>(t.millisecond);
    return st;
}

class WinClock : public Clock {
public:
    LocalTime Now() override {
        SYSTEMTIME st;
        GetLocalTime(&st);
        return LocalTime{st.wYear,   st.wMonth,  st.wDay,          st.wHour,
                         st.wMinute, st.wSecond, st.wMilliseconds, CurrentUtcOffsetMinutes()};
    }

    std::string LongTimeText(const LocalTime& t) override {
        SYSTEMTIME st = ToSystemTime(t);
        char buffer[128];
        // The count returned includes the final NUL, which n - 1 drops; 0 means failure and gives
        // an empty text.
        int n = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, buffer, sizeof buffer);
        return n > 0 ? std::string(buffer, n - 1) : std::string();
    }

    std::string ShortDateText(const LocalTime& t) override {
        SYSTEMTIME st = ToSystemTime(t);
        char buffer[128];
        int n = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, buffer, sizeof buffer);
        return n > 0 ? std::string(buffer, n - 1) : std::string();
    }
};

}  // namespace

double SecondsBetween(const LocalTime& from, const LocalTime& to) { return UtcSeconds(to) - UtcSeconds(from); }

std::string IsoText(const LocalTime& t) {
    // The sign is printed on its own, so the parts must be positive: -90 becomes "-01:30".
    const int offset = std::abs(t.utcOffsetMinutes);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::unique_ptr<Clock> CreateClock() { return std::make_unique<WinClock>(); }

}  // namespace fw::sys
