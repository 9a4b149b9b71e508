#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::RunPass640() {}
void TForm1::RunPass800() {}
void TForm1::RunPass1024() {}
void TForm1::RunPass1280() {}
void TForm1::RunPass1600() {}
void TForm1::cp1Terminate(unsigned long) {}
void TForm1::RzButton3Click() {}

}  // namespace fw
