/*
 * Declares the function through which Up() in the low folder reaches upward.
 */
#pragma once
int High();
