/*
 * Links the settings file's choices to the control states in both directions. FormCreate applies
 * them once at start-up, and FormClose gathers them again for saving. A choice added to one
 * function needs its counterpart in the other, or it will not survive a restart.
 */
#include "app/FormChoices.h"

#include "app/Unit1.h"
#include "game/Renderers.h"

namespace fw {

void ApplyChoices(const settings::Choices& c, TForm1& form) {
    for (size_t i = 0; i < kDemoCount; ++i) form.demolist.SetChecked(i, c.demos[i]);

    // Selected directly: the renderer's change handler must not run at start-up.
    if (c.renderItem >= 0) form.render.SetItemIndex(c.renderItem);
    // Only switches items off, so it relies on a group whose items are all still enabled, as
    // RadioGroupState starts out; renderChange sets them both ways.
    for (size_t i = 0; i < kDetailCount; ++i) {
        if (!DetailAllowed(c.renderItem, i)) form.detailgroup.SetItemEnabled(i, false);
    }
    // A disabled item is still selected when the file names it.
    if (c.detailItem >= 0) form.detailgroup.SetItemIndex(c.detailItem);

    form.custedit.SetText(c.customIniPath);
    if (!c.customDemoPath.empty()) form.demoedit.SetText(c.customDemoPath);
    form.custompipa.SetChecked(c.customDemoChecked);

    for (size_t i = 0; i < kResolutionCount; ++i) form.res.SetChecked(i, c.resolutions[i]);
    form.resultspathedit.SetText(c.resultsPath);
}

// Unlike ApplyChoices, this includes the game path, so a game found during the run is saved as
// well.
settings::Choices ChoicesOf(const TForm1& form) {
    settings::Choices c;
    c.gamePath = form.ut04demopath.Text();
    for (size_t i = 0; i < kDemoCount; ++i) c.demos[i] = form.demolist.Checked(i);
    c.renderItem = form.render.ItemIndex();
    c.detailItem = form.detailgroup.ItemIndex();
    c.customIniPath = form.custedit.Text();
    c.customDemoPath = form.demoedit.Text();
    c.customDemoChecked = form.custompipa.Checked();
    for (size_t i = 0; i < kResolutionCount; ++i) c.resolutions[i] = form.res.Checked(i);
    c.resultsPath = form.resultspathedit.Text();
    return c;
}

}  // namespace fw
