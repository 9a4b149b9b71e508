// A run record as JSON text (UTF-8, with its summary) and back, checked on the way in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/RunRecord.h"

namespace fw::record {

std::string RecordJsonText(const RunRecord& record);

// Either the record, or what is wrong with the text (one of the forms below, without the
// file's name, which the caller puts in front).
struct RecordReading {
    std::optional<RunRecord> record;
    std::string error;
};
RecordReading ReadRecordJson(std::string_view text);

inline constexpr const char* kBrokenJsonText = "broken JSON: ";
inline constexpr const char* kNotARecordText =
    "not a Framewright run record (it has no \"format\": \"framewright-run\")";
std::string NewerVersionText(long long version);  // a record of a format newer than this program reads
std::string BadFieldText(const std::string& field, const char* expected);  // a field of the wrong kind

}  // namespace fw::record
