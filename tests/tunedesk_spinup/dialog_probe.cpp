/*
 * Finds a dialog's controls by walking its window tree and matching each child by its dynamic
 * type, without needing member access. Each kind is assigned only when exactly the expected number
 * turns up; otherwise those fields stay nullptr. Buttons are picked out by their exact label.
 * AssertsFailTest turns toolkit assertions into test failures for as long as it lives.
 */
#include "dialog_probe.h"

#include <gtest/gtest.h>

namespace {

// Pre-order depth-first: a match is recorded before its own children are searched, and the search
// also descends into matched controls, so `found` follows the order `GetChildren` lists them at
// each level.
template <class Control>
void Collect(wxWindow* window, std::vector<Control*>& found)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
        Collect(child, found);
    }
}

template <class Control>
std::vector<Control*> All(wxWindow* window)
{
    std::vector<Control*> found;
    Collect(window, found);
    return found;
}

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE() << "toolkit assertion " << cond.utf8_str() << " in " << func.utf8_str() << " ("
                  << file.utf8_str() << ":" << line << "): " << msg.utf8_str();
}

}  // namespace

CalculatorControls FindCalculatorControls(wxWindow* dialog)
{
    CalculatorControls c;
    const auto sliders = All<wxSlider>(dialog);
    // The positions assume the start, run and fade sliders appear in that order; any other count
    // leaves all three null.
    if (sliders.size() == 3) {
        c.start = sliders[0];
        c.run = sliders[1];
        c.fade = sliders[2];
    }
    const auto boxes = All<wxCheckBox>(dialog);
    if (boxes.size() == 1)
        c.governor = boxes[0];
    const auto spins = All<wxSpinCtrl>(dialog);
    if (spins.size() == 2) {
        c.range = spins[0];
        c.period = spins[1];
    }
    const auto graphs = All<SpinUpWidget>(dialog);
    if (graphs.size() == 1)
        c.graph = graphs[0];
    // The labels must match exactly ("OK", lower-case "cancel"); other buttons are ignored, and a
    // later match overwrites an earlier one.
    for (wxButton* button : All<wxButton>(dialog)) {
        if (button->GetLabel() == wxT("OK"))
            c.ok = button;
        else if (button->GetLabel() == wxT("cancel"))
            c.cancel = button;
    }
    return c;
}

// Restored only in the destructor, so the handler covers everything done while the object lives.
AssertsFailTest::AssertsFailTest() { wxSetAssertHandler(FailOnAssert); }

AssertsFailTest::~AssertsFailTest() { wxSetDefaultAssertHandler(); }
