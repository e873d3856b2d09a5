// Build-time tool: writes the window icon as PNG files of the sizes the
// desktop's icon theme looks for, "<folder>/<size>.png" each.
//
//     icon_pngs FOLDER SIZE...
#include "resources.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);

    wxImage icon(frame_icon_xpm);
    if (!icon.IsOk())
        return 1;
    icon.InitAlpha();  // the transparent border blends when the picture is scaled
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0)
            return 2;
        // Whole multiples keep the picture's crisp pixels; other sizes are smoothed.
        const bool multiple = size % icon.GetWidth() == 0;
        const wxImage scaled = icon.Scale(size, size, multiple ? wxIMAGE_QUALITY_NEAREST : wxIMAGE_QUALITY_HIGH);
        const wxString path = wxString::Format("%s/%d.png", argv[1], size);
        if (!scaled.SaveFile(path, wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], static_cast<const char*>(path.utf8_str()));
            return 1;
        }
    }
    return 0;
}
