#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::ClearGameLogs() {}
void TForm1::ReadPassResults() {}

}  // namespace fw
