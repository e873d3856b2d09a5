/*
 * Draws the spin-up calculator's graph inside its panel. Each paint finds the calculator dialog
 * above the parent panel and reads its six settings. It then has ComputeSpinUpGraph turn them into
 * two curves and draws them in red and blue. A resize invalidates the whole panel, so every change
 * of size repaints from scratch. EvaluateSpinUp runs the same step model into this widget's own
 * table, apart from the main window's table.
 */
#include "SpinUpWidget.h"

#include "DialogSpinUpCalculator.h"
#include "SpinUpGraph.h"

#include <wx/font.h>

#include <vector>

namespace {

// A curve needs at least two points for a polyline, but its marker and text are drawn whatever the
// point count. The marker runs from the top down to kSpinUpMarkerBottom.
void DrawCurve(wxDC& dc, const SpinUpGraphCurve& curve, const wxColour& colour)
{
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    if (curve.points.size() >= 2) {
        std::vector<wxPoint> points;
        points.reserve(curve.points.size());
        for (const SpinUpGraphPoint& p : curve.points)
            points.emplace_back(p.x, p.y);
        dc.DrawLines(static_cast<int>(points.size()), points.data());
    }

    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(*wxWHITE, wxBRUSHSTYLE_SOLID));
    dc.DrawLine(curve.markerX, 0, curve.markerX, kSpinUpMarkerBottom);
    dc.DrawText(wxString::FromUTF8(curve.text), curve.textAt.x, curve.textAt.y);
}

}  // namespace

// The height is fixed at 405 pixels; the width is left to the sizer. The step table starts zeroed.
SpinUpWidget::SpinUpWidget(wxPanel* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(-1, 405), wxSUNKEN_BORDER, wxT("panel")),
      m_parentPanel(parent),
      m_spinUpSteps{}
{
    Connect(wxEVT_PAINT, wxPaintEventHandler(SpinUpWidget::OnPaint));
    Connect(wxEVT_SIZE, wxSizeEventHandler(SpinUpWidget::OnSize));
}

SpinUpWidget::~SpinUpWidget() = default;

int SpinUpWidget::EvaluateSpinUp(int start, int run, int fade, int range, float period, double& time)
{
    const SpinUpOutcome outcome = RunSpinUpModel(m_spinUpSteps, start, run, fade, range, period);
    time = outcome.Seconds();
    return outcome.ticks;
}

// Draws ticks at i * spacing for i from 1 to count, each labelled with its pixel x and centred 8
// pixels down. For example, count 3 and spacing 100 gives ticks at 100, 200 and 300.
void SpinUpWidget::DrawAxis(wxPaintDC& dc, int count, int spacing)
{
    dc.SetPen(wxPen(wxColour(90, 80, 60), 1, wxPENSTYLE_SOLID));
    for (int i = 1; i <= count; ++i) {
        const int x = i * spacing;
        dc.DrawLine(x, 0, x, 6);
        const wxString number = wxString::Format(wxT("%d"), x);
        dc.DrawText(number, x - dc.GetTextExtent(number).GetWidth() / 2, 8);
    }
}

void SpinUpWidget::DrawGraph(wxDC& dc)
{
    // The settings live in the dialog that owns the panel this widget sits on;
    // anywhere else there is nothing to draw.
    auto* dialog = dynamic_cast<DialogSpinUpCalculator*>(m_parentPanel->GetParent());
    if (!dialog)
        return;

    // A fixed-pitch face keeps the marker texts compact.
    wxFont font(9, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    dc.SetFont(font);

    SpinUpSettings settings;
    settings.start = dialog->GetStartValue();
    settings.run = dialog->GetRunValue();
    settings.fade = dialog->GetFadeValue();
    settings.governorMode = dialog->GetGovMode();
    settings.ppmPeriodMicroseconds = dialog->GetPpmPeriod();
    settings.range = dialog->GetRange();

    const SpinUpGraph graph = ComputeSpinUpGraph(m_spinUpSteps, settings);
    // The blue bail-out curve is drawn second, so it lies over the red one where they cross.
    DrawCurve(dc, graph.spinUp, wxColour(255, 0, 0));
    DrawCurve(dc, graph.bailOut, wxColour(0, 0, 255));
    // Detaches the local font before it goes out of scope, so the DC keeps no reference to it.
    dc.SetFont(wxNullFont);
}

void SpinUpWidget::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawGraph(dc);
}

void SpinUpWidget::OnSize(wxSizeEvent&)
{
    // Erases the background as well, so no part of the previous drawing survives a resize.
    Refresh(true, NULL);
}
