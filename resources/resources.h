// Pictures both programs carry: the logo and the window icon "frame_icon".
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

extern const unsigned char logo_jpg_c[];
extern const unsigned int logo_jpg_c_size;
extern const char* const frame_icon_xpm[];

// The logo decoded from the compiled-in JPEG (needs the JPEG image handler).
wxBitmap LoadLogoBitmap();
// The icon the programs set on their main window.
wxIcon LoadFrameIcon();
