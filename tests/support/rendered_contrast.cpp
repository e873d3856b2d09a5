/*
 * Draws a GTK widget into an offscreen bitmap and measures how well its text stands out.
 * RenderedImage looks up gtk_widget_draw and gtk_container_check_resize at run time, lays out the
 * top-level window, then has the widget paint onto a black 24-bit bitmap through the native
 * context of a wxGraphicsContext. MeasureTextContrast takes the most common colour inside the
 * frame as background and ranks every other pixel by its contrast ratio to it. DrawnReadable
 * repeats the drawing and the measure while pumping events, then checks the ratio against
 * kReadableContrast.
 */
#include "rendered_contrast.h"

#include "event_pump.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// The frame a text control draws around its text, left out of the measure.
constexpr int kFrameWidth = 3;
// Glyph strokes reach the full text colour on many pixels; a few odd pixels
// (a cursor, a corner) do not make text.
constexpr size_t kTextPixelsMin = 12;

double Channel(unsigned char value)
{
    const double c = value / 255.0;
    // Undoes the sRGB curve: 128 gives c ≈ 0.502, above 0.04045, so ((0.502 + 0.055) / 1.055)^2.4
    // ≈ 0.216 in linear light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& colour)
{
    return 0.2126 * Channel(colour.Red()) + 0.7152 * Channel(colour.Green()) + 0.0722 * Channel(colour.Blue());
}

wxColour PixelAt(const wxImage& picture, int x, int y)
{
    return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
}

}  // namespace

wxImage RenderedImage(wxWindow* window)
{
    // The toolkit's own functions, which wxWidgets does not wrap; the
    // toolkit's library is loaded with wxWidgets.
    using DrawWidget = void (*)(void* widget, void* cairoContext);
    using CheckResize = void (*)(void* container);
    // Looked up once per process among the libraries already loaded; without them the result is an
    // empty image, which measures as ratio 1.
    static const auto draw = reinterpret_cast<DrawWidget>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
    static const auto checkResize = reinterpret_cast<CheckResize>(dlsym(RTLD_DEFAULT, "gtk_container_check_resize"));
    if (!draw || !checkResize)
        return wxImage();
    // A changed text may wait for the toolkit's next layout pass: lay out now,
    // so the drawing shows the control as it is.
    checkResize(wxGetTopLevelParent(window)->GetHandle());
    const wxSize size = window->GetSize();
    if (size.x <= 0 || size.y <= 0)
        return wxImage();

    wxBitmap picture(size.x, size.y, 24);
    {
        wxMemoryDC memory(picture);
        // Cleared to black first, so pixels the widget leaves unpainted have a known colour.
        memory.SetBackground(*wxBLACK_BRUSH);
        memory.Clear();
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(memory));
        draw(window->GetHandle(), context->GetNativeContext());
    }
    return picture.ConvertToImage();
}

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // White on black gives 1.05 / 0.05 = 21; two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextContrast MeasureTextContrast(const wxImage& picture)
{
    TextContrast result;
    // A failed drawing, or one with nothing inside the frame, keeps the default: no colours and
    // ratio 1.
    if (!picture.IsOk() || picture.GetWidth() <= 2 * kFrameWidth || picture.GetHeight() <= 2 * kFrameWidth)
        return result;

    std::map<unsigned long, size_t> counts;
    for (int y = kFrameWidth; y < picture.GetHeight() - kFrameWidth; ++y)
        for (int x = kFrameWidth; x < picture.GetWidth() - kFrameWidth; ++x)
            ++counts[PixelAt(picture, x, y).GetRGB()];
    // Ties go to the lowest packed RGB value, since the map is ordered by key and max_element
    // keeps the first maximum.
    const auto mostCommon =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    result.background.SetRGB(mostCommon->first);
    // Text equal to the background stands for no text found.
    result.text = result.background;

    struct Candidate {
        double ratio;
        wxColour colour;
    };
    std::vector<Candidate> others;
    for (const auto& [rgb, count] : counts) {
        if (rgb == mostCommon->first)
            continue;
        wxColour colour;
        colour.SetRGB(rgb);
        // One entry per pixel, so a colour weighs as much as the pixels it covers.
        others.insert(others.end(), count, Candidate{ContrastRatio(colour, result.background), colour});
    }
    if (others.size() < kTextPixelsMin)
        return result;
    // Picks the kTextPixelsMin-th highest ratio among pixels: if 3 cursor pixels reach 15:1 and 40
    // glyph pixels 9:1, the result is 9:1.
    std::nth_element(others.begin(), others.begin() + (kTextPixelsMin - 1), others.end(),
                     [](const Candidate& a, const Candidate& b) { return a.ratio > b.ratio; });
    result.text = others[kTextPixelsMin - 1].colour;
    result.ratio = others[kTextPixelsMin - 1].ratio;
    return result;
}

size_t CountPixels(const wxImage& picture, const wxColour& colour)
{
    size_t count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            count += PixelAt(picture, x, y) == colour;
    return count;
}

testing::AssertionResult DrawnReadable(wxWindow* control, const wxColour& background)
{
    // The theme fades a changed background in over a moment.
    TextContrast drawn;
    PumpUntil(
        [&] {
            drawn = MeasureTextContrast(RenderedImage(control));
            // Without an expected background the first measure ends the wait.
            return !background.IsOk() || drawn.background == background;
        },
        std::chrono::seconds(10));
    const auto html = [](const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string(); };
    // Checked again after the wait, which may have ended on the timeout.
    if (background.IsOk() && drawn.background != background)
        return testing::AssertionFailure() << "drawn on " << html(drawn.background) << ", not " << html(background);
    // No text found leaves ratio 1, which fails here too.
    if (drawn.ratio < kReadableContrast)
        return testing::AssertionFailure() << "text " << html(drawn.text) << " on " << html(drawn.background)
                                           << " has a contrast of " << drawn.ratio << ":1";
    return testing::AssertionSuccess();
}
