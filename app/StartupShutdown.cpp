#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::FormCreate() {}
void TForm1::FormClose() {}

}  // namespace fw
