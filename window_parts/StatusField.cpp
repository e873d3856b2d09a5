#include "StatusField.h"

#include "StatusColours.h"

#include <wx/textctrl.h>

void UseStatusTextColour(wxTextCtrl* text)
{
    // GTK draws the text of a disabled control (or of one on a disabled page)
    // light grey unless it has a colour of its own.
    text->SetForegroundColour(kColourStatusText);
}

void ShowStatusColour(wxTextCtrl* text, const wxColour& background)
{
    text->SetBackgroundColour(background);
    UseStatusTextColour(text);
    // GTK gives appended text the background of its moment: restyle what is
    // there, so the whole text shows the new colour.
    if (text->IsMultiLine())
        text->SetStyle(0, text->GetLastPosition(), wxTextAttr(kColourStatusText, background));
    text->Refresh();
}
