#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::ApplyRenderDevice() {}
void TForm1::renderChange() {}

}  // namespace fw
