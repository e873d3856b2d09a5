// Pictures the programs carry: the logo both show and the icon "frame_icon"
// of the main window, each program its own.
#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

#include <cstddef>

extern const unsigned char logo_jpg_c[];
extern const unsigned int logo_jpg_c_size;

// The logo decoded from the compiled-in JPEG (needs the JPEG image handler).
wxBitmap LoadLogoBitmap();

// One PNG file compiled in.
struct IconPng {
    const unsigned char* bytes;
    std::size_t size;
};

// The program's icon as PNG files in the icon theme's sizes, rendered from
// <program>.svg at build time, and the icon made from them (needs the PNG image
// handler). They live in library <program>_icon, which only the program links.
extern const IconPng frame_icon_pngs[];
extern const std::size_t frame_icon_png_count;
wxIconBundle LoadFrameIcon();
