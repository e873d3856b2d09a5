/*
 * Decodes the compiled-in JPEG logo into a bitmap; if decoding fails, it returns an empty bitmap.
 */
#include "resources.h"

#include <wx/image.h>
#include <wx/mstream.h>

wxBitmap LoadLogoBitmap()
{
    wxMemoryInputStream stream(logo_jpg_c, logo_jpg_c_size);
    wxImage image(stream, wxBITMAP_TYPE_JPEG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}
