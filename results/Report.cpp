#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::StartReport() {}
void TForm1::AddPassHeading(int) {}
void TForm1::FinishReport() {}

}  // namespace fw
