/*
 * Declares the function at the bottom of the chain from Up() through High().
 */
#pragma once
int Low();
