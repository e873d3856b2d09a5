#include "OpenFailureBox.h"

#include "OpenFailureLines.h"
#include "ser_posix.h"

wxString LatestOpenFailureLines()
{
    return wxString::FromUTF8(OpenFailureLines(ser_last_open_failure()));
}

wxString WithOpenFailureLines(const wxString& text, const wxString& lines)
{
    return lines.empty() ? text : text + wxT("\n\n") + lines;
}
