// Page "Log": fail counters and the table of logged values.
#include "code.h"

#include <wx/statbox.h>

// Builds the "Log" notebook page: a panel whose top-level two-by-two flex grid holds a "Fail
// counters" box and a "LogData" box side by side in its first row. The fail counters are stacked
// label/field pairs separated by horizontal lines, ending in a Clear button. LogData is a
// four-column Name/Value/Min/Max table followed by a read-only "Last Message" field. Every control
// is created with m_panelLog as parent and stored in a MainFrame member, so m_notebook must exist
// before this runs. The finished panel is appended to the notebook last, after layout, without
// being selected.
void MainFrame::BuildPageLog()
{
    m_panelLog = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxT("panel"));
    wxFlexGridSizer* sizerLog;
    // Two rows by two columns with no gaps; only two items are ever added, so both boxes land in
    // the first row and the second row stays empty.
    sizerLog = new wxFlexGridSizer(2, 2, 0, 0);
    sizerLog->SetFlexibleDirection(wxBOTH);
    // No growable rows or columns are declared, so the proportion of 1 passed when adding the
    // boxes does not stretch cells; only wxEXPAND makes a box fill its cell.
    sizerLog->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // Box "Fail counters"
    wxStaticBoxSizer* sizerFailCounters;
    // A vertical box sizer stacks every counter label, field, separator and the button top to
    // bottom in the order they are added.
    sizerFailCounters = new wxStaticBoxSizer(new wxStaticBox(m_panelLog, wxID_ANY, wxT("Fail counters"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    m_staticTextRxFails = new wxStaticText(m_panelLog, wxID_ANY, wxT("Rx-Fails"), wxDefaultPosition, wxDefaultSize, 0);
    // Wrap(-1) turns off wrapping so the label stays on one line.
    m_staticTextRxFails->Wrap(-1);
    sizerFailCounters->Add(m_staticTextRxFails, 0, wxALL, 5);

    // Counter fields start at "0" and, unlike the Last Message field, are created without
    // wxTE_READONLY.
    m_textCtrlRxFails = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerFailCounters->Add(m_textCtrlRxFails, 0, wxALL, 5);

    m_staticLineFail1 = new wxStaticLine(m_panelLog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    // wxEXPAND stretches the separator across the box width; without it a horizontal line would
    // only get its minimal default width.
    sizerFailCounters->Add(m_staticLineFail1, 0, wxEXPAND | wxALL, 5);

    m_staticTextOvertemps = new wxStaticText(m_panelLog, wxID_ANY, wxT("Overtemps"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextOvertemps->Wrap(-1);
    sizerFailCounters->Add(m_staticTextOvertemps, 0, wxALL, 5);

    m_textCtrlOvertemps = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerFailCounters->Add(m_textCtrlOvertemps, 0, wxALL, 5);

    m_staticLineFail2 = new wxStaticLine(m_panelLog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerFailCounters->Add(m_staticLineFail2, 0, wxEXPAND | wxALL, 5);

    m_staticTextOvercurrents = new wxStaticText(m_panelLog, wxID_ANY, wxT("Overcurrents"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextOvercurrents->Wrap(-1);
    sizerFailCounters->Add(m_staticTextOvercurrents, 0, wxALL, 5);

    m_textCtrlOvercurrents = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerFailCounters->Add(m_textCtrlOvercurrents, 0, wxALL, 5);

    m_staticLineFail3 = new wxStaticLine(m_panelLog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerFailCounters->Add(m_staticLineFail3, 0, wxEXPAND | wxALL, 5);

    m_staticTextResets = new wxStaticText(m_panelLog, wxID_ANY, wxT("Resets"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextResets->Wrap(-1);
    sizerFailCounters->Add(m_staticTextResets, 0, wxALL, 5);

    m_textCtrlResets = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerFailCounters->Add(m_textCtrlResets, 0, wxALL, 5);

    m_staticLineFail4 = new wxStaticLine(m_panelLog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerFailCounters->Add(m_staticLineFail4, 0, wxEXPAND | wxALL, 5);

    m_staticTextBatteryLows = new wxStaticText(m_panelLog, wxID_ANY, wxT("BatteryLows"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextBatteryLows->Wrap(-1);
    sizerFailCounters->Add(m_staticTextBatteryLows, 0, wxALL, 5);

    m_textCtrlBatteryLows = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerFailCounters->Add(m_textCtrlBatteryLows, 0, wxALL, 5);

    m_staticLineFail5 = new wxStaticLine(m_panelLog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerFailCounters->Add(m_staticLineFail5, 0, wxEXPAND | wxALL, 5);

    // No event handler is bound to this button in this method.
    m_buttonClear = new wxButton(m_panelLog, wxID_ANY, wxT("Clear"), wxDefaultPosition, wxDefaultSize, 0);
    sizerFailCounters->Add(m_buttonClear, 0, wxALL, 5);

    sizerLog->Add(sizerFailCounters, 1, wxEXPAND, 5);

    // Box "LogData": columns Name, Value, Min, Max
    wxStaticBoxSizer* sizerLogData;
    sizerLogData = new wxStaticBoxSizer(new wxStaticBox(m_panelLog, wxID_ANY, wxT("LogData"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerLogTable;
    // The flex grid fills row by row, four cells per row, so every logical row must add exactly
    // four items. Spacers or a hidden control fill any unused cell; here 38 items are added, which
    // makes 9 full rows plus a last row of 2.
    sizerLogTable = new wxFlexGridSizer(40, 4, 0, 0);
    sizerLogTable->SetFlexibleDirection(wxBOTH);
    sizerLogTable->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // The four header labels form row one and fix the column meaning (Name, Value, Min, Max) for
    // every later row.
    m_staticTextHeadName = new wxStaticText(m_panelLog, wxID_ANY, wxT("Name"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextHeadName->Wrap(-1);
    sizerLogTable->Add(m_staticTextHeadName, 0, wxALL, 5);

    m_staticTextHeadValue = new wxStaticText(m_panelLog, wxID_ANY, wxT("Value"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextHeadValue->Wrap(-1);
    sizerLogTable->Add(m_staticTextHeadValue, 0, wxALL, 5);

    m_staticTextHeadMin = new wxStaticText(m_panelLog, wxID_ANY, wxT("Min"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextHeadMin->Wrap(-1);
    sizerLogTable->Add(m_staticTextHeadMin, 0, wxALL, 5);

    m_staticTextHeadMax = new wxStaticText(m_panelLog, wxID_ANY, wxT("Max"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextHeadMax->Wrap(-1);
    sizerLogTable->Add(m_staticTextHeadMax, 0, wxALL, 5);

    m_staticTextLogBecVoltage = new wxStaticText(m_panelLog, wxID_ANY, wxT("BEC Voltage (V)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogBecVoltage->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogBecVoltage, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_textCtrlBecVoltageValue = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    // The hidden Value field still holds the second cell of its row, so this row's Min and Max
    // stay aligned under their headers, just as the spacers do in later rows.
    m_textCtrlBecVoltageValue->Hide();

    sizerLogTable->Add(m_textCtrlBecVoltageValue, 0, wxALL, 5);

    m_textCtrlBecVoltageMin = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlBecVoltageMin, 0, wxALIGN_BOTTOM | wxALL, 5);

    m_textCtrlBecVoltageMax = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlBecVoltageMax, 0, wxALL, 5);

    m_staticTextLogBatVoltage = new wxStaticText(m_panelLog, wxID_ANY, wxT("Bat. Voltage (V)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogBatVoltage->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogBatVoltage, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // This zero-size spacer takes the Value cell. Removing it would shift every later item one
    // cell left and break the column alignment of the whole table.
    sizerLogTable->Add(0, 0, 1, wxEXPAND, 5);

    m_textCtrlBatVoltageMin = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlBatVoltageMin, 0, wxALL, 5);

    m_textCtrlBatVoltageMax = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlBatVoltageMax, 0, wxALL, 5);

    m_staticTextLogSpinSpeed = new wxStaticText(m_panelLog, wxID_ANY, wxT("Spin-Speed"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogSpinSpeed->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogSpinSpeed, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxString m_choiceRpmSiChoices[] = { wxT("Hz/2-Pol"), wxT("RPM/2-Pol"), wxT("RPM/Shaft"), wxT("RPM/Transm.") };
    // The count comes from the array size divided by one element's size, which is 4 here, so
    // adding a unit string updates the count automatically.
    int m_choiceRpmSiNChoices = sizeof(m_choiceRpmSiChoices) / sizeof(wxString);
    m_choiceRpmSi = new wxChoice(m_panelLog, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choiceRpmSiNChoices, m_choiceRpmSiChoices, 0);
    // Index 0 selects "Hz/2-Pol" as the initial unit.
    m_choiceRpmSi->SetSelection(0);
    // The unit choice sits in the Value column of the Spin-Speed row, in place of a value field.
    sizerLogTable->Add(m_choiceRpmSi, 0, wxALL, 5);

    m_textCtrlSpinSpeedMin = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlSpinSpeedMin, 0, wxALL, 5);

    m_textCtrlSpinSpeedMax = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlSpinSpeedMax, 0, wxALL, 5);

    m_staticTextLogSetpoint = new wxStaticText(m_panelLog, wxID_ANY, wxT("Setpoint (%)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogSetpoint->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogSetpoint, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerLogTable->Add(0, 0, 1, wxEXPAND, 5);

    m_textCtrlSetpointMin = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlSetpointMin, 0, wxALL, 5);

    m_textCtrlSetpointMax = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlSetpointMax, 0, wxALL, 5);

    m_staticTextLogPwm = new wxStaticText(m_panelLog, wxID_ANY, wxT("PWM (%)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogPwm->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogPwm, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerLogTable->Add(0, 0, 1, wxEXPAND, 5);

    m_textCtrlPwmMin = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlPwmMin, 0, wxALL, 5);

    m_textCtrlPwmMax = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlPwmMax, 0, wxALL, 5);

    // FromUTF8 converts the non-ASCII degree sign explicitly, so the label does not depend on how
    // a wide literal would be encoded.
    m_staticTextLogTempAmp = new wxStaticText(m_panelLog, wxID_ANY, wxString::FromUTF8("Temp. AMP (°C)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogTempAmp->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogTempAmp, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerLogTable->Add(0, 0, 1, wxEXPAND, 5);

    m_textCtrlTempAmpMin = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlTempAmpMin, 0, wxALL, 5);

    m_textCtrlTempAmpMax = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlTempAmpMax, 0, wxALL, 5);

    m_staticTextLogCurPrim = new wxStaticText(m_panelLog, wxID_ANY, wxT("CurPrim(A)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogCurPrim->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogCurPrim, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerLogTable->Add(0, 0, 1, wxEXPAND, 5);

    m_textCtrlCurPrimMin = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlCurPrimMin, 0, wxALL, 5);

    m_textCtrlCurPrimMax = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlCurPrimMax, 0, wxALL, 5);

    m_staticTextLogMahConsumed = new wxStaticText(m_panelLog, wxID_ANY, wxT("mAh Consumed"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogMahConsumed->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogMahConsumed, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // In this row the Value cell shows the consumed amount, the Min cell is a spacer, and the
    // Reset button occupies the Max column.
    m_textCtrlMahConsumed = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlMahConsumed, 0, wxALL, 5);

    sizerLogTable->Add(0, 0, 1, wxEXPAND, 5);

    m_buttonReset = new wxButton(m_panelLog, wxID_ANY, wxT("Reset"), wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_buttonReset, 0, wxALL, 5);

    m_staticTextLogAccuRi = new wxStaticText(m_panelLog, wxID_ANY, wxString::FromUTF8("Max. Accu Ri mΩ"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLogAccuRi->Wrap(-1);
    sizerLogTable->Add(m_staticTextLogAccuRi, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The Accu Ri field starts empty rather than "0". Its row fills only the first two cells, so
    // nothing may be appended after it without considering the row layout.
    m_textCtrlAccuRi = new wxTextCtrl(m_panelLog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    sizerLogTable->Add(m_textCtrlAccuRi, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Proportion 1 in the vertical box lets the table take the remaining height above the Last
    // Message controls.
    sizerLogData->Add(sizerLogTable, 1, wxEXPAND, 5);

    // wxALIGN_CENTER_VERTICAL dropped: no effect in a vertical box.
    m_staticTextLastMessage = new wxStaticText(m_panelLog, wxID_ANY, wxT("Last Message"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextLastMessage->Wrap(-1);
    sizerLogData->Add(m_staticTextLastMessage, 0, wxALL, 5);

    // Read-only, so the user cannot edit the message; wxSize(-1, -1) is the same as the default
    // size.
    m_textCtrlLastMessage = new wxTextCtrl(m_panelLog, wxID_ANY, wxT("NO_ERROR_NO_WARNING"), wxDefaultPosition, wxSize(-1, -1), wxTE_READONLY);
    // wxEXPAND stretches the message field to the full width of the LogData box.
    sizerLogData->Add(m_textCtrlLastMessage, 0, wxEXPAND, 5);

    sizerLog->Add(sizerLogData, 1, wxEXPAND, 5);

    // SetSizer hands the whole sizer tree to the panel, which is why none of the sizers created
    // here are deleted.
    m_panelLog->SetSizer(sizerLog);
    m_panelLog->Layout();
    // Fit resizes the panel to the minimum size the sizer tree computes, so the notebook sees the
    // page's real size when it is added.
    sizerLog->Fit(m_panelLog);
    // Passing false appends the page without selecting it; its tab position depends on when this
    // method is called relative to the other pages being added.
    m_notebook->AddPage(m_panelLog, wxT("Log"), false);
}
