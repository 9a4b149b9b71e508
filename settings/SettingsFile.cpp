#include "settings/SettingsFile.h"

#include <vector>

#include "game/Renderers.h"
#include "sys/Files.h"
#include "sys/Paths.h"

namespace fw::settings {

namespace {

// Holds bare pointers, so the texts must outlive the list. Constants and table rows do; the
// characters of a temporary string would not.
struct Entry {
    const char* section;
    const char* key;
    const char* value;
};

// A new file's entries, in the order the file receives them.
std::vector<Entry> NewFileEntries() {
    // Demos and resolutions come from their tables, so a row added there reaches new files without
    // a change here.
    std::vector<Entry> entries;
    entries.push_back({kExePathSection, kPathKey, ""});
    for (const Demo& demo : kDemos) entries.push_back({kDemoSection, demo.settingsKey, "0"});
    entries.push_back({kRenderSection, kRenderKey, kRenderers[kRendererDirect3D].settingsValue});
    entries.push_back({kDetailSection, kDetailKey, kDetailLevels[kDetailMaximum].settingsValue});
    entries.push_back({kCustomIniSection, kPathKey, ""});
    entries.push_back({kCustomDemoSection, kPathKey, ""});
    entries.push_back({kCustomDemoCheckSection, kCheckKey, kFalse});
    for (const Resolution& r : kResolutions) entries.push_back({kResolutionSection, r.settingsKey, "0"});
    entries.push_back({kResultsPathSection, kPathKey, kResultsPathMarker});
    return entries;
}

// The row whose settings value is exactly `text`; -1 for none.
template <typename Table>
int IndexOfExact(const Table& table, const std::string& text) {
    // The comparison minds case and spaces: a stored value that differs only in a capital letter
    // gives -1, which the choices take as nothing selected.
    for (size_t i = 0; i < table.size(); ++i) {
        if (text == table[i].settingsValue) return static_cast<int>(i);
    }
    return -1;
}

// Writes one entry after another and keeps the first failure; once a write has failed the rest
// are not tried, as they would fail the same way.
class Writer {
public:
    explicit Writer(sys::IniFile& file) : file_(file) {}
    void Text(const char* section, const char* key, const std::string& value) {
        if (status_) status_ = file_.WriteString(section, key, value);
    }
    // The 8-bit file takes a path in the code page (by short names where it must); one it
    // cannot hold at all leaves the entry as it was (the user is told, see PathsNotKept).
    void Path(const char* section, const char* key, const std::string& path) {
        if (std::optional<std::string> spelled = sys::AnsiPath(path)) Text(section, key, *spelled);
    }
    void Number(const char* section, const char* key, int value) {
        if (status_) status_ = file_.WriteInteger(section, key, value);
    }
    const sys::Status& status() const { return status_; }

private:
    sys::IniFile& file_;
    // Starts as a default Status, which has to count as success, or no entry would be written.
    sys::Status status_;
};

}  // namespace

std::string SettingsPath(const std::string& exeFolder) { return exeFolder + kFileName; }

// The entries are replaced only after a successful read; on a failure they keep what they held and
// the caller gets the reason.
sys::Status SettingsEntries::Load(const sys::IniFile& file, SettingsEntries& entries) {
    std::string bytes;
    sys::Status read = sys::ReadFileFrom(file.Path(), 0, kMaxFileBytes, bytes);
    if (read) entries = SettingsEntries(std::move(bytes));
    return read;
}

// A missing key and a key with an empty value look the same to the caller: both give an empty
// string.
std::string SettingsEntries::ReadString(const std::string& section, const std::string& key) const {
    std::string value;
    return sys::ini::FindValue(bytes_, section, key, value) ? value : std::string();
}

// A missing or unreadable number gives 0, which ReadChoices takes as not ticked.
int SettingsEntries::ReadInteger(const std::string& section, const std::string& key) const {
    int value = 0;
    return sys::ini::ParseInteger(ReadString(section, key), value) ? value : 0;
}

// Entries written before a failure are not taken back, so a failed status can leave a file with
// only the first of them.
sys::Status WriteNewFile(sys::IniFile& file) {
    Writer writer(file);
    for (const Entry& e : NewFileEntries()) writer.Text(e.section, e.key, e.value);
    return writer.status();
}

std::string NewFileBytes() {
    std::string bytes;
    // Each round puts one more entry into the text of the round before, so the order of the list
    // carries over.
    for (const Entry& e : NewFileEntries()) bytes = sys::ini::WithValue(bytes, e.section, e.key, e.value);
    return bytes;
}

Choices ReadChoices(const SettingsEntries& entries) {
    Choices c;
    // Paths come in the code page, a name it cannot spell by its short name: held by their own names.
    c.gamePath = sys::PathToUtf8(entries.ReadString(kExePathSection, kPathKey));
    // A demo is ticked by any number but 0, a resolution only by exactly 1.
    for (size_t i = 0; i < kDemoCount; ++i) c.demos[i] = entries.ReadInteger(kDemoSection, kDemos[i].settingsKey) != 0;
    c.renderItem = IndexOfExact(kRenderers, entries.ReadString(kRenderSection, kRenderKey));
    c.detailItem = IndexOfExact(kDetailLevels, entries.ReadString(kDetailSection, kDetailKey));
    c.customIniPath = sys::PathToUtf8(entries.ReadString(kCustomIniSection, kPathKey));
    c.customDemoPath = sys::PathToUtf8(entries.ReadString(kCustomDemoSection, kPathKey));
    // The stored tick has the last word over the one a stored path would give.
    c.customDemoChecked = entries.ReadString(kCustomDemoCheckSection, kCheckKey) == kTrue;
    for (size_t i = 0; i < kResolutionCount; ++i) {
        c.resolutions[i] = entries.ReadInteger(kResolutionSection, kResolutions[i].settingsKey) == 1;
    }
    c.resultsPath = sys::PathToUtf8(entries.ReadString(kResultsPathSection, kPathKey));
    return c;
}

std::string PathsNotKept(const Choices& c) {
    std::string lines;
    for (const std::string* path : {&c.gamePath, &c.customIniPath, &c.customDemoPath, &c.resultsPath}) {
        if (!sys::AnsiPath(*path)) lines += *path + "\n";
    }
    return lines;
}

sys::Status SaveChoices(const Choices& c, sys::IniFile& file) {
    Writer w(file);
    w.Path(kExePathSection, kPathKey, c.gamePath);
    for (size_t i = 0; i < kDemoCount; ++i) w.Number(kDemoSection, kDemos[i].settingsKey, c.demos[i] ? 1 : 0);

    // With nothing selected the stored value stays as it is.
    if (c.renderItem >= 0 && c.renderItem < static_cast<int>(kRendererCount)) {
        w.Text(kRenderSection, kRenderKey, kRenderers[static_cast<size_t>(c.renderItem)].settingsValue);
    }
    if (c.detailItem >= 0 && c.detailItem < static_cast<int>(kDetailCount)) {
        w.Text(kDetailSection, kDetailKey, kDetailLevels[static_cast<size_t>(c.detailItem)].settingsValue);
    }

    // The custom file's path is kept only while the custom level is chosen.
    if (c.detailItem == kDetailCustom) w.Path(kCustomIniSection, kPathKey, c.customIniPath);

    w.Path(kCustomDemoSection, kPathKey, c.customDemoPath);
    const bool demoChecked = c.customDemoChecked && !c.customDemoPath.empty();
    w.Text(kCustomDemoCheckSection, kCheckKey, demoChecked ? kTrue : kFalse);

    for (size_t i = 0; i < kResolutionCount; ++i) {
        w.Number(kResolutionSection, kResolutions[i].settingsKey, c.resolutions[i] ? 1 : 0);
    }
    w.Path(kResultsPathSection, kPathKey, c.resultsPath);
    return w.status();
}

unsigned ReadDemoSecondsLimit(const sys::IniFile& file) {
    // The fallback of -1 sends a missing entry down the same road as a negative one, to the
    // default. 0 and kMaxDemoSeconds itself are accepted.
    const int seconds = file.ReadInteger(kRunLimitsSection, kDemoSecondsKey, -1);
    // The sign is tested before the cast, which would turn -1 into the largest unsigned value.
    if (seconds < 0 || static_cast<unsigned>(seconds) > kMaxDemoSeconds) return kDefaultDemoSeconds;
    return static_cast<unsigned>(seconds);
}

sys::Status StoreGamePath(sys::IniFile& file, const std::string& path) {
    const std::optional<std::string> spelled = sys::AnsiPath(path);
    return spelled ? file.WriteString(kExePathSection, kPathKey, *spelled) : sys::Status::Ok();
}

}  // namespace fw::settings
