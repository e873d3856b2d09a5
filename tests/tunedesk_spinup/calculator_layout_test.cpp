// The calculator dialog as built: every control's text, range, state, size
// and tooltip, the sizer tree, the generated connections, and a picture of the
// dialog next to the test program.
#include "DialogSpinUpCalculator.h"
#include "SpinUpWidget.h"
#include "event_pump.h"
#include "sizer_outline.h"
#include "window_ptr.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <string>
#include <vector>

namespace {

// Derives from the dialog only to lift the protected members of MyDialogSpinUpCalculator into
// public view, so the tests and the pointers to members in SliderCase can reach them without
// changing the dialog's own code.
class CalculatorLayout : public DialogSpinUpCalculator {
public:
    // A null parent makes the dialog top-level; each test hands it to OwnedWindow instead of
    // leaving it to a parent.
    CalculatorLayout() : DialogSpinUpCalculator(nullptr) {}

    using MyDialogSpinUpCalculator::m_buttonCancel;
    using MyDialogSpinUpCalculator::m_buttonOK;
    using MyDialogSpinUpCalculator::m_checkBoxGovStatus;
    using MyDialogSpinUpCalculator::m_panelCalculator;
    using MyDialogSpinUpCalculator::m_sliderFade;
    using MyDialogSpinUpCalculator::m_sliderRun;
    using MyDialogSpinUpCalculator::m_sliderStart;
    using MyDialogSpinUpCalculator::m_spinCtrlPeriod;
    using MyDialogSpinUpCalculator::m_spinCtrlRange;
    using MyDialogSpinUpCalculator::m_spinUpWidget;
    using MyDialogSpinUpCalculator::m_staticTextFade;
    using MyDialogSpinUpCalculator::m_staticTextPeriod;
    using MyDialogSpinUpCalculator::m_staticTextRange;
    using MyDialogSpinUpCalculator::m_staticTextRun;
    using MyDialogSpinUpCalculator::m_staticTextStart;

    // Builds the expected outline of the panel's sizer, which CompareOutline matches against the
    // real one, so any change to the dialog's layout has to be mirrored here with the same numbers
    // and flags.
    Outline Panel()
    {
        // The outer box holds the settings box and then the graph widget; a wxGridSizer fills its
        // cells row by row, so the order of the entries decides which cell each one lands in.
        return VBox(0, 0, {
            StaticBox("Test settings", 1, wxEXPAND, {
                // Four rows: the fourth holds the check box and an empty cell.
                Grid(4, 2, 0, 0, {
                    Item(m_staticTextStart, 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL),
                    Item(m_sliderStart, 0, wxALL),
                    Item(m_staticTextRun, 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL),
                    Item(m_sliderRun, 0, wxALL),
                    Item(m_staticTextFade, 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL),
                    Item(m_sliderFade, 0, wxALL),
                    Item(m_checkBoxGovStatus, 0, wxALL),
                    Spacer(0, 0, 1, wxEXPAND),
                }).Plain().Border(0),
                Grid(2, 3, 1, wxEXPAND, {
                    Grid(1, 2, 1, wxEXPAND, {
                        HBox(1, wxEXPAND, {
                            Item(m_staticTextRange, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                            Item(m_spinCtrlRange, 0, wxALL),
                        }),
                        HBox(1, wxEXPAND, {
                            Item(m_staticTextPeriod, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                            Item(m_spinCtrlPeriod, 0, wxALL),
                        }),
                    }),
                    Item(m_buttonOK, 0, wxALL),
                    Item(m_buttonCancel, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                }),
            }),
            // wxALIGN_CENTER dropped: wx 3.2 rejects it beside wxEXPAND.
            Item(m_spinUpWidget, 0, wxEXPAND | wxALL),
        });
    }
};

using DialogPtr = OwnedWindow<CalculatorLayout>;

// Checks two levels: the dialog's own sizer holds nothing but the panel, and the panel's sizer
// matches Panel(); ProblemLines turns the differences into readable failure text.
TEST(CalculatorLayout, SizerTree)
{
    DialogPtr dialog(new CalculatorLayout);
    auto problems = CompareOutline(dialog->GetSizer(), VBox(0, 0, {Item(dialog->m_panelCalculator, 1, wxEXPAND | wxALL)}),
                                   "dialog");
    EXPECT_TRUE(problems.empty()) << ProblemLines(problems);
    problems = CompareOutline(dialog->m_panelCalculator->GetSizer(), dialog->Panel(), "panel");
    EXPECT_TRUE(problems.empty()) << ProblemLines(problems);
}

// The graph and the panel must be parented as listed here, because PictureOfTheDialog measures
// their rectangles in the panel's coordinates.
TEST(CalculatorLayout, DialogAndPanel)
{
    DialogPtr dialog(new CalculatorLayout);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(dialog->m_panelCalculator->GetToolTipText(), "Spin up calculator");
    EXPECT_TRUE(dialog->m_panelCalculator->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_EQ(dialog->m_spinUpWidget->GetParent(), dialog->m_panelCalculator);
    EXPECT_EQ(dialog->m_panelCalculator->GetParent(), dialog.get());
}

// Pointers to members let one fixed table name the slider and label fields before any dialog
// exists; each row is applied to a fresh dialog with the .* operator.
struct SliderCase {
    const char* name;
    wxSlider* CalculatorLayout::*slider;
    wxStaticText* CalculatorLayout::*label;
    const char* text;
    int min, max, value;
    const char* tooltip;
};

TEST(CalculatorLayout, Sliders)
{
    // The expected texts are compared exactly, with their spelling, capitals and trailing spaces,
    // so they must match the generated strings character for character.
    const SliderCase cases[] = {
        {"start", &CalculatorLayout::m_sliderStart, &CalculatorLayout::m_staticTextStart, "starting response:", 0, 100,
         1, "The throttleresponse at the beginning of the Rampup"},
        {"run", &CalculatorLayout::m_sliderRun, &CalculatorLayout::m_staticTextRun, "running response:", 1, 200, 15,
         "the throttle response at the end of the rampup"},
        {"fade", &CalculatorLayout::m_sliderFade, &CalculatorLayout::m_staticTextFade,
         "fading speed from start. to run. ", 0, 250, 210, "the speed oft fading from starting to running"},
    };
    DialogPtr dialog(new CalculatorLayout);
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxSlider* slider = (*dialog).*c.slider;
        EXPECT_EQ(((*dialog).*c.label)->GetLabel(), c.text);
        // All three sliders share identifier 1000, so an identifier can't tell them apart;
        // OtherControls checks that no other control uses it.
        EXPECT_EQ(slider->GetId(), 1000);
        EXPECT_EQ(slider->GetMin(), c.min);
        EXPECT_EQ(slider->GetMax(), c.max);
        EXPECT_EQ(slider->GetValue(), c.value);
        EXPECT_TRUE(slider->HasFlag(wxSL_HORIZONTAL));
        EXPECT_TRUE(slider->HasFlag(wxSL_LABELS)) << "the slider shows its values";
        EXPECT_EQ(slider->GetMinSize().x, 250);
        // IsThisEnabled reads the slider's own flag, so a disabled parent wouldn't hide a slider
        // that was itself left enabled.
        EXPECT_TRUE(slider->IsThisEnabled());
        EXPECT_EQ(slider->GetToolTipText(), c.tooltip);
    }
}

// Unlike SliderCase this holds plain window pointers, so the table is built only after the dialog
// exists.
struct ControlCase {
    const char* name;
    wxWindow* window;
    wxString text;
    bool enabled;
    wxString tooltip;
};

TEST(CalculatorLayout, OtherControls)
{
    DialogPtr dialog(new CalculatorLayout);
    const ControlCase cases[] = {
        {"governor", dialog->m_checkBoxGovStatus, "Internal Gov. Mode on", false, ""},
        {"range label", dialog->m_staticTextRange, "StickRange:", false, ""},
        {"range", dialog->m_spinCtrlRange, "", false, ""},
        {"period label", dialog->m_staticTextPeriod, "Imp. Period:", false, ""},
        {"period", dialog->m_spinCtrlPeriod, "", false, ""},
        {"OK", dialog->m_buttonOK, "OK", true, ""},
        {"cancel", dialog->m_buttonCancel, "cancel", true, "closes the calculator, values are NOT taken automatically!"},
        {"graph", dialog->m_spinUpWidget, "", true,
         "resulting spinup curve for normal spinup and spinup from 10-20% bailout throttle"},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Labels are checked only for the check box, static texts and buttons; the spin controls
        // and the graph carry empty text in the table and their label is not compared.
        if (!dynamic_cast<wxSpinCtrl*>(c.window) && c.window != dialog->m_spinUpWidget) {
            EXPECT_EQ(c.window->GetLabel(), c.text);
        }
        // The governor box, both spin controls and their labels come out disabled: they only show
        // values and take no input.
        EXPECT_EQ(c.window->IsThisEnabled(), c.enabled);
        EXPECT_EQ(c.window->GetToolTipText(), c.tooltip);
        EXPECT_NE(c.window->GetId(), 1000) << "only the sliders share identifier 1000";
        // Neither button uses the standard identifiers, so what a press does comes from its
        // connected handler.
        EXPECT_NE(c.window->GetId(), wxID_OK);
        EXPECT_NE(c.window->GetId(), wxID_CANCEL);
    }
    EXPECT_TRUE(dialog->m_checkBoxGovStatus->GetValue());
    const struct {
        wxSpinCtrl* spin;
        int max;
    } spins[] = {{dialog->m_spinCtrlRange, 1600}, {dialog->m_spinCtrlPeriod, 65535}};
    // Both spin controls start at zero with a minimum of zero; only their maximum differs.
    for (const auto& s : spins) {
        EXPECT_EQ(s.spin->GetMin(), 0);
        EXPECT_EQ(s.spin->GetMax(), s.max);
        EXPECT_EQ(s.spin->GetValue(), 0);
        EXPECT_TRUE(s.spin->HasFlag(wxSP_ARROW_KEYS));
    }
    EXPECT_EQ(dialog->m_spinUpWidget->GetMinSize().y, 405);
}

// Records which generated handler an event reaches and lets the generated
// body run, which only skips.
class RecordingCalculator : public CalculatorLayout {
public:
    // Names of the handlers reached, in order; send clears it before each event.
    std::vector<std::string> calls;
    // Whether the event was left skipped after the generated handler ran.
    bool skipped = false;

protected:
// The event's skip flag is cleared first, so a true afterwards can only come from the generated
// body; the call names MyDialogSpinUpCalculator directly, so the handlers of
// DialogSpinUpCalculator are bypassed and no slider coupling runs.
#define RECORD_HANDLER(name, Event)                 \
    void name(Event& event) override                \
    {                                               \
        calls.push_back(#name);                     \
        event.Skip(false);                          \
        MyDialogSpinUpCalculator::name(event);      \
        skipped = event.GetSkipped();               \
    }
    RECORD_HANDLER(OnScroll, wxScrollEvent)
    RECORD_HANDLER(OnGovStatusChanged, wxCommandEvent)
    RECORD_HANDLER(OnRangeChanged, wxSpinEvent)
    RECORD_HANDLER(OnPeriodChanged, wxSpinEvent)
    RECORD_HANDLER(OnButtonOKClicked, wxCommandEvent)
    RECORD_HANDLER(OnButtonCancelClicked, wxCommandEvent)
#undef RECORD_HANDLER
};

// Each event type a generated connection covers must reach exactly one handler, named as expected,
// and be left skipped.
TEST(CalculatorLayout, GeneratedConnectionsReachTheirHandlers)
{
    OwnedWindow<RecordingCalculator> dialog(new RecordingCalculator);
    // Sets the source as the event object, clears the record, processes the event through the
    // source's own handler chain and returns a copy of the names reached.
    auto send = [&](wxWindow* source, wxEvent& event) {
        event.SetEventObject(source);
        dialog->calls.clear();
        source->GetEventHandler()->ProcessEvent(event);
        return dialog->calls;
    };
    using Calls = std::vector<std::string>;

    // All nine scroll types; each must reach OnScroll once from the run slider.
    const wxEventType scrolls[] = {wxEVT_SCROLL_TOP,      wxEVT_SCROLL_BOTTOM,    wxEVT_SCROLL_LINEUP,
                                   wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,    wxEVT_SCROLL_PAGEDOWN,
                                   wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED};
    for (wxEventType type : scrolls) {
        SCOPED_TRACE(type);
        wxScrollEvent event(type, dialog->m_sliderRun->GetId());
        EXPECT_EQ(send(dialog->m_sliderRun, event), Calls{"OnScroll"});
        EXPECT_TRUE(dialog->skipped);
        // The other two sliders report only through their command event.
        wxScrollEvent other(type, dialog->m_sliderStart->GetId());
        // The start slider shares identifier 1000 with the run slider yet reaches no handler, so
        // the test expects the scroll connection not to match on the identifier alone.
        EXPECT_EQ(send(dialog->m_sliderStart, other), Calls{});
    }

    const struct {
        const char* handler;
        wxWindow* source;
        wxEventType type;
        bool spin;
    } commands[] = {
        {"OnGovStatusChanged", dialog->m_checkBoxGovStatus, wxEVT_CHECKBOX, false},
        {"OnRangeChanged", dialog->m_spinCtrlRange, wxEVT_SPINCTRL, true},
        {"OnPeriodChanged", dialog->m_spinCtrlPeriod, wxEVT_SPINCTRL, true},
        {"OnButtonOKClicked", dialog->m_buttonOK, wxEVT_BUTTON, false},
        {"OnButtonCancelClicked", dialog->m_buttonCancel, wxEVT_BUTTON, false},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.handler);
        // The spin handlers take a wxSpinEvent, so the spin controls get that class of event; the
        // other sources get plain command events.
        if (c.spin) {
            wxSpinEvent event(c.type, c.source->GetId());
            EXPECT_EQ(send(c.source, event), Calls{c.handler});
        } else {
            wxCommandEvent event(c.type, c.source->GetId());
            EXPECT_EQ(send(c.source, event), Calls{c.handler});
        }
        EXPECT_TRUE(dialog->skipped) << "the generated body only skips";
    }
}

// Shows the dialog and pumps events for 300 ms so that layout and painting have happened before
// anything is measured or copied.
TEST(CalculatorLayout, PictureOfTheDialog)
{
    DialogPtr dialog(new CalculatorLayout);
    dialog->Show();
    PumpFor(std::chrono::milliseconds(300));
    // Everything the panel holds lies inside the dialog's client area.
    const wxRect client(dialog->m_panelCalculator->GetClientSize());
    for (wxWindow* w : {static_cast<wxWindow*>(dialog->m_sliderFade), static_cast<wxWindow*>(dialog->m_buttonCancel),
                        static_cast<wxWindow*>(dialog->m_spinUpWidget)}) {
        wxRect r = w->GetRect();
        // A control whose parent isn't the panel, such as a static box, is shifted by that
        // parent's position into panel coordinates; only one level of nesting is handled.
        if (w->GetParent() != dialog->m_panelCalculator)
            r.Offset(w->GetParent()->GetPosition());
        EXPECT_TRUE(client.Contains(r)) << w->GetClassInfo()->GetClassName();
    }

    const wxSize size = dialog->GetClientSize();
    wxBitmap picture(size.x, size.y);
    {
        // The memory DC is closed at the end of this block, which releases the bitmap before
        // SaveFile writes it.
        wxMemoryDC memory(picture);
        wxClientDC client(dialog.get());
        memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
    }
    // SCREENSHOT_DIR has to be defined when the test is built; a failed save names the path in the
    // failure message.
    const std::string path = std::string(SCREENSHOT_DIR) + "/tunedesk_spinup_calculator.png";
    EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

}  // namespace
