#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::Button2Click() {}
void TForm1::CountSelections() {}

}  // namespace fw
