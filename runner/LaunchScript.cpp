#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::WriteLaunchScript() {}

}  // namespace fw
