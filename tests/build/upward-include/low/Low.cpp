/*
 * Returns the constant 1 on which the results of High() and Up() rest.
 */
#include "low/Low.h"
int Low() { return 1; }
