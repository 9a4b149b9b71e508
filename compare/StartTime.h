// The moment a record started, to put records from many machines (and time zones) in order.
#pragma once

#include <optional>
#include <string_view>

namespace fw::compare {

// "2004-06-15T14:35:07+02:00" (a fraction of a second, "Z" or no offset also read) as
// milliseconds since 1970-01-01 00:00 UTC; none when the text is no such time.
std::optional<long long> StartMilliseconds(std::string_view iso);

}  // namespace fw::compare
