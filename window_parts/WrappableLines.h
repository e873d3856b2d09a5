// Lines too wide for a message box, made to wrap. A native message box wraps
// only where the text allows a break, so a long path without spaces makes it
// wider than the screen, and one with many hyphens makes it narrow and too
// tall. A line wider than the limit is cut into pieces no wider than it,
// after a '/', '-', '_' or space where one comes late enough: the pieces are
// joined by a zero-width space and kept whole inside by word joiners, both
// invisible. Lines that fit stay as they are.
#pragma once

#include <wx/string.h>

#include <functional>

// `text` with its lines wider than `maxWidth` made to wrap; `widthOf` gives a
// character's width in the units of `maxWidth`.
wxString WrappableLines(const wxString& text, int maxWidth, const std::function<int(wxUniChar)>& widthOf);

// The zero-width space between pieces and the word joiner inside them.
constexpr wchar_t kPieceBreak = 0x200B;
constexpr wchar_t kPieceGlue = 0x2060;
