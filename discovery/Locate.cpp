#include "app/Unit1.h"

namespace fw {

// Not built yet.
void TForm1::Button1Click() {}
void TForm1::FindFile3FileMatch(const std::string&, const std::string&) {}
void TForm1::FindFile3SearchFinish() {}
void TForm1::StripDriveRoot() {}

}  // namespace fw
