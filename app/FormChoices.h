// The choices of the settings file shown in the window's controls, and taken back from them.
#pragma once

#include "settings/SettingsFile.h"

namespace fw {

class TForm1;

// Into the controls, all but the game path (start-up treats that one itself): ticks, renderer,
// detail level, custom paths, results path. The program's selections raise no event.
void ApplyChoices(const settings::Choices& choices, TForm1& form);

// What the controls hold, as the settings file keeps it.
settings::Choices ChoicesOf(const TForm1& form);

}  // namespace fw
