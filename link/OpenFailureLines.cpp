#include "OpenFailureLines.h"

#include "ByteText.h"

#include <cstdio>

namespace {

// A name as the user can see it in a box: control bytes such as a line end
// left in "comm.cfg" are written as escapes.
wxString Visible(const std::string& name)
{
    std::string shown;
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return TextOfBytes(shown);
}

// The system's texts come in the locale's encoding.
wxString SystemText(const std::string& text)
{
    wxString converted(text.c_str(), wxConvLibc);
    return converted.empty() && !text.empty() ? TextOfBytes(text) : converted;
}

}  // namespace

wxString OpenFailureLines(const SerOpenFailure& failure)
{
    if (failure.reason.empty())
        return wxString();
    wxString lines = wxT("Port: ") + Visible(failure.port);
    if (!failure.device.empty())
        lines += wxT(" (") + Visible(failure.device) + wxT(")");
    lines += wxT("\nReason: ") + SystemText(failure.reason);
    if (!failure.advice.empty()) {
        const wxString advice = SystemText(failure.advice);
        lines += wxT("\n") + advice.Left(1).Upper() + advice.Mid(1) + wxT(".");
    }
    return lines;
}

wxString WithOpenFailureLines(const wxString& text, const wxString& lines)
{
    return lines.empty() ? text : text + wxT("\n\n") + lines;
}
