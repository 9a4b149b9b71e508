#include "gameconfig/ConfigurationSets.h"

#include "app/Renderers.h"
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

std::optional<ConfigWriteFailure> WriteTemplateFiles(const std::string& stuffDir, const sys::TextLines& maxGame,
                                                     const sys::TextLines& minGame, const sys::TextLines& maxUser,
                                                     const sys::TextLines& minUser) {
    struct File {
        const sys::TextLines& lines;
        const char* name;
        bool onlyWhenMissing;
    };
    const File files[] = {
        {maxGame, kMaxDetailIni, false},
        {minGame, kMinDetailIni, false},
        {maxUser, kMaxDetailUserIni, true},
        {minUser, kMinDetailUserIni, true},
    };
    for (const File& f : files) {
        const std::string path = stuffDir + f.name;
        if (f.onlyWhenMissing && sys::FileExists(path)) continue;
        if (sys::Status saved = f.lines.SaveToFile(path); !saved) return ConfigWriteFailure{path, saved};
    }
    return std::nullopt;
}

namespace {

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
        ShowMessage(kMessageNoDetailLevel);
    } else if (detail == kDetailCustom) {
        const std::string& picked = custedit.Text();
        if (picked.empty() || !sys::FileExists(picked)) {
            state.SetupFailed = true;
            ShowMessage(kMessageCustomIniNotFound);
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

    // A file that cannot be written stops the start: the passes would run on a stale file.
    if (auto failure = WriteTemplateFiles(state.StuffDir, state.ReportLines, state.WorkLines, Memo3, Memo5)) {
        state.SetupFailed = true;
        ShowMessage(ConfigNotWrittenMessage(failure->path, failure->status));
    }
}

}  // namespace fw
