// Test views of the generated main window: the expected state of every
// control, every event connection, and a subclass that records which handler
// each event reaches.
#pragma once

#include "tunedesk_probe.h"

#include <string>
#include <vector>

// What one control must look like right after construction. Only the fields
// that were set are checked.
struct ControlExpectation {
    ControlExpectation(const char* name, wxWindow* window, wxClassInfo* kind)
        : name(name), window(window), kind(kind) {}

    // Label, box label, text control value or spin control text.
    ControlExpectation& Label(const wxString& text) { label = text; hasLabel = true; return *this; }
    ControlExpectation& Choices(std::vector<wxString> items, int selected)
    {
        choices = std::move(items);
        selection = selected;
        hasChoices = true;
        return *this;
    }
    ControlExpectation& Range(int min, int max, int value)
    {
        rangeMin = min;
        rangeMax = max;
        rangeValue = value;
        hasRange = true;
        return *this;
    }
    ControlExpectation& Disabled() { enabled = false; return *this; }
    ControlExpectation& Hidden() { shown = false; return *this; }
    ControlExpectation& Ticked(bool on) { ticked = on ? 1 : 0; return *this; }
    ControlExpectation& Tip(const wxString& text) { tooltip = text; return *this; }
    ControlExpectation& Help(const wxString& text) { help = text; return *this; }
    ControlExpectation& MinSize(int width, int height) { minSize = wxSize(width, height); return *this; }
    ControlExpectation& MaxSize(int width, int height) { maxSize = wxSize(width, height); return *this; }
    ControlExpectation& WidthAtLeast(int width) { minWidth = width; return *this; }
    // Minimum and maximum width alike, the given one or the text's own if wider.
    ControlExpectation& FixedWidthAtLeast(int width) { fixedWidth = width; return *this; }
    ControlExpectation& MultiLine() { multiLine = true; return *this; }
    ControlExpectation& ReadOnly() { readOnly = true; return *this; }

    const char* name;
    wxWindow* window;
    wxClassInfo* kind;
    bool hasLabel = false;
    wxString label;
    bool hasChoices = false;
    std::vector<wxString> choices;
    int selection = wxNOT_FOUND;
    bool hasRange = false;
    int rangeMin = 0, rangeMax = 0, rangeValue = 0;
    bool enabled = true;
    bool shown = true;
    int ticked = -1;  // -1: not a two-state control
    wxString tooltip;
    wxString help;
    wxSize minSize = wxDefaultSize;
    wxSize maxSize = wxDefaultSize;
    int minWidth = 0;  // the control is at least this wide
    int fixedWidth = 0;  // the control is exactly this wide, or as wide as its text
    bool multiLine = false;
    bool readOnly = false;
};

// One event connection: the source (a control, or the frame for a menu
// command), the event type and the handler it must reach.
struct Connection {
    enum class Kind { Command, Spin, Scroll };
    wxWindow* source;
    int id;  // menu item identifier, or the control's own
    wxEventType type;
    Kind kind;
    std::string handler;
};

// A sizer member and a window that must be among its items (at any depth).
struct SizerHolds {
    const char* name;
    wxSizer* sizer;
    wxWindow* window;
};

// The generated frame without any handler of its own: reads its members.
class FrameMembers : public MainFrameMembers<MainFrame> {
public:
    FrameMembers() : MainFrameMembers(nullptr) {}

    std::vector<ControlExpectation> Controls();
    std::vector<Connection> Connections();
    std::vector<SizerHolds> Sizers();
};

// Records every handler call and lets the generated body run after it.
class RecordingFrame : public FrameMembers {
public:
    struct Call {
        std::string handler;
        wxEventType type;
        wxObject* source;
        bool skippedByBase;
    };
    std::vector<Call> calls;

protected:
    void Begin(const char* name, wxEvent& event)
    {
        calls.push_back({name, event.GetEventType(), event.GetEventObject(), false});
    }
    void End(wxEvent& event) { calls.back().skippedByBase = event.GetSkipped(); }

#define RECORD_HANDLER(name, Event) \
    void name(Event& event) override { Begin(#name, event); MainFrame::name(event); End(event); }
    RECORD_HANDLER(OnMenuLoadClicked, wxCommandEvent)
    RECORD_HANDLER(OnMenuSaveClicked, wxCommandEvent)
    RECORD_HANDLER(OnMenuExitClicked, wxCommandEvent)
    RECORD_HANDLER(OnMenuConnection, wxCommandEvent)
    RECORD_HANDLER(OnMenuAbout, wxCommandEvent)
    RECORD_HANDLER(OnRadioModeChanged, wxCommandEvent)
    RECORD_HANDLER(onBecSlider, wxScrollEvent)
    RECORD_HANDLER(OnRadioBoxPowerCutClicked, wxCommandEvent)
    RECORD_HANDLER(OnCheckBoxFixedVoltageClicked, wxCommandEvent)
    RECORD_HANDLER(OnTextCtrlFixedVoltage, wxCommandEvent)
    RECORD_HANDLER(OnRadioButtonAccuNixxClicked, wxCommandEvent)
    RECORD_HANDLER(OnRadioButtonLiPoClicked, wxCommandEvent)
    RECORD_HANDLER(OnRadioButtonLiFeClicked, wxCommandEvent)
    RECORD_HANDLER(OnRadioButtonAccuCustomClicked, wxCommandEvent)
    RECORD_HANDLER(OnChoiceTimingSelected, wxCommandEvent)
    RECORD_HANDLER(OnCheckBoxAutotimingClicked, wxCommandEvent)
    RECORD_HANDLER(OnSpinCtrlPwmFreqUpdated, wxSpinEvent)
    RECORD_HANDLER(OnCheckBoxFreewheelClicked, wxCommandEvent)
    RECORD_HANDLER(OnSpinCtrlMinStartPwmUpdated, wxSpinEvent)
    RECORD_HANDLER(OnSpinCtrlMaxStartPwmUpdated, wxSpinEvent)
    RECORD_HANDLER(OnChoiceThrRespSelected, wxCommandEvent)
    RECORD_HANDLER(OnSpinCtrlThrRespStartUpdated, wxSpinEvent)
    RECORD_HANDLER(OnSpinCtrlThrottleRespRunUpdated, wxSpinEvent)
    RECORD_HANDLER(OnSpinCtrlThrottleRespExpoUpdated, wxSpinEvent)
    RECORD_HANDLER(OnShowSpinUpClicked, wxCommandEvent)
    RECORD_HANDLER(OnRadioBoxBrakeClicked, wxCommandEvent)
    RECORD_HANDLER(OnRadioBoxRpmClicked, wxCommandEvent)
    RECORD_HANDLER(onGovStoreTeachedInClicked, wxCommandEvent)
    RECORD_HANDLER(OnTextCtrlMotConstUpdated, wxCommandEvent)
    RECORD_HANDLER(OnButtonRpmCalcClicked, wxCommandEvent)
    RECORD_HANDLER(onChoiceTeleType, wxCommandEvent)
    RECORD_HANDLER(OnSpinCtrlStZeroUpdated, wxSpinEvent)
    RECORD_HANDLER(OnSpinCtrlRangeUpdated, wxSpinEvent)
    RECORD_HANDLER(OnCheckBoxRevClicked, wxCommandEvent)
    RECORD_HANDLER(OnTorqueTypeChoice, wxCommandEvent)
    RECORD_HANDLER(OnSpinCtrlIGainUpdated, wxSpinEvent)
    RECORD_HANDLER(OnSpinCtrlIGainFractUpdated, wxSpinEvent)
    RECORD_HANDLER(OnSpinCtrlIOffsetUpdated, wxSpinEvent)
    RECORD_HANDLER(OnSpinCtrlIOffsetFractUpdated, wxSpinEvent)
    RECORD_HANDLER(OnCheckBoxLockSetupClicked, wxCommandEvent)
    RECORD_HANDLER(OnCheckBoxBeepShortClicked, wxCommandEvent)
    RECORD_HANDLER(OnSigInTypeChoice, wxCommandEvent)
    RECORD_HANDLER(OnButtonClearClicked, wxCommandEvent)
    RECORD_HANDLER(onChoiceRpmSi, wxCommandEvent)
    RECORD_HANDLER(onButtonResetClicked, wxCommandEvent)
    RECORD_HANDLER(OnButtonReadClicked, wxCommandEvent)
    RECORD_HANDLER(OnButtonConnectClicked, wxCommandEvent)
    RECORD_HANDLER(OnButtonWriteClicked, wxCommandEvent)
    RECORD_HANDLER(OnCheckBoxUserViewClicked, wxCommandEvent)
#undef RECORD_HANDLER
};

// Sends `connection`'s event from its source the way the toolkit would;
// returns whether some handler processed it without skipping.
bool SendConnectionEvent(const Connection& connection);

// The size the control's content asks for, whatever maximum size it was given
// (the toolkit clamps its best size to the maximum).
wxSize NaturalSize(wxWindow* window);

// Records the toolkit's assertion failures while in scope (sizer flag
// conflicts, out-of-range selections...).
class AssertRecorder {
public:
    AssertRecorder();
    ~AssertRecorder();
    const std::vector<std::string>& Failures() const;
};
