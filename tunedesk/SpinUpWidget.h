// The spin-up calculator's graph: the throttle ramp from the start response
// (red) and from the running response after a bail-out (blue), each with a
// white marker at the tick where it reaches 100 %. Every paint reads the
// settings from the calculator dialog that owns the panel it sits on.
#pragma once

#include "SpinUpModel.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/panel.h>

class SpinUpWidget : public wxPanel {
public:
    // `parent` is the calculator's panel; its parent is the dialog.
    SpinUpWidget(wxPanel* parent, int id);
    ~SpinUpWidget() override;

    // The step model into this widget's own table; `time` receives the
    // seconds to 100 %.
    int EvaluateSpinUp(int start, int run, int fade, int range, float period, double& time);

    // Tick marks with their x coordinate every `spacing` pixels along the top.
    void DrawAxis(wxPaintDC& dc, int count, int spacing);

    // Both curves with their markers and texts, from the dialog's current values.
    void DrawGraph(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    wxPanel* m_parentPanel;
    SpinUpStepTable m_spinUpSteps;
};
