// The main program's own bitmaps, drawn for it at start-up.
#pragma once

#include <wx/bitmap.h>

namespace res {

// Bitmap `id` of the program's own resources (128 tool bar strip, 131
// background tile, 142 splash, 215 About picture), or an invalid bitmap.
wxBitmap DrawOwnBitmap(int id);
// The program icon (resource 128).
wxBitmap DrawOwnIcon();

// Puts the own dialogs, menus and bitmaps where the resource
// loader finds them ("memory:" files). Needs the GUI to be initialised.
void RegisterOwnResources();

}  // namespace res
