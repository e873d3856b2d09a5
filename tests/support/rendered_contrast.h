// A control as the toolkit draws it, and how well its text stands out from
// its background there.
#pragma once

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/image.h>

#include <cstddef>

class wxWindow;

// The control drawn by the toolkit into a picture of its size: what other
// windows on the (shared) screen cover does not matter.
wxImage RenderedImage(wxWindow* window);

struct TextContrast {
    wxColour background;  // the most common colour inside the control's frame
    wxColour text;        // the colour that stands out most, found on enough pixels to be text
    double ratio = 1;     // from 1 (no text to be seen) to 21 (black on white)
};

// Finds the background and the text of a rendered text control.
TextContrast MeasureTextContrast(const wxImage& picture);

// The contrast ratio of two colours as accessibility guidelines define it.
double ContrastRatio(const wxColour& a, const wxColour& b);

// How many pixels of the picture have exactly this colour.
size_t CountPixels(const wxImage& picture, const wxColour& colour);

// Contrast that reads as normal text.
constexpr double kReadableContrast = 4.5;

// The control's text, as drawn, stands out from its background by at least
// kReadableContrast, and that background is `background` (when one is given;
// the events run until the drawing shows it).
testing::AssertionResult DrawnReadable(wxWindow* control, const wxColour& background = wxColour());
