#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::ut04demopathButtonClick() {}
void TForm1::custeditButtonClick() {}
void TForm1::demoeditButtonClick() {}
void TForm1::resultspatheditButtonClick() {}
void TForm1::RzToolButton2Click() {}

}  // namespace fw
