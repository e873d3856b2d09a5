#include "WrappableLines.h"

#include <vector>

namespace {

bool PreferredBreakAfter(wxUniChar c)
{
    return c == '/' || c == '-' || c == '_' || c == ' ';
}

bool AsciiLetterOrDigit(wxUniChar c)
{
    return c.IsAscii() && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

// Marks drawn onto the character before them: a joiner between would part them.
bool CombiningMark(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    return (v >= 0x0300 && v <= 0x036F) || (v >= 0x1AB0 && v <= 0x1AFF) || (v >= 0x1DC0 && v <= 0x1DFF) ||
           (v >= 0x20D0 && v <= 0x20FF) || (v >= 0xFE20 && v <= 0xFE2F);
}

// No break is allowed between two ASCII letters or digits anyway; elsewhere
// (after punctuation, between ideographs) a joiner forbids one.
bool NeedsGlue(wxUniChar before, wxUniChar after)
{
    return !(AsciiLetterOrDigit(before) && AsciiLetterOrDigit(after)) && !CombiningMark(after);
}

wxString Glued(const wxString& piece)
{
    wxString glued;
    wxUniChar before = 0;
    bool first = true;
    for (const wxUniChar c : piece) {
        if (!first && NeedsGlue(before, c))
            glued += kPieceGlue;
        glued += c;
        before = c;
        first = false;
    }
    return glued;
}

// The line cut greedily into pieces no wider than `maxWidth` (a character
// wider than that alone makes a piece of its own).
std::vector<wxString> Pieces(const wxString& line, int maxWidth, const std::function<int(wxUniChar)>& widthOf)
{
    std::vector<wxString> pieces;
    std::vector<wxUniChar> piece;
    std::vector<int> widths;
    int width = 0;
    for (const wxUniChar c : line) {
        const int w = widthOf(c);
        if (!piece.empty() && width + w > maxWidth) {
            // The last preferred break, when the piece before it takes at least half the room.
            std::size_t cut = piece.size();
            int before = 0;
            int widthToCut = width;
            for (std::size_t i = 0; i < piece.size(); ++i) {
                before += widths[i];
                if (PreferredBreakAfter(piece[i]) && before * 2 >= maxWidth) {
                    cut = i + 1;
                    widthToCut = before;
                }
            }
            pieces.emplace_back();
            for (std::size_t i = 0; i < cut; ++i)
                pieces.back() += piece[i];
            piece.erase(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(cut));
            widths.erase(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(cut));
            width -= widthToCut;
        }
        piece.push_back(c);
        widths.push_back(w);
        width += w;
    }
    pieces.emplace_back();
    for (const wxUniChar c : piece)
        pieces.back() += c;
    return pieces;
}

wxString WrappableLine(const wxString& line, int maxWidth, const std::function<int(wxUniChar)>& widthOf)
{
    int width = 0;
    for (const wxUniChar c : line)
        width += widthOf(c);
    if (width <= maxWidth)
        return line;
    wxString wrappable;
    for (const wxString& piece : Pieces(line, maxWidth, widthOf)) {
        if (!wrappable.empty())
            wrappable += kPieceBreak;
        wrappable += Glued(piece);
    }
    return wrappable;
}

}  // namespace

wxString WrappableLines(const wxString& text, int maxWidth, const std::function<int(wxUniChar)>& widthOf)
{
    wxString result;
    wxString line;
    for (const wxUniChar c : text) {
        if (c == '\n') {
            result += WrappableLine(line, maxWidth, widthOf) + '\n';
            line.clear();
        } else {
            line += c;
        }
    }
    return result + WrappableLine(line, maxWidth, widthOf);
}
