#include "app/Unit1.h"

#include "app/MakerInfo.h"
#include "gameconfig/Templates.h"
#include "sys/MessageLoop.h"

namespace fw {

const char* const kDemoItems[10] = {
    "Botmatch - Bridge of Fate", "Botmatch - Colossus", "Botmatch - Convoy", "Botmatch - Rankin",
    "Botmatch - Torlan",         "Flyby - Bridge of Fate", "Flyby - Colossus", "Flyby - Convoy",
    "Flyby - Rankin",            "Flyby - Torlan",
};

const char* const kResolutionItems[5] = {
    "640 \xD7 480", "800 \xD7 600", "1024 \xD7 768", "1280 \xD7 1024", "1600 \xD7 1200",
};

const char* const kRenderItems[3] = {"Direct3D", "OpenGL", "Software (CPU bench)"};

const char* const kDetailItems[4] = {"Maximum Details", "Minimum Details", "Game Default", "Custom Ini File:"};

std::string FormCaption() { return std::string("Framewright - ") + kMakerWebAddress + kVersionSuffix; }

TForm1::TForm1(Services services)
    : demolist(std::vector<std::string>(std::begin(kDemoItems), std::end(kDemoItems))),
      render(std::vector<std::string>(std::begin(kRenderItems), std::end(kRenderItems))),
      res(std::vector<std::string>(std::begin(kResolutionItems), std::end(kResolutionItems))),
      detailgroup(std::vector<std::string>(std::begin(kDetailItems), std::end(kDetailItems))),
      Label4(kLabel4StartLeft),
      HidePanel(false),
      services_(std::move(services)) {
    // The custom-demo controls only show what the settings file holds.
    custompipa.SetEnabled(false);
    demoedit.SetEnabled(false);
    Memo2.SetText(TemplateText(ConfigTemplate::MaxDetailGame));
    Memo3.SetText(TemplateText(ConfigTemplate::MaxDetailUser));
    Memo4.SetText(TemplateText(ConfigTemplate::MinDetailGame));
    Memo5.SetText(TemplateText(ConfigTemplate::MinDetailUser));
}

void TForm1::SetStatus(const std::string& text) {
    if (text == kStatusFound) Label4.SetLeft(kLabel4FoundLeft);
    Label4.SetCaption(text);
}

void TForm1::Mailtome1Click() {
    if (services_.shell == nullptr) return;
    void* owner = services_.host != nullptr ? services_.host->Handle() : nullptr;
    services_.shell->Open(owner, std::string("mailto:") + kMakerContactAddress, sys::kShow);
}

void TForm1::SiteLink1Click() {
    if (services_.shell == nullptr) return;
    void* owner = services_.host != nullptr ? services_.host->Handle() : nullptr;
    services_.shell->Open(owner, kMakerWebAddress, sys::kShowNormal);
}

void TForm1::Pause(unsigned ms) {
    if (services_.pause) {
        services_.pause(ms);
    } else {
        sys::Pause(ms);
    }
}

void TForm1::Repaint() {
    if (services_.host != nullptr) services_.host->Repaint();
}

}  // namespace fw
