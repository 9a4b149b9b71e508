/*
 * Passes on High()'s 2, so low includes from high while high includes from low.
 */
#include "high/High.h"
int Up() { return High(); }
