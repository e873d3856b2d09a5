// The icon "frame_icon" of a program's main window, from the PNG files of its
// library <program>_icon.
#include "resources.h"

#include <wx/image.h>
#include <wx/mstream.h>

wxIconBundle LoadFrameIcon()
{
    wxIconBundle bundle;
    for (std::size_t i = 0; i < frame_icon_png_count; ++i) {
        wxMemoryInputStream stream(frame_icon_pngs[i].bytes, frame_icon_pngs[i].size);
        const wxImage image(stream, wxBITMAP_TYPE_PNG);
        if (!image.IsOk())
            continue;
        wxIcon picture;
        picture.CopyFromBitmap(wxBitmap(image));
        bundle.AddIcon(picture);
    }
    return bundle;
}
