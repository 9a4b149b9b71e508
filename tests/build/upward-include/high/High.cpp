/*
 * Adds 1 to the result of Low(), giving 2, so this folder depends on low.
 */
#include "high/High.h"
#include "low/Low.h"
int High() { return Low() + 1; }
