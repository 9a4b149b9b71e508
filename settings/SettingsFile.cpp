#include "settings/SettingsFile.h"

#include <vector>

#include "app/Unit1.h"
#include "sys/Files.h"

namespace fw::settings {

namespace {

struct Entry {
    const char* section;
    const char* key;
    const char* value;
};

// A new file's entries, in the order the file receives them.
std::vector<Entry> NewFileEntries() {
    std::vector<Entry> entries;
    entries.push_back({kExePathSection, kPathKey, ""});
    for (const char* key : kDemoKeys) entries.push_back({kDemoSection, key, "0"});
    entries.push_back({kRenderSection, kRenderKey, kRenderValues[0]});
    entries.push_back({kDetailSection, kDetailKey, kDetailValues[0]});
    entries.push_back({kCustomIniSection, kPathKey, ""});
    entries.push_back({kCustomDemoSection, kPathKey, ""});
    entries.push_back({kCustomDemoCheckSection, kCheckKey, kFalse});
    for (const char* key : kResolutionKeys) entries.push_back({kResolutionSection, key, "0"});
    entries.push_back({kResultsPathSection, kPathKey, kResultsPathMarker});
    return entries;
}

template <size_t N>
int IndexOfExact(const char* const (&values)[N], const std::string& text) {
    for (size_t i = 0; i < N; ++i) {
        if (text == values[i]) return static_cast<int>(i);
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
    void Number(const char* section, const char* key, int value) {
        if (status_) status_ = file_.WriteInteger(section, key, value);
    }
    const sys::Status& status() const { return status_; }

private:
    sys::IniFile& file_;
    sys::Status status_;
};

}  // namespace

std::string SettingsPath(const std::string& exeFolder) { return exeFolder + kFileName; }

SettingsEntries SettingsEntries::Load(const sys::IniFile& file) {
    std::string bytes;
    sys::ReadWholeFile(file.Path(), bytes);  // an unreadable file reads as one without entries
    return SettingsEntries(std::move(bytes));
}

std::string SettingsEntries::ReadString(const std::string& section, const std::string& key) const {
    std::string value;
    return sys::ini::FindValue(bytes_, section, key, value) ? value : std::string();
}

int SettingsEntries::ReadInteger(const std::string& section, const std::string& key) const {
    int value = 0;
    return sys::ini::ParseInteger(ReadString(section, key), value) ? value : 0;
}

sys::Status WriteNewFile(sys::IniFile& file) {
    Writer writer(file);
    for (const Entry& e : NewFileEntries()) writer.Text(e.section, e.key, e.value);
    return writer.status();
}

std::string NewFileBytes() {
    std::string bytes;
    for (const Entry& e : NewFileEntries()) bytes = sys::ini::WithValue(bytes, e.section, e.key, e.value);
    return bytes;
}

void ApplyToControls(const SettingsEntries& entries, TForm1& form) {
    // A demo is ticked by any number but 0, a resolution only by exactly 1.
    for (size_t i = 0; i < 10; ++i) {
        form.demolist.SetChecked(i, entries.ReadInteger(kDemoSection, kDemoKeys[i]) != 0);
    }

    // Selected directly: the renderer's change handler must not run at start-up.
    const int renderItem = IndexOfExact(kRenderValues, entries.ReadString(kRenderSection, kRenderKey));
    if (renderItem >= 0) form.render.SetItemIndex(renderItem);
    if (renderItem == kSoftwareRenderItem) {
        for (size_t i = 1; i <= 3; ++i) form.detailgroup.SetItemEnabled(i, false);
    }

    // A disabled item is still selected when the file names it.
    const int detailItem = IndexOfExact(kDetailValues, entries.ReadString(kDetailSection, kDetailKey));
    if (detailItem >= 0) form.detailgroup.SetItemIndex(detailItem);

    form.custedit.SetText(entries.ReadString(kCustomIniSection, kPathKey));

    const std::string demoPath = entries.ReadString(kCustomDemoSection, kPathKey);
    if (!demoPath.empty()) {
        form.demoedit.SetText(demoPath);
        form.custompipa.SetChecked(true);
    } else {
        form.custompipa.SetChecked(false);
    }
    // The stored tick has the last word over the one the path gave.
    form.custompipa.SetChecked(entries.ReadString(kCustomDemoCheckSection, kCheckKey) == kTrue);

    for (size_t i = 0; i < 5; ++i) {
        form.res.SetChecked(i, entries.ReadInteger(kResolutionSection, kResolutionKeys[i]) == 1);
    }

    form.resultspathedit.SetText(entries.ReadString(kResultsPathSection, kPathKey));
}

sys::Status SaveFromControls(const TForm1& form, sys::IniFile& file) {
    Writer w(file);
    w.Text(kExePathSection, kPathKey, form.ut04demopath.Text());
    for (size_t i = 0; i < 10; ++i) w.Number(kDemoSection, kDemoKeys[i], form.demolist.Checked(i) ? 1 : 0);

    // With nothing selected the stored value stays as it is.
    const int renderItem = form.render.ItemIndex();
    if (renderItem >= 0 && renderItem < 3) w.Text(kRenderSection, kRenderKey, kRenderValues[renderItem]);
    const int detailItem = form.detailgroup.ItemIndex();
    if (detailItem >= 0 && detailItem < 4) w.Text(kDetailSection, kDetailKey, kDetailValues[detailItem]);

    // The custom file's path is kept only while the custom level is chosen.
    if (detailItem == kCustomDetailItem) w.Text(kCustomIniSection, kPathKey, form.custedit.Text());

    w.Text(kCustomDemoSection, kPathKey, form.demoedit.Text());
    const bool demoChecked = form.custompipa.Checked() && !form.demoedit.Text().empty();
    w.Text(kCustomDemoCheckSection, kCheckKey, demoChecked ? kTrue : kFalse);

    for (size_t i = 0; i < 5; ++i) w.Number(kResolutionSection, kResolutionKeys[i], form.res.Checked(i) ? 1 : 0);
    w.Text(kResultsPathSection, kPathKey, form.resultspathedit.Text());
    return w.status();
}

sys::Status StoreGamePath(sys::IniFile& file, const std::string& path) {
    return file.WriteString(kExePathSection, kPathKey, path);
}

}  // namespace fw::settings

namespace fw {

void TForm1::ReportSettingsWrite(const sys::Status& status) {
    if (status || settingsWriteReported_) return;
    settingsWriteReported_ = true;
    if (services_.messageBox != nullptr) {
        services_.messageBox->ShowOk(OwnerWindow(), settings::kWriteFailedMessage + status.message());
    }
}

}  // namespace fw
