// Resource IDs of the pictures built into the program (framewright.rc). Macros, because the
// resource compiler reads this file too.
#pragma once

#define FW_RES_ICON 1      // the program icon; the first icon, so the shell shows it for the exe
#define FW_RES_BANNER 101  // Image1, 382 x 103
#define FW_RES_GLYPH 102   // image 0 of ImageList1, 16 x 16 on magenta (the transparent colour)
