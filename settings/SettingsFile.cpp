#include "app/Unit1.h"

namespace fw {

// Not built yet.

}  // namespace fw
