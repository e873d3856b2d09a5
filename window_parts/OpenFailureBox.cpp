#include "OpenFailureBox.h"

wxString WithOpenFailureLines(const wxString& text, const wxString& lines)
{
    return lines.empty() ? text : text + wxT("\n\n") + lines;
}
