#include "OpenFailureBox.h"

#include "OpenFailureLines.h"
#include "WrappableLines.h"
#include "ser_posix.h"

#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>
#include <map>

namespace {

// Of the screen's width, what a line in the box may take at first, and at
// most: the box adds its margins.
constexpr int kLineShareOfScreenPercent = 80;
constexpr int kBoxMarginsPx = 160;
// Of the screen's height, what the wrapped lines may take: the rest is for
// the program's words, the button and the margins. A name that would make
// the box taller gets wider lines.
constexpr int kLinesShareOfScreenHeightPercent = 66;

int LineCount(const wxString& text)
{
    int count = 1;
    for (const wxUniChar c : text) {
        if (c == '\n' || c == kPieceBreak)
            ++count;
    }
    return count;
}

}  // namespace

wxString LatestOpenFailureLines()
{
    return wxString::FromUTF8(OpenFailureLines(ser_last_open_failure()));
}

wxString WithOpenFailureLines(const wxString& text, const wxString& lines)
{
    return lines.empty() ? text : text + wxT("\n\n") + lines;
}

wxString LinesThatFitTheScreen(const wxString& lines, wxWindow* window)
{
    const int display = wxDisplay::GetFromWindow(window);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // The box shows its text in the toolkit's default font.
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    std::map<wxUniChar::value_type, int> widths;
    const auto widthOf = [&](wxUniChar c) {
        const auto [known, added] = widths.try_emplace(c.GetValue(), 0);
        if (added)
            window->GetTextExtent(wxString(c), &known->second, nullptr, nullptr, nullptr, &font);
        return known->second;
    };
    int lineHeight = 0;
    window->GetTextExtent(wxT("Xg"), nullptr, &lineHeight, nullptr, nullptr, &font);
    const int widest = std::max(screen.width - kBoxMarginsPx, 1);
    const int tallest = screen.height * kLinesShareOfScreenHeightPercent / 100;
    const int step = std::max(screen.width / 20, 1);
    for (int width = std::min(screen.width * kLineShareOfScreenPercent / 100, widest);; width += step) {
        width = std::min(width, widest);
        const wxString fitted = WrappableLines(lines, width, widthOf);
        if (LineCount(fitted) * lineHeight <= tallest || width == widest)
            return fitted;
    }
}

void ShowOpenFailureBox(wxWindow* parent, const wxString& text, const wxString& lines)
{
    wxMessageBox(WithOpenFailureLines(text, LinesThatFitTheScreen(lines, parent)), wxT("Error opening interface"),
                 wxOK | wxICON_INFORMATION, parent);
}
