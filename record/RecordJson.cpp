/*
 * Writes a run record as JSON text and reads such text back, with one table of keys serving both
 * directions. Fields hands the keys and members of a part to a visitor: Writer stores them in a
 * JSON object, Reader looks them up and checks their kind, and both descend into nested parts by
 * way of Fields again. Reading settles syntax, format and version before it touches the other
 * fields. The first fault lands in one shared error text, which makes the remaining reads do
 * nothing.
 */
#include "record/RecordJson.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "record/Summary.h"

namespace fw::record {

namespace {

// Keys keep the order they are written in, so the file reads top-down.
using Json = nlohmann::ordered_json;

// Keys a reader cannot do without; the others read as empty when missing.
constexpr bool kRequired = true;

// A row of the summary as a reader finds it: checked, so that a record with a broken summary is
// refused as the published schema refuses it, but not used (the figures are summed up anew).
struct SummaryRowFields {
    std::string resolution;
    std::string demo;
    unsigned long long n = 0;
    std::optional<double> mean;
    std::optional<double> stddev;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> ciLow, ciHigh;
    std::optional<double> lowsMean, lowsCiLow, lowsCiHigh;
    std::vector<unsigned long long> outlierRuns;
    std::optional<double> meanWithoutOutliers;
    std::optional<bool> scoreCapped;
};

// The fields of each part of a record with their keys, for writing and reading alike.
template <typename S, typename V>
void Fields(S& s, V& v) {
    using T = std::remove_const_t<S>;
    // S is const when Writer visits and plain when Reader does, so the const is dropped before the
    // type picks its branch. The order of the calls is the order of the keys in the file. A new
    // member needs its line here to be both written and read.
    if constexpr (std::is_same_v<T, Settings>) {
        v("renderer", s.renderer);
        v("detail", s.detail);
        v("custom_ini", s.customIni);
        v("bot_count", s.botCount);
        v("demos", s.demos);
        v("resolutions", s.resolutions);
    } else if constexpr (std::is_same_v<T, sys::DisplayMode>) {
        v("width", s.width);
        v("height", s.height);
        v("bits_per_pixel", s.bitsPerPixel);
        v("refresh_hz", s.refreshHz);
    } else if constexpr (std::is_same_v<T, sys::SystemFacts>) {
        v("processor", s.processor);
        v("logical_processors", s.logicalProcessors);
        v("processor_cores", s.processorCores);
        v("memory_bytes", s.memoryBytes);
        v("windows_version", s.windowsVersion);
        v("windows_build", s.windowsBuild);
        v("windows_service_pack", s.servicePack);
        v("wine_version", s.wineVersion);
        v("display_adapter", s.displayAdapter);
        v("display_driver_version", s.displayDriverVersion);
        v("display_mode", s.displayMode);
    } else if constexpr (std::is_same_v<T, Result>) {
        v("demo", s.demo, kRequired);
        v("map", s.map);
        v("kind", s.kind);
        v("figure", s.figure);
        v("fps", s.fps);
        v("min_fps", s.minFps);
        v("max_fps", s.maxFps);
        v("score", s.score);
        v("reason", s.reason);
    } else if constexpr (std::is_same_v<T, PassRecord>) {
        v("resolution", s.resolution, kRequired);
        v("width", s.width);
        v("height", s.height);
        v("start", s.start);
        v("end", s.end);
        v("seconds", s.seconds);
        v("results", s.results, kRequired);
    } else if constexpr (std::is_same_v<T, Repeats>) {
        v("repeat", s.repeat);
        v("max_repeat", s.maxRepeat);
        v("max_rsd", s.maxRsd);
        v("target_met", s.targetMet);
        v("widest_rsd", s.widestRsd);
        v("widest", s.widest);
    } else if constexpr (std::is_same_v<T, Run>) {
        v("started", s.started);
        v("ended", s.ended);
        v("stopped", s.stopped);
        v("passes", s.passes, kRequired);
    } else if constexpr (std::is_same_v<T, SummaryRowFields>) {
        v("resolution", s.resolution);
        v("demo", s.demo);
        v("n", s.n);
        v("mean", s.mean);
        v("stddev", s.stddev);
        v("min", s.min);
        v("max", s.max);
        v("ci95_low", s.ciLow);
        v("ci95_high", s.ciHigh);
        v("min_fps_mean", s.lowsMean);
        v("min_fps_ci95_low", s.lowsCiLow);
        v("min_fps_ci95_high", s.lowsCiHigh);
        v("outlier_runs", s.outlierRuns);
        v("mean_without_outliers", s.meanWithoutOutliers);
        v("score_capped", s.scoreCapped);
    } else {
        // The condition depends on T, so it is checked only when this branch is instantiated: a
        // type with no branch above stops the build instead of writing an empty object.
        static_assert(std::is_same_v<T, void>, "a part of the record without its fields");
    }
}

// --- Writing ---

Json ToJson(const std::string& s) { return s; }
// These plain overloads win over the catch-all template for their exact types; without them a
// number would be taken for a part with fields.
Json ToJson(int n) { return n; }
Json ToJson(unsigned long long n) { return n; }
Json ToJson(double d) { return d; }
Json ToJson(bool b) { return b; }
// Declared before Writer because Writer calls them while the catch-all uses Writer, and lookup
// would not find later declarations for standard types such as a vector of strings.
template <typename T>
Json ToJson(const std::optional<T>& o);
template <typename T>
Json ToJson(const std::vector<T>& list);
template <typename T>
Json ToJson(const T& part);

// The unnamed flag takes the place of kRequired, which matters to reading alone. An optional
// without a value is written too, so an unset bot count appears as "bot_count": null.
struct Writer {
    Json& out;
    template <typename T>
    void operator()(const char* key, const T& value, bool = false) {
        out[key] = ToJson(value);
    }
};

template <typename T>
Json ToJson(const std::optional<T>& o) {
    return o ? ToJson(*o) : Json(nullptr);
}
template <typename T>
Json ToJson(const std::vector<T>& list) {
    // Starting from an array makes an empty list come out as [] and not as null, which the reader
    // would refuse.
    Json array = Json::array();
    for (const T& item : list) array.push_back(ToJson(item));
    return array;
}
template <typename T>
Json ToJson(const T& part) {
    Json object = Json::object();
    Writer writer{object};
    Fields(part, writer);
    return object;
}

Json OrNull(bool known, double value) { return known ? Json(value) : Json(nullptr); }

// Builds one object per row of Summarize, with nulls that depend on how many values the row has.
// With n = 1 mean, min and max are numbers and stddev is null; with n = 0 all four are null.
Json SummaryJson(const RunRecord& record) {
    Json rows = Json::array();
    for (const SummaryRow& row : Summarize(record)) {
        const Stats& s = row.stats;
        // One value has no spread: null, not 0.
        Json j{{"resolution", row.resolution}, {"demo", row.demo},    {"n", s.n},
               {"mean", OrNull(s.n > 0, s.mean)}, {"stddev", OrNull(s.n > 1, s.stddev)},
               {"min", OrNull(s.n > 0, s.min)},   {"max", OrNull(s.n > 0, s.max)}};
        // What a row of one run has not, it does not write: a page of a hundred records reads
        // every byte.
        if (s.ciLow && s.ciHigh) {
            j["ci95_low"] = *s.ciLow;
            j["ci95_high"] = *s.ciHigh;
        }
        if (row.lows.n > 0) j["min_fps_mean"] = row.lows.mean;
        if (row.lows.ciLow && row.lows.ciHigh) {
            j["min_fps_ci95_low"] = *row.lows.ciLow;
            j["min_fps_ci95_high"] = *row.lows.ciHigh;
        }
        if (!row.outlierRuns.empty()) {
            Json outliers = Json::array();
            for (size_t run : row.outlierRuns) outliers.push_back(run);
            j["outlier_runs"] = outliers;
            j["mean_without_outliers"] = ToJson(row.meanWithoutOutliers);
        }
        if (row.drift) {
            j["drift"] =
                Json{{"from", row.drift->from}, {"to", row.drift->to}, {"runs", row.drift->runs}, {"p", row.drift->p}};
        }
        if (row.scoreCapped) j["score_capped"] = true;
        rows.push_back(std::move(j));
    }
    return rows;
}

// --- Reading ---

// A whole number as JSON Schema counts them: 32, and 32.0 as well.
std::optional<long long> WholeNumber(const Json& j) {
    if (j.is_number_integer()) {
        // Checked before the conversion below, which would turn an unsigned value above INT64_MAX
        // into a negative one.
        if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(INT64_MAX)) {
            return std::nullopt;
        }
        return j.get<long long>();
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The bound lies just inside the range of long long, which ends near 9.223e18, because
        // converting a double outside that range is undefined. 32.5 fails, its floor being 32.
        if (std::floor(d) == d && d >= -9.2e18 && d <= 9.2e18) return static_cast<long long>(d);
    }
    return std::nullopt;
}

// Where a value stands in the record, e.g. runs[0].passes[1].fps: put into words only when the
// value is wrong, so that reading a good record makes no texts of its own.
struct Path {
    // Points to the level above, which lives on the stack of a call still in progress, so a Path
    // must not be kept after that call.
    const Path* parent = nullptr;
    const char* key = nullptr;  // nullptr: the item `index` of the parent's list
    size_t index = 0;

    // Recursion puts the outermost level first: runs, then [0], then .passes, then [1], then .fps.
    // A key gets a dot in front unless it begins the text; an index gets none.
    std::string Text() const {
        std::string text = parent != nullptr ? parent->Text() : std::string();
        if (key == nullptr) return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(key) : text + "." + key;
    }
};

// The counterpart of Writer for one JSON object: called with a key and a member, it finds the
// value and picks the Read overload by the member's type. Nested readers share the error text, so
// a fault deep in a list also halts the readers above it.
class Reader {
public:
    Reader(const Json& in, const Path* path, std::string& error) : in_(in), path_(path), error_(error) {}

    template <typename T>
    void operator()(const char* key, T& value, bool required = false) {
        if (!error_.empty()) return;
        const Path path{path_, key};
        const auto it = in_.find(key);
        // A missing key leaves the member at its default, whereas null is a value and fails for
        // members that are not optional.
        if (it == in_.end()) {
            if (required) Fail(path, "present");
            return;
        }
        Read(*it, value, path);
    }

    void Read(const Json& j, std::string& s, const Path& path) {
        if (j.is_string()) {
            s = j.get_ref<const std::string&>();
        } else {
            Fail(path, "a text");
        }
    }
    void Read(const Json& j, int& n, const Path& path) {
        const std::optional<long long> whole = WholeNumber(j);
        if (whole && *whole >= INT32_MIN && *whole <= INT32_MAX) {
            n = static_cast<int>(*whole);
        } else {
            Fail(path, "a whole number");
        }
    }
    void Read(const Json& j, unsigned long long& n, const Path& path) {
        // The largest unsigned long long has no exact double, so the bound is one above it, tested
        // with less-than. WholeNumber would not do here, as it stops at the signed range. The
        // parser stores whole numbers without a minus sign as unsigned, so -1 reaches the failing
        // branch.
        constexpr double kTwoToThe64 = 18446744073709551616.0;
        if (j.is_number_unsigned()) {
            n = j.get<unsigned long long>();
        } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>() && j.get<double>() >= 0 &&
                   j.get<double>() < kTwoToThe64) {
            n = static_cast<unsigned long long>(j.get<double>());
        } else {
            Fail(path, "a whole number of at least 0");
        }
    }
    void Read(const Json& j, bool& b, const Path& path) {
        if (j.is_boolean()) {
            b = j.get<bool>();
        } else {
            Fail(path, "true or false");
        }
    }
    void Read(const Json& j, double& d, const Path& path) {
        if (j.is_number()) {
            d = j.get<double>();
        } else {
            Fail(path, "a number");
        }
    }
    template <typename T>
    void Read(const Json& j, std::optional<T>& o, const Path& path) {
        o.reset();
        if (j.is_null()) return;
        T value{};
        Read(j, value, path);
        // The value is read into a temporary and moved over only when no fault arose, so a
        // half-read part is not kept.
        if (error_.empty()) o = std::move(value);
    }
    template <typename T>
    void Read(const Json& j, std::vector<T>& list, const Path& path) {
        list.clear();
        if (!j.is_array()) return Fail(path, "a list");
        list.reserve(j.size());
        // Each item is added with its defaults and then filled in place; a fault ends the loop, so
        // later items are not created.
        for (size_t i = 0; i < j.size() && error_.empty(); ++i) {
            list.emplace_back();
            Read(j[i], list.back(), Path{&path, nullptr, i});
        }
    }
    template <typename T>
    void Read(const Json& j, T& part, const Path& path) {
        if (!j.is_object()) return Fail(path, "an object");
        Reader inner(j, &path, error_);
        Fields(part, inner);
    }

private:
    void Fail(const Path& path, const char* expected) {
        if (error_.empty()) error_ = BadFieldText(path.Text(), expected);
    }

    // The JSON value, the path and the error text are all borrowed and must outlive the reader.
    const Json& in_;
    const Path* path_;  // of the object read; nullptr for the record itself
    std::string& error_;
};

// Gives a pointer into the object, good while the object is unchanged, or nullptr when the key is
// missing. A key whose value is null still gives a pointer.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::string NewerVersionText(long long version) {
    return "a run record of format version " + std::to_string(version) + ", newer than this Framewright reads (" +
           std::to_string(kRecordVersion) + "); a newer Framewright is needed";
}

std::string BadFieldText(const std::string& field, const char* expected) {
    return "not a valid run record: \"" + field + "\" should be " + expected;
}

std::string RecordJsonText(const RunRecord& r) {
    Json j = Json::object();
    j["format"] = kRecordFormat;
    j["version"] = kRecordVersion;
    // tool here and game below are built by hand because their members lie directly in RunRecord,
    // not in a part with its own branch in Fields.
    j["tool"] = Json{{"name", r.toolName}, {"version", r.toolVersion}};
    j["started"] = r.started;
    j["ended"] = r.ended;
    j["outcome"] = r.outcome;
    j["settings"] = ToJson(r.settings);
    j["system"] = ToJson(r.system);
    j["game"] = Json{{"folder", ToJson(r.gameFolder)}, {"version", ToJson(r.gameVersion)}};
    j["repeats"] = ToJson(r.repeats);
    j["runs"] = ToJson(r.runs);
    j["summary"] = SummaryJson(r);
    // Texts are UTF-8 already; a stray byte must not cost the record.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

RecordReading ReadRecordJson(std::string_view text) {
    RecordReading reading;
    Json j;
    try {
        j = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, ..." without its code; a
        // number too large for a double is refused by the parser with an error of its own kind.
        std::string what = e.what();
        const size_t close = what.find("] ");
        reading.error = kBrokenJsonText + (close == std::string::npos ? what : what.substr(close + 2));
        return reading;
    }
    // Member is asked only once j is known to be an object; a list or a bare value gets the same
    // refusal as a wrong format.
    const Json* format = j.is_object() ? Member(j, "format") : nullptr;
    if (format == nullptr || !format->is_string() || format->get<std::string>() != kRecordFormat) {
        reading.error = kNotARecordText;
        return reading;
    }
    const Json* versionField = Member(j, "version");
    const std::optional<long long> version = versionField ? WholeNumber(*versionField) : std::nullopt;
    // A missing version, 0 and 1.5 all end here, while 1.0 counts as 1.
    if (!version || *version < 1) {
        reading.error = BadFieldText("version", "a whole number from 1 on");
        return reading;
    }
    // Refused before the other fields are read, since a newer format may define them differently
    // and would then give a misleading field error.
    if (*version > kRecordVersion) {
        reading.error = NewerVersionText(*version);
        return reading;
    }

    // Filled locally and handed over at the end, so that the caller gets no partly read record.
    RunRecord r;
    std::string& error = reading.error;
    Reader top(j, nullptr, error);
    if (const Json* tool = Member(j, "tool")) {
        if (!tool->is_object()) {
            error = BadFieldText("tool", "an object");
        } else {
            const Path path{nullptr, "tool"};
            Reader t(*tool, &path, error);
            t("name", r.toolName);
            t("version", r.toolVersion);
        }
    }
    top("started", r.started);
    top("ended", r.ended);
    top("outcome", r.outcome);
    top("settings", r.settings);
    top("system", r.system);
    // The fault below is assigned directly, not through Fail, so error must be empty here or an
    // earlier message would be overwritten.
    if (const Json* game = Member(j, "game"); game != nullptr && error.empty()) {
        if (!game->is_object()) {
            error = BadFieldText("game", "an object");
        } else {
            const Path path{nullptr, "game"};
            Reader g(*game, &path, error);
            g("folder", r.gameFolder);
            g("version", r.gameVersion);
        }
    }
    top("repeats", r.repeats);
    top("runs", r.runs, kRequired);
    // Read for its checks alone and dropped on return. It may be missing altogether, whereas runs
    // must be present, though an empty list will do.
    std::vector<SummaryRowFields> summary;
    top("summary", summary);
    if (error.empty()) reading.record = std::move(r);
    return reading;
}

}  // namespace fw::record
