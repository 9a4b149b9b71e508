/*
 * Builds the form from the game tables and a checked set of services, and holds the small helpers
 * its other handlers share for status, messages and repainting.
 */
#include "app/Unit1.h"

#include <stdexcept>
#include <vector>

#include "game/Demos.h"
#include "game/Renderers.h"
#include "game/Resolutions.h"
#include "product/MakerInfo.h"
#include "settings/SettingsFile.h"

namespace fw {

namespace {

// Field is a pointer to member. Items keep the table's order, so item 2 is row 2; Plan relies on
// that when it copies ticks by index.
template <typename Table, typename Field>
std::vector<std::string> Items(const Table& table, Field field) {
    std::vector<std::string> items;
    for (const auto& row : table) items.emplace_back(row.*field);
    return items;
}

// A form without one of its services could only fail later, somewhere deep in a handler.
const sys::Services& Checked(const sys::Services& s) {
    const std::pair<const void*, const char*> required[] = {
        {s.shell, "shell"},       {s.messageBox, "messageBox"}, {s.filePicker, "filePicker"},
        {s.folderPicker, "folderPicker"}, {s.launcher, "launcher"}, {s.fileSearch, "fileSearch"},
        {s.registry, "registry"}, {s.drives, "drives"},         {s.clock, "clock"},
        {s.host, "host"},
    };
    for (const auto& [service, name] : required) {
        if (service == nullptr) throw std::invalid_argument(std::string("TForm1 needs the service ") + name);
    }
    // An empty std::function would throw only when first called, so it is tested here, apart from
    // the pointers.
    if (!s.pause) throw std::invalid_argument("TForm1 needs the service pause");
    return s;
}

}  // namespace

std::string FormCaption() { return std::string("Framewright - ") + kMakerWebAddress + kVersionSuffix; }

// Members initialise in declaration order: services_ is checked and stored before engine_ is built
// from it. The engine gets *this while later members such as progress_ do not exist yet.
TForm1::TForm1(sys::Services services)
    : demolist(Items(kDemos, &Demo::caption)),
      render(Items(kRenderers, &RendererChoice::itemText)),
      res(Items(kResolutions, &Resolution::itemText)),
      detailgroup(Items(kDetailLevels, &DetailChoice::itemText)),
      Label4(kLabel4StartLeft),
      HidePanel(false),
      services_(Checked(services)),
      engine_(EngineServicesFrom(services_), *this) {
    // The custom-demo controls only show what the settings file holds.
    custompipa.SetEnabled(false);
    demoedit.SetEnabled(false);
}

void TForm1::SetStatus(const std::string& text) {
    // Later texts stay at 37, as nothing here moves the label back to 8.
    if (text == kStatusFound) Label4.SetLeft(kLabel4FoundLeft);
    Label4.SetCaption(text);
}

void TForm1::ShowMessage(const std::string& text) { services_.messageBox->ShowOk(OwnerWindow(), text); }

void TForm1::ReportSettingsWrite(const sys::Status& status) {
    // The flag is never cleared, so a second failed write, even the one at close, stays silent.
    if (status || settingsWriteReported_) return;
    settingsWriteReported_ = true;
    ShowMessage(settings::kWriteFailedMessage + status.message());
}

void TForm1::Mailtome1Click() {
    services_.shell->Open(OwnerWindow(), std::string("mailto:") + kMakerContactAddress, sys::kShow);
}

void TForm1::SiteLink1Click() { services_.shell->Open(OwnerWindow(), kMakerWebAddress, sys::kShowNormal); }

// The host is read at each call because a window may replace it through services().
void TForm1::Repaint() { services_.host->Repaint(); }

}  // namespace fw
