#include "gameconfig/ConfigurationSets.h"

#include "app/Unit1.h"
#include "sys/Files.h"

namespace fw {

std::optional<ConfigurationSet> ConfigurationSetFor(int detailIndex, const std::string& stuffDir,
                                                    const std::string& systemDir) {
    // The arguments keep doubled backslashes: the launch script passes them on unchanged and
    // the game reads them relative to its System folder.
    switch (detailIndex) {
        case kDetailMaximum:
            return ConfigurationSet{"High Quality", "ini=..\\\\Benchmark\\\\Stuff\\\\MaxDetail.ini",
                                    "Userini=..\\\\Benchmark\\\\Stuff\\\\MaxDetailUser.ini",
                                    stuffDir + kMaxDetailIni, stuffDir + kMaxDetailUserIni};
        case kDetailMinimum:
            return ConfigurationSet{"Low Quality", "ini=..\\\\Benchmark\\\\Stuff\\\\MinDetail.ini",
                                    "Userini=..\\\\Benchmark\\\\Stuff\\\\MinDetailUser.ini",
                                    stuffDir + kMinDetailIni, stuffDir + kMinDetailUserIni};
        case kDetailGameDefault:
            return ConfigurationSet{"Game Default", "ini=..\\\\System\\\\UT2004.ini",
                                    "Userini=..\\\\System\\\\User.ini", systemDir + "UT2004.ini",
                                    systemDir + "User.ini"};
        case kDetailCustom:
            return ConfigurationSet{"Custom Settings", "ini=..\\\\Benchmark\\\\Stuff\\\\CustomIni.ini",
                                    "Userini=..\\\\Benchmark\\\\Stuff\\\\MaxDetailUser.ini",
                                    stuffDir + kCustomIni, stuffDir + kMaxDetailUserIni};
        default:
            return std::nullopt;
    }
}

std::string ConfigNotWrittenMessage(const std::string& path, const sys::Status& failure) {
    std::string reason = failure.message();
    if (reason.find(path) == std::string::npos) reason = path + ": " + reason;
    return std::string(kMessageConfigNotWritten) + "\n\n" + reason + "\n\n" + kMessageConfigNotWrittenHint;
}

namespace {

void ShowMessage(TForm1& form, const std::string& text) {
    Services& services = form.services();
    if (services.messageBox == nullptr) return;
    void* owner = services.host != nullptr ? services.host->Handle() : nullptr;
    services.messageBox->ShowOk(owner, text);
}

// Saves one configuration file; a failure stops the start and tells the user why.
bool SaveOrStop(TForm1& form, const sys::TextLines& lines, const std::string& path) {
    sys::Status saved = lines.SaveToFile(path);
    if (saved) return true;
    form.state.SetupFailed = true;
    ShowMessage(form, ConfigNotWrittenMessage(path, saved));
    return false;
}

// A player file is written from its template only once; later starts reuse it as it is.
bool ProvidePlayerFile(TForm1& form, const sys::TextLines& templateLines, const std::string& path) {
    if (sys::FileExists(path)) return true;
    return SaveOrStop(form, templateLines, path);
}

void Bind(BenchState& state, const ConfigurationSet& set) {
    state.QualityLabel = set.QualityLabel;
    state.IniArg = set.IniArg;
    state.UserIniArg = set.UserIniArg;
    state.GameIni.emplace(set.GameIniPath);
    state.UserIni.emplace(set.UserIniPath);
}

}  // namespace

void TForm1::PrepareConfigurationSet() {
    const int detail = detailgroup.ItemIndex();
    std::optional<ConfigurationSet> set = ConfigurationSetFor(detail, state.StuffDir, state.SystemDir);
    if (!set) {
        // Without a set the passes would write the resolution through unbound accessors.
        state.SetupFailed = true;
        ShowMessage(*this, kMessageNoDetailLevel);
    } else if (detail == kDetailCustom) {
        const std::string& picked = custedit.Text();
        if (picked.empty() || !sys::FileExists(picked)) {
            state.SetupFailed = true;
            ShowMessage(*this, kMessageCustomIniNotFound);
        } else {
            // The picked file stays untouched: the passes edit the copy. A failed copy is not
            // reported; the game then runs with whatever copy is there.
            sys::CopyFileReplacing(picked, set->GameIniPath);
            Bind(state, *set);
        }
    } else {
        Bind(state, *set);
    }

    state.ReportLines = Memo2;
    state.WorkLines = Memo4;
    ApplyRenderDevice();
    if (state.SetupFailed) return;

    if (!SaveOrStop(*this, state.ReportLines, state.StuffDir + kMaxDetailIni)) return;
    if (!SaveOrStop(*this, state.WorkLines, state.StuffDir + kMinDetailIni)) return;
    if (!ProvidePlayerFile(*this, Memo3, state.StuffDir + kMaxDetailUserIni)) return;
    ProvidePlayerFile(*this, Memo5, state.StuffDir + kMinDetailUserIni);
}

}  // namespace fw
