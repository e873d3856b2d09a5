#include "GrowsWithWindow.h"

void GrowWithWindow(wxTopLevelWindow& window, wxWindow& control)
{
    const wxSize windowAtStart = window.GetClientSize();
    const wxSize controlAtStart = control.GetSize();
    window.Bind(wxEVT_SIZE, [&window, &control, windowAtStart, controlAtStart](wxSizeEvent& event) {
        wxSize added = window.GetClientSize() - windowAtStart;
        added.IncTo(wxSize(0, 0));
        control.SetMinSize(controlAtStart + added);
        event.Skip();  // the frame lays its sizers out with the new minimum
    });
}
