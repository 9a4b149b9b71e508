// The pickers beside the path boxes. The three file pickers share one open dialog, which keeps
// its file name from one use to the next; a box takes that name whether or not the user
// confirmed, so a cancel can bring in a name confirmed earlier in another picker.
#include "app/Unit1.h"
#include "game/Renderers.h"
#include "settings/SettingsFile.h"

namespace fw {

namespace {

constexpr const char* kGameExeFilter = "UT 2004 (UT2004.exe)|UT2004.exe";
constexpr const char* kCustomIniFilter = "UT 2004 Custom Ini File (*.ini)|*.INI";
constexpr const char* kDemoFilter = "UT 2004 demofiles (*.ut2)|*.UT2|Demo files (*.dem)|*.DEM";
constexpr const char* kResultsFolderCaption = "The UT 2004 Demo Results Path:";

}  // namespace

void TForm1::ShowOpenDialog(const char* filter) {
    RzOpenDialog1.Filter = filter;
    std::optional<std::string> chosen =
        services_.filePicker->PickFile(OwnerWindow(), RzOpenDialog1.Filter, RzOpenDialog1.FileName);
    if (chosen) RzOpenDialog1.FileName = *chosen;
}

void TForm1::ut04demopathButtonClick() {
    // Only the box changes: the folders follow from it at the next start.
    ShowOpenDialog(kGameExeFilter);
    ut04demopath.SetText(RzOpenDialog1.FileName);
}

void TForm1::custeditButtonClick() {
    ShowOpenDialog(kCustomIniFilter);
    custedit.SetText(RzOpenDialog1.FileName);
    detailgroup.SetItemIndex(kDetailCustom);  // also when the item is disabled
}

void TForm1::demoeditButtonClick() {
    ShowOpenDialog(kDemoFilter);
    demoedit.SetText(RzOpenDialog1.FileName);
    custompipa.SetChecked(true);
}

void TForm1::resultspatheditButtonClick() {
    // A cancelled browser gives an empty text, which sends reports to the game's own folder.
    resultspathedit.SetText(services_.folderPicker->PickFolder(OwnerWindow(), kResultsFolderCaption));
}

void TForm1::RzToolButton2Click() { resultspathedit.SetText(settings::kResultsPathMarker); }

}  // namespace fw
