// Page "Special": speed control with its gains, RPM estimation, telemetry and
// stick values.
#include "code.h"

#include <wx/statbox.h>

// Builds the "Special" notebook page and stores each control it creates in MainFrame members;
// m_notebook must already exist, since the panel is its child and is added to it as the last step.
void MainFrame::BuildPageSpecial()
{
    // Every control below is a child of this panel, not of the static boxes that frame them.
    m_panelSpecial = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxT("panel"));
    wxFlexGridSizer* sizerSpecial;
    // Only three boxes are added, so with four columns they all sit side by side in the first row.
    sizerSpecial = new wxFlexGridSizer(3, 4, 0, 0);
    sizerSpecial->SetFlexibleDirection(wxBOTH);
    sizerSpecial->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // Box "Speed control"
    wxStaticBoxSizer* sizerSpeedControl;
    sizerSpeedControl = new wxStaticBoxSizer(new wxStaticBox(m_panelSpecial, wxID_ANY, wxT("Speed control"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    // Selection indices follow this order: 0 Off, 1 Gov.(Heli), 2 Gov. store(Heli).
    wxString m_radioBoxRpmChoices[] = { wxT("Off"), wxT("Gov.(Heli) "), wxT("Gov. store(Heli)") };
    // The count follows the array, here 3, so adding a label needs no other change.
    int m_radioBoxRpmNChoices = sizeof(m_radioBoxRpmChoices) / sizeof(wxString);
    // A major dimension of 1 with wxRA_SPECIFY_COLS stacks the three buttons in one column.
    m_radioBoxRpm = new wxRadioBox(m_panelSpecial, wxID_ANY, wxT("RPM-Control"), wxDefaultPosition, wxDefaultSize, m_radioBoxRpmNChoices, m_radioBoxRpmChoices, 1, wxRA_SPECIFY_COLS);
    // The page opens with index 1, "Gov.(Heli) ", chosen.
    m_radioBoxRpm->SetSelection(1);
    sizerSpeedControl->Add(m_radioBoxRpm, 0, wxEXPAND | wxALL, 5);

    m_checkBoxGovStoreTeachedIn = new wxCheckBox(m_panelSpecial, wxID_ANY, wxT("Gov. Store teached in"), wxDefaultPosition, wxDefaultSize, 0);
    // The box starts checked.
    m_checkBoxGovStoreTeachedIn->SetValue(true);
    sizerSpeedControl->Add(m_checkBoxGovStoreTeachedIn, 0, wxALL, 5);

    wxFlexGridSizer* sizerGovLevels;
    // Only two label and spin pairs are added, so two of the three rows are used.
    sizerGovLevels = new wxFlexGridSizer(3, 2, 0, 0);
    sizerGovLevels->SetFlexibleDirection(wxBOTH);
    sizerGovLevels->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextPValue = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("P-Value"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextPValue->Wrap(-1);
    // The label has no right border, so it sits close to the spin control beside it.
    sizerGovLevels->Add(m_staticTextPValue, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);

    // The allowed range is 1 to 10; the I-Value control below uses the same range.
    m_spinCtrlPValue = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 10, 0);
    sizerGovLevels->Add(m_spinCtrlPValue, 0, wxALL, 5);

    m_staticTextIValue = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("I-Value"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextIValue->Wrap(-1);
    sizerGovLevels->Add(m_staticTextIValue, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);

    m_spinCtrlIValue = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 10, 0);
    sizerGovLevels->Add(m_spinCtrlIValue, 0, wxALL, 5);

    // No border flag is given, so the border width of 5 has no effect.
    sizerSpeedControl->Add(sizerGovLevels, 0, 0, 5);

    // Kept as a member so code outside this method can reach the grid; six label and value pairs
    // fill six of its rows.
    m_sizerGovParams = new wxFlexGridSizer(12, 2, 0, 0);
    m_sizerGovParams->SetFlexibleDirection(wxBOTH);
    m_sizerGovParams->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextMotConst = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Motor const."), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMotConst->Wrap(-1);
    m_staticTextMotConst->SetToolTip(wxT("represents the kv of the motor"));

    m_sizerGovParams->Add(m_staticTextMotConst, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);

    m_textCtrlMotConst = new wxTextCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    // Created disabled, so the field cannot be typed into at first; the same holds for P-Gain,
    // I-Gain, Kpt1 and Gov. Speed.
    m_textCtrlMotConst->Enable(false);

    m_sizerGovParams->Add(m_textCtrlMotConst, 0, wxALL, 5);

    m_staticTextPGain = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("P-Gain"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextPGain->Wrap(-1);
    m_sizerGovParams->Add(m_staticTextPGain, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);

    m_textCtrlPGain = new wxTextCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlPGain->Enable(false);

    m_sizerGovParams->Add(m_textCtrlPGain, 0, wxALL, 5);

    m_staticTextIGain = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("I-Gain"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextIGain->Wrap(-1);
    m_sizerGovParams->Add(m_staticTextIGain, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);

    m_textCtrlIGain = new wxTextCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlIGain->Enable(false);

    m_sizerGovParams->Add(m_textCtrlIGain, 0, wxALL, 5);

    m_staticTextKpt1 = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Kpt1"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextKpt1->Wrap(-1);
    m_sizerGovParams->Add(m_staticTextKpt1, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_textCtrlKpt1 = new wxTextCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlKpt1->Enable(false);

    m_sizerGovParams->Add(m_textCtrlKpt1, 0, wxALL, 5);

    m_staticTextTpt1 = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("1/T pt1"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextTpt1->Wrap(-1);
    m_sizerGovParams->Add(m_staticTextTpt1, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT, 5);

    // The text and the value both say 78, so what is shown matches the number the control holds;
    // range 1 to 255.
    m_spinCtrlTpt1 = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxT("78"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 255, 78);
    m_sizerGovParams->Add(m_spinCtrlTpt1, 0, wxALL, 5);

    m_staticTextGovSpeed = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Gov. Speed(ms)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextGovSpeed->Wrap(-1);
    m_sizerGovParams->Add(m_staticTextGovSpeed, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);

    m_textCtrlGovSpeed = new wxTextCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlGovSpeed->Enable(false);

    m_sizerGovParams->Add(m_textCtrlGovSpeed, 0, wxALL, 5);

    sizerSpeedControl->Add(m_sizerGovParams, 1, wxEXPAND, 5);

    sizerSpecial->Add(sizerSpeedControl, 0, wxEXPAND, 5);

    // Box "RPM estimation and Telemetry"
    wxStaticBoxSizer* sizerRpmTelemetry;
    sizerRpmTelemetry = new wxStaticBoxSizer(new wxStaticBox(m_panelSpecial, wxID_ANY, wxT("RPM estimation and Telemetry"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerGearing;
    // Three label and spin pairs fill three rows, and the two separator lines fill the fourth, one
    // per column.
    sizerGearing = new wxFlexGridSizer(4, 2, 0, 0);
    sizerGearing->SetFlexibleDirection(wxBOTH);
    sizerGearing->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextMotorPinion = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Motor pin. tooth"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMotorPinion->Wrap(-1);
    sizerGearing->Add(m_staticTextMotorPinion, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Range 1 to 255, starting at 1.
    m_spinCtrlMotorPinion = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 255, 1);
    m_spinCtrlMotorPinion->SetToolTip(wxString::FromUTF8("Ritzel Zähnezahl (1 wenn kein Getriebe)"));

    sizerGearing->Add(m_spinCtrlMotorPinion, 0, wxALL, 5);

    m_staticTextMagnets = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Magnets (poles)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMagnets->Wrap(-1);
    sizerGearing->Add(m_staticTextMagnets, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Unlike the two tooth counts this one accepts 0; range 0 to 40, starting at 2.
    m_spinCtrlMagnets = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 40, 2);
    m_spinCtrlMagnets->SetToolTip(wxT("Motor Polpaarzahlx2"));

    sizerGearing->Add(m_spinCtrlMagnets, 0, wxALL, 5);

    m_staticTextMainGear = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Main pin. tooth"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMainGear->Wrap(-1);
    sizerGearing->Add(m_staticTextMainGear, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Range 1 to 1800, starting at 1.
    m_spinCtrlMainGear = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 1800, 1);
    m_spinCtrlMainGear->SetToolTip(wxString::FromUTF8("Hauptzahnrad, Anzahl Zähne (1 wenn kein Getriebe)"));

    sizerGearing->Add(m_spinCtrlMainGear, 0, wxALL, 5);

    // Two lines are needed so both columns of the last row get a separator.
    m_staticLineRpm1 = new wxStaticLine(m_panelSpecial, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerGearing->Add(m_staticLineRpm1, 0, wxEXPAND | wxALL, 5);

    m_staticLineRpm2 = new wxStaticLine(m_panelSpecial, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerGearing->Add(m_staticLineRpm2, 0, wxEXPAND | wxALL, 5);

    sizerRpmTelemetry->Add(sizerGearing, 0, 0, 5);

    wxFlexGridSizer* sizerThrottle;
    // Only one pair is added, so one of the two rows is used.
    sizerThrottle = new wxFlexGridSizer(2, 2, 0, 0);
    sizerThrottle->SetFlexibleDirection(wxBOTH);
    sizerThrottle->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextThrottle = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Throttle (%)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextThrottle->Wrap(-1);
    sizerThrottle->Add(m_staticTextThrottle, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Range 0 to 100 percent, starting at 83.
    m_spinCtrlThrottle = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 83);
    m_spinCtrlThrottle->SetToolTip(wxString::FromUTF8("Regleröffnung für zu berechnene Drehzahl"));

    sizerThrottle->Add(m_spinCtrlThrottle, 0, wxALL, 5);

    sizerRpmTelemetry->Add(sizerThrottle, 0, 0, 5);

    wxFlexGridSizer* sizerRpm;
    // One row of three cells puts the result field, its "RPM" label and the button on one line.
    sizerRpm = new wxFlexGridSizer(1, 3, 0, 0);
    sizerRpm->SetFlexibleDirection(wxBOTH);
    sizerRpm->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // This field is enabled, unlike the governor value fields above.
    m_textCtrlRpm = new wxTextCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlRpm->SetToolTip(wxString::FromUTF8("For calculating RPM \"Gov. store\" must be set and teached in at 100% throttle! Otherwise the values are not correct!\nRotordrehzahl bei obenstehender Regleröffnung im aktuellen Gov. Store"));

    sizerRpm->Add(m_textCtrlRpm, 0, wxALIGN_CENTER_VERTICAL, 5);

    m_staticTextRpm = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("RPM"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextRpm->Wrap(-1);
    sizerRpm->Add(m_staticTextRpm, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    m_buttonRpmCalc = new wxButton(m_panelSpecial, wxID_ANY, wxT("Calculate"), wxDefaultPosition, wxDefaultSize, 0);
    // The Calculate button starts disabled.
    m_buttonRpmCalc->Enable(false);

    sizerRpm->Add(m_buttonRpmCalc, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    sizerRpmTelemetry->Add(sizerRpm, 0, 0, 5);

    wxStaticBoxSizer* sizerTelemetry;
    // This box is nested inside the RPM and telemetry box, yet its static box is still a child of
    // the panel.
    sizerTelemetry = new wxStaticBoxSizer(new wxStaticBox(m_panelSpecial, wxID_ANY, wxT("Telemetry"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    // Six choices; selection indices run from 0 (Velkor) to 5 (FW-Specific).
    wxString m_choiceTeleTypeChoices[] = { wxT("Velkor"), wxT("Mikado"), wxT("HoTTv4"), wxT("JetiExBUS"), wxT("MSBv2"), wxT("FW-Specific") };
    int m_choiceTeleTypeNChoices = sizeof(m_choiceTeleTypeChoices) / sizeof(wxString);
    m_choiceTeleType = new wxChoice(m_panelSpecial, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choiceTeleTypeNChoices, m_choiceTeleTypeChoices, 0);
    // Starts at index 0.
    m_choiceTeleType->SetSelection(0);
    sizerTelemetry->Add(m_choiceTeleType, 0, wxALL, 5);

    m_staticLineTelemetry1 = new wxStaticLine(m_panelSpecial, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerTelemetry->Add(m_staticLineTelemetry1, 0, wxEXPAND | wxALL, 5);

    m_staticTextAlarmMah = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Alarm mAh"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextAlarmMah->Wrap(-1);
    sizerTelemetry->Add(m_staticTextAlarmMah, 0, wxALL, 5);

    // Range 0 to 65535, starting at 2500.
    m_spinCtrlAlarmMah = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 65535, 2500);
    m_spinCtrlAlarmMah->SetToolTip(wxString::FromUTF8("Value for alarm (HoTT/jeti)\nWert für Alarm (HoTT/jeti)"));

    sizerTelemetry->Add(m_spinCtrlAlarmMah, 0, wxALL, 5);

    m_staticLineTelemetry2 = new wxStaticLine(m_panelSpecial, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerTelemetry->Add(m_staticLineTelemetry2, 0, wxEXPAND | wxALL, 5);

    sizerRpmTelemetry->Add(sizerTelemetry, 0, 0, 5);

    sizerSpecial->Add(sizerRpmTelemetry, 1, wxEXPAND, 5);

    // Box "Stick values"
    m_sizerStickValues = new wxStaticBoxSizer(new wxStaticBox(m_panelSpecial, wxID_ANY, wxT("Stick values"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerStick;
    // A single column stacks label and control pairs vertically, three pairs in six rows.
    sizerStick = new wxFlexGridSizer(6, 1, 0, 0);
    sizerStick->SetFlexibleDirection(wxBOTH);
    sizerStick->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    // A width of 100 sets the column's minimum; -1 leaves the height free.
    sizerStick->SetMinSize(wxSize(100, -1));

    m_staticTextStZero = new wxStaticText(m_panelSpecial, wxID_ANY, wxString::FromUTF8("Stick Zero(µs)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextStZero->Wrap(-1);
    sizerStick->Add(m_staticTextStZero, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Range 600 to 1900 microseconds, starting at 1000; the initial text matches the value.
    m_spinCtrlStZero = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxT("1000"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 600, 1900, 1000);
    m_spinCtrlStZero->SetToolTip(wxString::FromUTF8("Knüppelneutralstellung"));

    sizerStick->Add(m_spinCtrlStZero, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);

    m_staticTextStRange = new wxStaticText(m_panelSpecial, wxID_ANY, wxString::FromUTF8("Stick Range(µs)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextStRange->Wrap(-1);
    sizerStick->Add(m_staticTextStRange, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Range 300 to 1500 microseconds, starting at 1000.
    m_spinCtrlStRange = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxT("1000"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 300, 1500, 1000);
    // Unlike its neighbours this sets help text, which appears through context help rather than as
    // a hover tooltip.
    m_spinCtrlStRange->SetHelpText(wxT("Wirksamer Gasbereich ab Neutralstellung"));

    sizerStick->Add(m_spinCtrlStRange, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);

    m_staticTextPpmPeriod = new wxStaticText(m_panelSpecial, wxID_ANY, wxT("Ppm-Period(us)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextPpmPeriod->Wrap(-1);
    sizerStick->Add(m_staticTextPpmPeriod, 0, wxALL, 5);

    // Range 3000 to 100000 microseconds, starting at 18000.
    m_spinCtrlPpmPeriod = new wxSpinCtrl(m_panelSpecial, wxID_ANY, wxT("18000"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 3000, 100000, 18000);
    m_spinCtrlPpmPeriod->SetToolTip(wxT("Impuls-Wiederholrate (Gemessen oder Manuell eingestellt) Hat bei abgeschalteter Drehzahlregelung Einfluss auf die Geschwindigkeit der Gasannahme!"));

    sizerStick->Add(m_spinCtrlPpmPeriod, 0, wxALL, 5);

    m_sizerStickValues->Add(sizerStick, 0, wxEXPAND, 5);

    m_staticLineStick1 = new wxStaticLine(m_panelSpecial, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    m_sizerStickValues->Add(m_staticLineStick1, 0, wxEXPAND | wxALL, 5);

    m_staticLineStick2 = new wxStaticLine(m_panelSpecial, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    m_sizerStickValues->Add(m_staticLineStick2, 0, wxEXPAND | wxALL, 5);

    // The newline in the label puts the note on a second line; the box starts disabled.
    m_checkBoxReverse = new wxCheckBox(m_panelSpecial, wxID_ANY, wxT("Enable Reverse\n(TIDRO only)"), wxDefaultPosition, wxDefaultSize, 0);
    m_checkBoxReverse->Enable(false);

    m_sizerStickValues->Add(m_checkBoxReverse, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);

    // The left border of 5 separates this box from the middle one.
    sizerSpecial->Add(m_sizerStickValues, 0, wxEXPAND | wxLEFT, 5);

    // The panel takes ownership of the sizer and of every sizer nested in it.
    m_panelSpecial->SetSizer(sizerSpecial);
    m_panelSpecial->Layout();
    // Fit sizes the panel to the grid's minimum size.
    sizerSpecial->Fit(m_panelSpecial);
    // Passing false adds the page without selecting it.
    m_notebook->AddPage(m_panelSpecial, wxT("Special"), false);
}
