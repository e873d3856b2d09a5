// Reaching the calculator dialog's controls from outside, as a user would:
// by kind and by label.
#pragma once

#include "SpinUpWidget.h"
#include "user_actions.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <vector>

struct CalculatorControls {
    wxSlider* start = nullptr;
    wxSlider* run = nullptr;
    wxSlider* fade = nullptr;
    wxCheckBox* governor = nullptr;
    wxSpinCtrl* range = nullptr;
    wxSpinCtrl* period = nullptr;
    wxButton* ok = nullptr;
    wxButton* cancel = nullptr;
    SpinUpWidget* graph = nullptr;
};

CalculatorControls FindCalculatorControls(wxWindow* dialog);

// Fails the running test on a toolkit assertion while in scope.
class AssertsFailTest {
public:
    AssertsFailTest();
    ~AssertsFailTest();
};
