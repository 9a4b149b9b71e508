/*
 * Turns an ISO 8601 time text into milliseconds since 1970 by moving one position through it from
 * left to right. The small readers advance that position only on a match, so the first mismatch
 * ends the reading, and text left over at the end rejects the whole.
 */
#include "compare/StartTime.h"

namespace fw::compare {

namespace {

// Reads `count` digits at `at`, moving past them.
bool Digits(std::string_view text, size_t& at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Literal(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, int m, int d) {
    // Years begin in March here, so a leap day is the last day of its year. For 1970-01-01 this
    // gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<long long> StartMilliseconds(std::string_view iso) {
    size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!Digits(iso, at, 4, year) || !Literal(iso, at, '-') || !Digits(iso, at, 2, month) || !Literal(iso, at, '-') ||
        !Digits(iso, at, 2, day) || !Literal(iso, at, 'T') || !Digits(iso, at, 2, hour) || !Literal(iso, at, ':') ||
        !Digits(iso, at, 2, minute) || !Literal(iso, at, ':') || !Digits(iso, at, 2, second)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    long long ms = 0;
    if (Literal(iso, at, '.')) {
        long long scale = 100;
        const size_t first = at;
        // The scale reaches 0 after the third digit, so further digits are accepted but add
        // nothing: ".5" gives 500 and ".1239" gives 123.
        while (at < iso.size() && iso[at] >= '0' && iso[at] <= '9') {
            ms += (iso[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == first) return std::nullopt;
    }
    long long offsetMinutes = 0;
    if (at < iso.size() && (iso[at] == '+' || iso[at] == '-')) {
        const int sign = iso[at] == '-' ? -1 : 1;
        ++at;
        int oh, om;
        if (!Digits(iso, at, 2, oh) || !Literal(iso, at, ':') || !Digits(iso, at, 2, om)) return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    } else if (at < iso.size()) {
        if (!Literal(iso, at, 'Z')) return std::nullopt;
    }
    if (at != iso.size()) return std::nullopt;
    // The offset is how far local time is ahead of UTC, so it is subtracted: 14:35 at +02:00 is
    // 12:35. Without an offset the time counts as UTC.
    const long long minutes = (DaysFromCivil(year, month, day) * 24 + hour) * 60 + minute - offsetMinutes;
    return (minutes * 60 + second) * 1000 + ms;
}

}  // namespace fw::compare
