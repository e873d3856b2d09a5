// The spin-up calculator: the user tries throttle-response values on three
// sliders and sees the resulting curves; the main window presets the dialog
// through the setters and reads the sliders back after OK.
#pragma once

#include "MyDialogSpinUpCalculator.h"

class DialogSpinUpCalculator : public MyDialogSpinUpCalculator {
public:
    explicit DialogSpinUpCalculator(wxWindow* parent);
    ~DialogSpinUpCalculator() override;

    int GetStartValue() const;
    int GetRunValue() const;
    int GetFadeValue() const;
    int GetRange() const;
    int GetPpmPeriod() const;
    bool GetGovMode() const;

    // Setters run no handler and do not repaint the graph.
    void SetStartValue(int value);
    void SetRunValue(int value);
    void SetFadeValue(int value);
    void SetRange(int value);
    void SetPpmPeriod(int value);
    void SetGovMode(bool on);

    // Asks the graph for a full repaint.
    void RefreshGraph();

protected:
    void OnScroll(wxScrollEvent& event) override;
    void OnGovStatusChanged(wxCommandEvent& event) override;
    void OnRangeChanged(wxSpinEvent& event) override;
    void OnPeriodChanged(wxSpinEvent& event) override;
    void OnButtonOKClicked(wxCommandEvent& event) override;
    void OnButtonCancelClicked(wxCommandEvent& event) override;

private:
    // The sliders report a plain command event at the dialog; it does what a
    // scroll event of the run slider does.
    void OnSliderUpdated(wxCommandEvent& event);
    // Pushes the run slider up to the start value and repaints the graph.
    void RaiseRunToStartAndRepaint();
};
