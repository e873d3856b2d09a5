// Page "General": mode, BEC, battery protection and type, motor drive,
// controller info, start power, throttle response, logo and brake.
#include "code.h"

#include <wx/statbox.h>

#include <vector>

namespace {

// The windows of a sizer and of the sizers in it (a box's static box first),
// in the sizers' order.
void CollectWindows(wxSizer* sizer, std::vector<wxWindow*>& windows)
{
    // Static boxes and the controls inside them are all children of the same panel, so the box is
    // a window in the tab order too. It is pushed before its contents so it moves along with them.
    // For the "Basic" box the result is: box, mode radio box, BEC label, slider, BEC text field,
    // "Volt" label. dynamic_cast needs RTTI.
    if (wxStaticBoxSizer* box = dynamic_cast<wxStaticBoxSizer*>(sizer))
        windows.push_back(box->GetStaticBox());
    // Spacers are neither windows nor sizers, so they are skipped. Nested sizers are walked depth
    // first, which keeps the order in which items were added.
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsWindow())
            windows.push_back(item->GetWindow());
        else if (item->IsSizer())
            CollectWindows(item->GetSizer(), windows);
    }
}

// Tab visits the cells of a grid of boxes column by column, each column from
// top to bottom, as the boxes are read; the windows are created row by row.
// GTK moves the focus in the order of the parent's children, which this
// rearranges.
void OrderTabsByColumns(wxFlexGridSizer* grid)
{
    // For sizerBoxes (8 rows, 4 columns, 8 items) this yields 4, so the grid is read as 2 rows of
    // 4 cells. If it were 0, the outer loop would not run and no order would change.
    const size_t columns = static_cast<size_t>(grid->GetEffectiveColsCount());
    const size_t cells = grid->GetItemCount();
    std::vector<wxWindow*> order;
    for (size_t column = 0; column < columns; ++column) {
        // Stepping by the column count walks down a column. With 4 columns and 8 cells: column 0
        // visits indices 0 and 4 (Basic, Info), column 1 visits 1 and 5 (Accu protect, Power),
        // column 2 visits 2 and 6 (Accu type, logo), and column 3 visits 3 and 7 (Motor drive,
        // Brake tuning).
        for (size_t index = column; index < cells; index += columns) {
            wxSizerItem* cell = grid->GetItem(index);
            // A cell holding a sizer adds all windows under it; a cell holding a window adds just
            // that window; spacer cells add nothing.
            if (cell->IsSizer())
                CollectWindows(cell->GetSizer(), order);
            else if (cell->IsWindow())
                order.push_back(cell->GetWindow());
        }
    }
    // Each window is placed right after the one before it, so the chain ends up in order. order[0]
    // stays where it was. MoveAfterInTabOrder works on siblings, and every window collected here
    // has the page panel as parent. An empty list or a single window leaves the order unchanged.
    for (size_t i = 1; i < order.size(); ++i)
        order[i]->MoveAfterInTabOrder(order[i - 1]);
}

}  // namespace

// BuildPageGeneral fills the "General" notebook page. A 1x1 outer grid holds a grid of eight
// boxes, filled row by row in this order: Basic, Accu protect, Accu type, Motor drive, then Info,
// Power, logo, Brake tuning. Once every box is in place, it sets the tab order to column by
// column, installs the sizer, fits the panel and appends it to m_notebook as the selected page.
// m_notebook must exist first; all controls are children of m_panelGeneral.
void MainFrame::BuildPageGeneral()
{
    m_panelGeneral = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxT("panel"));
    wxFlexGridSizer* sizerGeneral;
    // The outer 1x1 grid holds only sizerBoxes.
    sizerGeneral = new wxFlexGridSizer(1, 1, 0, 0);
    sizerGeneral->SetFlexibleDirection(wxBOTH);
    sizerGeneral->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerBoxes;
    // Only 4 columns matter here. The eight boxes take two rows, and OrderTabsByColumns relies on
    // this column count to group them.
    sizerBoxes = new wxFlexGridSizer(8, 4, 0, 0);
    sizerBoxes->SetFlexibleDirection(wxBOTH);
    sizerBoxes->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // Box "Basic"
    wxStaticBoxSizer* sizerBasic;
    sizerBasic = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Basic"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxString m_radioBoxModeSettingChoices[] = { wxT("(Heli)Ext.-Gov."), wxT("(Heli)Gov."), wxT("(Heli)Gov. Store"), wxT("(Plane)Glider"), wxT("(Plane)Motor"), wxT("(Plane)F3A"), wxT("Free (Attention!)") };
    int m_radioBoxModeSettingNChoices = sizeof(m_radioBoxModeSettingChoices) / sizeof(wxString);
    // majorDim 1 with wxRA_SPECIFY_COLS puts all seven modes in one column.
    m_radioBoxModeSetting = new wxRadioBox(m_panelGeneral, wxID_ANY, wxT("Mode Setting"), wxDefaultPosition, wxDefaultSize, m_radioBoxModeSettingNChoices, m_radioBoxModeSettingChoices, 1, wxRA_SPECIFY_COLS);
    // Index 0 selects "(Heli)Ext.-Gov.".
    m_radioBoxModeSetting->SetSelection(0);
    m_radioBoxModeSetting->SetToolTip(wxT("Ext. Gov.: (e.g. V-Stabi or other FBL systems with governor)\nGov.: Normal governor mode\nGov. Store: (the gov-Store mode from the pioneer of Gov. Store (needs teached in once\nGlider: Plane with folding prop(normal brake is on)\nMotor: Normal Motor-Mode without any brake\nF3A: Special acrobatic plane mode with specalized brake"));

    sizerBasic->Add(m_radioBoxModeSetting, 0, wxALL, 5);

    wxBoxSizer* sizerBec;
    sizerBec = new wxBoxSizer(wxVERTICAL);

    m_staticTextBecVoltage = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("BEC Voltage"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextBecVoltage->Wrap(-1);
    sizerBec->Add(m_staticTextBecVoltage, 0, wxALL, 5);

    // The slider runs from 48 to 84, starts at 50 and is 100 pixels wide. It is not linked here to
    // the "?,?" text field below it.
    m_sliderBecVoltage = new wxSlider(m_panelGeneral, wxID_ANY, 50, 48, 84, wxDefaultPosition, wxSize(100, -1), wxSL_HORIZONTAL);
    sizerBec->Add(m_sliderBecVoltage, 0, wxALL, 5);

    wxBoxSizer* sizerBecText;
    sizerBecText = new wxBoxSizer(wxHORIZONTAL);

    // The field starts with the placeholder "?,?" until a value is written into it.
    m_textCtrlBecVoltage = new wxTextCtrl(m_panelGeneral, wxID_ANY, wxT("?,?"), wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlBecVoltage->SetToolTip(wxString::FromUTF8("BEC-Voltage, if available on this ESC, BEC Spannung falls verfügbar"));

    sizerBecText->Add(m_textCtrlBecVoltage, 0, wxALL, 5);

    m_staticTextBecVolt = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Volt"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextBecVolt->Wrap(-1);
    sizerBecText->Add(m_staticTextBecVolt, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Proportion 1 lets the text row take any spare height in the vertical BEC block.
    sizerBec->Add(sizerBecText, 1, 0, 5);

    // The BEC block fills the rest of the Basic box below the mode radio box.
    sizerBasic->Add(sizerBec, 1, wxEXPAND, 5);

    sizerBoxes->Add(sizerBasic, 1, wxEXPAND, 5);

    // Box "Accu protect"
    wxStaticBoxSizer* sizerAccuProtect;
    sizerAccuProtect = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Accu protect"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxString m_radioBoxPowerCutChoices[] = { wxT("Off"), wxT("Slow down"), wxT("Cut off") };
    int m_radioBoxPowerCutNChoices = sizeof(m_radioBoxPowerCutChoices) / sizeof(wxString);
    // The three cutoff types are stacked in one column; selection 0 is "Off".
    m_radioBoxPowerCut = new wxRadioBox(m_panelGeneral, wxID_ANY, wxT("Cutoff type"), wxDefaultPosition, wxDefaultSize, m_radioBoxPowerCutNChoices, m_radioBoxPowerCutChoices, 1, wxRA_SPECIFY_COLS);
    m_radioBoxPowerCut->SetSelection(0);
    m_radioBoxPowerCut->SetToolTip(wxT("power reduction type when battery is indicated low"));

    sizerAccuProtect->Add(m_radioBoxPowerCut, 0, wxEXPAND | wxALL, 5);

    wxFlexGridSizer* sizerThresholdOuter;
    // This 1x3 grid holds just the threshold box, in its first cell.
    sizerThresholdOuter = new wxFlexGridSizer(1, 3, 0, 0);
    sizerThresholdOuter->SetFlexibleDirection(wxBOTH);
    sizerThresholdOuter->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxStaticBoxSizer* sizerThreshold;
    sizerThreshold = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Threshold voltage"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerPerCell;
    sizerPerCell = new wxFlexGridSizer(1, 2, 0, 0);
    sizerPerCell->SetFlexibleDirection(wxBOTH);
    sizerPerCell->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextPerCell = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Per cell:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextPerCell->Wrap(-1);
    m_staticTextPerCell->SetToolTip(wxT("The voltage per cell to slow down or cut off, only if one of the Li-Type is selected"));

    sizerPerCell->Add(m_staticTextPerCell, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxString m_choicePerCellChoices[] = { wxT("2.9V/2.2V"), wxT("3.0V/2.3V"), wxT("3.1V/2.4V"), wxT("3.2V/2.5V"), wxT("3.3V/2.6V"), wxT("3.4V/2.7V") };
    int m_choicePerCellNChoices = sizeof(m_choicePerCellChoices) / sizeof(wxString);
    m_choicePerCell = new wxChoice(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choicePerCellNChoices, m_choicePerCellChoices, 0);
    // Index 3 selects the fourth entry, "3.2V/2.5V".
    m_choicePerCell->SetSelection(3);
    m_choicePerCell->SetToolTip(wxT("The voltage per cell to slow down or cut off, only if one of the Li-Types is selected"));
    // The help text is used by context help and does not change what the tooltip shows.
    m_choicePerCell->SetHelpText(wxT("The voltage per cell to slow down or cut off, only if one of the Li-Type is selected"));

    sizerPerCell->Add(m_choicePerCell, 0, wxALL, 5);

    sizerThreshold->Add(sizerPerCell, 1, wxEXPAND, 5);

    wxFlexGridSizer* sizerFixedVoltage;
    // Three cells in one row: check box, text field, unit.
    sizerFixedVoltage = new wxFlexGridSizer(1, 3, 0, 0);
    sizerFixedVoltage->SetFlexibleDirection(wxBOTH);
    sizerFixedVoltage->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_checkBoxFixedVoltage = new wxCheckBox(m_panelGeneral, wxID_ANY, wxT("Fixed:"), wxDefaultPosition, wxDefaultSize, 0);
    m_checkBoxFixedVoltage->SetToolTip(wxString::FromUTF8("Fixed voltage for power cut\nmaybe used for HV LiPo\nManuell eingestellte Abregelspannung z.B. für HV-Lipos"));

    sizerFixedVoltage->Add(m_checkBoxFixedVoltage, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The voltage field starts empty; nothing here ties it to the check box.
    m_textCtrlFixedVoltage = new wxTextCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlFixedVoltage->SetToolTip(wxT("Fixed voltage for power cut\nmaybe used for HV LiPo"));

    sizerFixedVoltage->Add(m_textCtrlFixedVoltage, 0, wxALL, 5);

    m_staticTextFixedVoltageUnit = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("V"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextFixedVoltageUnit->Wrap(-1);
    // No left border, so the "V" sits close to the field, which already has a border on all sides.
    sizerFixedVoltage->Add(m_staticTextFixedVoltageUnit, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    sizerThreshold->Add(sizerFixedVoltage, 1, wxEXPAND, 5);

    sizerThresholdOuter->Add(sizerThreshold, 1, wxEXPAND, 5);

    sizerAccuProtect->Add(sizerThresholdOuter, 1, wxEXPAND, 5);

    sizerBoxes->Add(sizerAccuProtect, 0, wxEXPAND, 5);

    // Box "Accu type": the four battery buttons form one group although the
    // empty box and the cell count are created between them.
    wxStaticBoxSizer* sizerAccuType;
    sizerAccuType = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Accu type"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxBoxSizer* sizerAccuButtons;
    sizerAccuButtons = new wxBoxSizer(wxVERTICAL);

    // wxRB_GROUP starts the group. LiPo, LiFe and Custom are created without it and so join this
    // group.
    m_radioBtnAccuNixx = new wxRadioButton(m_panelGeneral, wxID_ANY, wxT("NiXX"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    sizerAccuButtons->Add(m_radioBtnAccuNixx, 0, wxALL, 5);

    wxStaticBoxSizer* sizerLithium;
    // The inner box has an empty label and frames the lithium buttons together with the cell
    // count.
    sizerLithium = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    m_radioBtnLiPo = new wxRadioButton(m_panelGeneral, wxID_ANY, wxT("LiPo"), wxDefaultPosition, wxDefaultSize, 0);
    // LiPo is set as the starting choice, which clears NiXX in the same group.
    m_radioBtnLiPo->SetValue(true);
    // No left border: the inner box already indents its contents.
    sizerLithium->Add(m_radioBtnLiPo, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);

    m_radioBtnLiFe = new wxRadioButton(m_panelGeneral, wxID_ANY, wxT("LiFe"), wxDefaultPosition, wxDefaultSize, 0);
    m_radioBtnLiFe->SetToolTip(wxT("Test"));

    sizerLithium->Add(m_radioBtnLiFe, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);

    // wxALIGN_CENTER_VERTICAL dropped: no effect in a vertical box.
    m_staticTextCellCount = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Cell count"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextCellCount->Wrap(-1);
    sizerLithium->Add(m_staticTextCellCount, 0, wxTOP | wxLEFT | wxRIGHT, 5);

    // Index 0 is "Auto"; any other index i shows i+3 cells, so index 5 shows "8" and index 12
    // shows "15".
    wxString m_choiceCellCountChoices[] = { wxT("Auto"), wxT("4"), wxT("5"), wxT("6"), wxT("7"), wxT("8"), wxT("9"), wxT("10"), wxT("11"), wxT("12"), wxT("13"), wxT("14"), wxT("15") };
    int m_choiceCellCountNChoices = sizeof(m_choiceCellCountChoices) / sizeof(wxString);
    m_choiceCellCount = new wxChoice(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choiceCellCountNChoices, m_choiceCellCountChoices, 0);
    // Selection 0 starts the cell count on "Auto".
    m_choiceCellCount->SetSelection(0);
    m_choiceCellCount->SetToolTip(wxT("selects if cell-count is fixed to a number or autoetect"));
    m_choiceCellCount->SetHelpText(wxT("selects if cell-count is fixed to a number or autoetect"));

    sizerLithium->Add(m_choiceCellCount, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);

    // Proportion 1 lets the lithium frame take spare height between NiXX and Custom.
    sizerAccuButtons->Add(sizerLithium, 1, wxEXPAND, 5);

    m_radioBtnAccuCustom = new wxRadioButton(m_panelGeneral, wxID_ANY, wxT("Custom"), wxDefaultPosition, wxDefaultSize, 0);
    m_radioBtnAccuCustom->SetToolTip(wxT("User defined Accu e.g. HV-Lipos, then you must provide fixed cutoff voltage!"));

    sizerAccuButtons->Add(m_radioBtnAccuCustom, 0, wxALL, 5);

    sizerAccuType->Add(sizerAccuButtons, 1, wxEXPAND, 5);

    // The Accu type box is cell 2 of row 0.
    sizerBoxes->Add(sizerAccuType, 0, wxEXPAND, 5);

    // Box "Motor drive"
    wxStaticBoxSizer* sizerMotorDrive;
    sizerMotorDrive = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Motor drive"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    m_staticTextTiming = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Timing"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextTiming->Wrap(-1);
    sizerMotorDrive->Add(m_staticTextTiming, 0, wxTOP | wxLEFT | wxRIGHT, 5);

    // Index i shows 6·i degrees, from 0° to 30°.
    wxString m_choiceTimingChoices[] = { wxString::FromUTF8("0°"), wxString::FromUTF8("6°"), wxString::FromUTF8("12°"), wxString::FromUTF8("18°"), wxString::FromUTF8("24°"), wxString::FromUTF8("30°") };
    int m_choiceTimingNChoices = sizeof(m_choiceTimingChoices) / sizeof(wxString);
    // The timing choice is fixed at 80 pixels wide; -1 keeps its default height.
    m_choiceTiming = new wxChoice(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxSize(80, -1), m_choiceTimingNChoices, m_choiceTimingChoices, 0);
    // Index 3 selects "18°".
    m_choiceTiming->SetSelection(3);
    sizerMotorDrive->Add(m_choiceTiming, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);

    m_checkBoxAutotiming = new wxCheckBox(m_panelGeneral, wxID_ANY, wxT("Autotiming"), wxDefaultPosition, wxDefaultSize, 0);
    m_checkBoxAutotiming->SetToolTip(wxString::FromUTF8("Automatische Timinganpassung während des Betriebs"));

    sizerMotorDrive->Add(m_checkBoxAutotiming, 0, wxALL, 5);

    m_staticLineTiming = new wxStaticLine(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizerMotorDrive->Add(m_staticLineTiming, 0, wxEXPAND | wxALL, 5);

    // This vertical block is held in a member and groups the PWM label, spin control, separator
    // line and freewheel check box.
    m_sizerPwmFreq = new wxBoxSizer(wxVERTICAL);

    m_staticTextPwmFreq = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("PWM Freq."), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextPwmFreq->Wrap(-1);
    m_sizerPwmFreq->Add(m_staticTextPwmFreq, 0, wxTOP | wxLEFT | wxRIGHT, 5);

    // Spin controls keep the toolkit's default width throughout: GTK's +/-
    // buttons do not fit into the narrower widths of the original layout.
    m_spinCtrlPwmFreq = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 8, 32, 24);
    // The spin control takes 8 to 32 and starts at 24.
    m_spinCtrlPwmFreq->SetToolTip(wxT("the lower the inductance of the motor the higer the PWM frequency"));

    m_sizerPwmFreq->Add(m_spinCtrlPwmFreq, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);

    m_staticLinePwmFreq = new wxStaticLine(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    m_sizerPwmFreq->Add(m_staticLinePwmFreq, 0, wxEXPAND | wxALL, 5);

    m_checkBoxFreewheel = new wxCheckBox(m_panelGeneral, wxID_ANY, wxT("Act. freewheel"), wxDefaultPosition, wxDefaultSize, 0);
    m_checkBoxFreewheel->SetToolTip(wxString::FromUTF8("active freewheeling is allowed for partial load heat up reduction\nAktiver Freilauf zur Reduktion der Teillast-Erwärmung"));

    m_sizerPwmFreq->Add(m_checkBoxFreewheel, 0, wxALL, 5);

    sizerMotorDrive->Add(m_sizerPwmFreq, 1, wxEXPAND, 5);

    wxBoxSizer* sizerRegBraking;
    // This sizer holds only the regenerative-braking check box.
    sizerRegBraking = new wxBoxSizer(wxVERTICAL);

    m_checkBoxRegBraking = new wxCheckBox(m_panelGeneral, wxID_ANY, wxT("Reg. braking"), wxDefaultPosition, wxDefaultSize, 0);
    m_checkBoxRegBraking->SetToolTip(wxString::FromUTF8("if selected the act. Freeweeling is alway on\nalso named regenerative brakeing\nStändig aktiver Freilaf (Achtung Laufkultur kann anders sein und unerwünschte Bremsmomente können auftreten!)"));

    sizerRegBraking->Add(m_checkBoxRegBraking, 0, wxALL, 5);

    sizerMotorDrive->Add(sizerRegBraking, 1, wxEXPAND, 5);

    // The Motor drive box is cell 3, the last cell of row 0.
    sizerBoxes->Add(sizerMotorDrive, 0, wxEXPAND, 5);

    // Box "Info"
    wxStaticBoxSizer* sizerInfo;
    sizerInfo = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Info"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerInfoRows;
    // This column receives four items in order: top block, serial block, state label and state
    // text.
    sizerInfoRows = new wxFlexGridSizer(4, 1, 0, 0);
    sizerInfoRows->SetFlexibleDirection(wxBOTH);
    sizerInfoRows->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerInfoTop;
    // This 3x1 grid receives only sizerVersionType.
    sizerInfoTop = new wxFlexGridSizer(3, 1, 0, 0);
    sizerInfoTop->SetFlexibleDirection(wxBOTH);
    sizerInfoTop->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerVersionType;
    sizerVersionType = new wxFlexGridSizer(2, 1, 0, 0);
    sizerVersionType->SetFlexibleDirection(wxBOTH);
    sizerVersionType->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxBoxSizer* sizerFwVersion;
    sizerFwVersion = new wxBoxSizer(wxHORIZONTAL);

    // Label and field share a horizontal row, the label vertically centred on the field.
    m_staticTextFwVersion = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("FW Ver.:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextFwVersion->Wrap(-1);
    sizerFwVersion->Add(m_staticTextFwVersion, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_textCtrlFwVersion = new wxTextCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlFwVersion->SetToolTip(wxT("firmware version"));

    sizerFwVersion->Add(m_textCtrlFwVersion, 0, wxALL, 5);

    sizerVersionType->Add(sizerFwVersion, 1, wxEXPAND, 5);

    wxBoxSizer* sizerType;
    sizerType = new wxBoxSizer(wxHORIZONTAL);

    m_staticTextType = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Type:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextType->Wrap(-1);
    // A fixed width of 30 pixels, or the width "Type:" needs in the toolkit's
    // font where that is more, so the colon is not cut off.
    const int typeWidth = wxMax(30, m_staticTextType->GetBestSize().x);
    // Setting the same width as both minimum and maximum pins the label. If "Type:" measures 26
    // pixels the width is 30; if it measures 34, it is 34.
    m_staticTextType->SetMinSize(wxSize(typeWidth, -1));
    m_staticTextType->SetMaxSize(wxSize(typeWidth, -1));

    sizerType->Add(m_staticTextType, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_textCtrlType = new wxTextCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlType->SetToolTip(wxT("name of the product"));

    // Proportion 1 with wxEXPAND lets the type field take all the row width left after the label.
    sizerType->Add(m_textCtrlType, 1, wxEXPAND | wxALL, 5);

    sizerVersionType->Add(sizerType, 1, wxEXPAND, 5);

    sizerInfoTop->Add(sizerVersionType, 1, 0, 5);

    sizerInfoRows->Add(sizerInfoTop, 1, wxEXPAND, 5);

    wxBoxSizer* sizerSerialNr;
    sizerSerialNr = new wxBoxSizer(wxVERTICAL);

    // The serial block is at least 180 pixels wide, which sets the minimum width of the Info box
    // and so of the first column of boxes.
    sizerSerialNr->SetMinSize(wxSize(180, -1));
    m_staticTextSerialNr = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Serial Nr."), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextSerialNr->Wrap(-1);
    sizerSerialNr->Add(m_staticTextSerialNr, 0, wxEXPAND | wxALL, 5);

    m_textCtrlSerialNr = new wxTextCtrl(m_panelGeneral, wxID_ANY, wxT("????"), wxDefaultPosition, wxDefaultSize, 0);
    m_textCtrlSerialNr->SetToolTip(wxT("serial number"));

    // Proportion 1 in this vertical box gives the serial field any spare height.
    sizerSerialNr->Add(m_textCtrlSerialNr, 1, wxEXPAND | wxALL, 5);

    sizerInfoRows->Add(sizerSerialNr, 1, wxEXPAND, 5);

    m_staticTextState = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("State"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextState->Wrap(-1);
    sizerInfoRows->Add(m_staticTextState, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);

    // Multi-line; it starts with a prompt text that stays until it is replaced.
    m_textCtrlState = new wxTextCtrl(m_panelGeneral, wxID_ANY, wxT("Please press connect and apply power to the BL-Controller"), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    // Read-only (made so by the window), not disabled: GTK draws the text of a
    // disabled control grey, which the status colours make unreadable.
    m_textCtrlState->SetToolTip(wxT("What's going on..."));
    // At least 100 pixels high; -1 leaves its width to the sizer.
    m_textCtrlState->SetMinSize(wxSize(-1, 100));

    // A flex grid does not use the proportion; wxEXPAND makes the field fill its cell's width.
    sizerInfoRows->Add(m_textCtrlState, 1, wxEXPAND, 5);

    sizerInfo->Add(sizerInfoRows, 1, wxEXPAND, 5);

    sizerBoxes->Add(sizerInfo, 1, wxEXPAND, 5);

    // Box "Power"
    wxStaticBoxSizer* sizerPower;
    sizerPower = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Power"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxStaticBoxSizer* sizerStartPwm;
    sizerStartPwm = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Start PWM"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerStartPwmRows;
    // Five rows in order: Min row, Max row, separator line, torque label, torque choice.
    sizerStartPwmRows = new wxFlexGridSizer(5, 1, 0, 0);
    sizerStartPwmRows->SetFlexibleDirection(wxBOTH);
    sizerStartPwmRows->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerMinStartPwm;
    sizerMinStartPwm = new wxFlexGridSizer(1, 3, 0, 0);
    // Column 2 (the spin control) is the only one that may grow. With wxEXPAND on this row, the
    // spin control widens when another row of the column is wider.
    sizerMinStartPwm->AddGrowableCol(2);
    sizerMinStartPwm->SetFlexibleDirection(wxBOTH);
    sizerMinStartPwm->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextMinStartPwm = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Min:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMinStartPwm->Wrap(-1);
    m_staticTextMinStartPwm->SetToolTip(wxT("the minimum very first first Power to start the motor"));

    sizerMinStartPwm->Add(m_staticTextMinStartPwm, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // A fixed 38-pixel spacer sits between the label and the spin control; the Max row uses 35.
    sizerMinStartPwm->Add(38, 0, 1, wxEXPAND | wxALIGN_RIGHT, 5);

    // The minimum start value takes 0 to 26 and starts at 0.
    m_spinCtrlMinStartPwm = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 26, 0);
    m_spinCtrlMinStartPwm->SetToolTip(wxT("The minimum very first first Power to start the motor - Mindest Start-Leistung"));
    m_spinCtrlMinStartPwm->SetHelpText(wxT("The initial torque before any first start"));

    sizerMinStartPwm->Add(m_spinCtrlMinStartPwm, 0, wxEXPAND | wxALIGN_RIGHT, 5);

    sizerStartPwmRows->Add(sizerMinStartPwm, 1, wxEXPAND, 5);

    wxFlexGridSizer* sizerMaxStartPwm;
    sizerMaxStartPwm = new wxFlexGridSizer(1, 3, 0, 0);
    sizerMaxStartPwm->AddGrowableCol(2);
    sizerMaxStartPwm->SetFlexibleDirection(wxBOTH);
    sizerMaxStartPwm->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextMaxStartPwm = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Max:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMaxStartPwm->Wrap(-1);
    sizerMaxStartPwm->Add(m_staticTextMaxStartPwm, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerMaxStartPwm->Add(35, 0, 1, wxEXPAND, 5);

    // The maximum start value takes 0 to 31 and starts at 3. Neither control here limits the
    // other.
    m_spinCtrlMaxStartPwm = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 31, 3);
    m_spinCtrlMaxStartPwm->SetToolTip(wxT("maximum power in startup"));
    m_spinCtrlMaxStartPwm->SetHelpText(wxT("Maximal Startleistung - The maximum start-power allowed"));

    sizerMaxStartPwm->Add(m_spinCtrlMaxStartPwm, 0, wxEXPAND | wxALIGN_RIGHT, 5);

    sizerStartPwmRows->Add(sizerMaxStartPwm, 1, wxEXPAND, 5);

    m_staticLineStartPwm = new wxStaticLine(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    // wxEXPAND stretches the line across the column, whose width comes from the widest row.
    sizerStartPwmRows->Add(m_staticLineStartPwm, 0, wxEXPAND | wxALL, 5);

    m_staticTextInitialTorque = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Initial torque"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextInitialTorque->Wrap(-1);
    m_staticTextInitialTorque->SetToolTip(wxT("verhalten der ersten Motorbewegung nach Start"));

    sizerStartPwmRows->Add(m_staticTextInitialTorque, 0, wxALL, 5);

    wxString m_choiceInitialTorqueChoices[] = { wxT("Normal"), wxT("Smooth"), wxT("Reserved"), wxT("Smooth Slow") };
    int m_choiceInitialTorqueNChoices = sizeof(m_choiceInitialTorqueChoices) / sizeof(wxString);
    m_choiceInitialTorque = new wxChoice(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choiceInitialTorqueNChoices, m_choiceInitialTorqueChoices, 0);
    // Index 3 selects "Smooth Slow".
    m_choiceInitialTorque->SetSelection(3);
    m_choiceInitialTorque->SetToolTip(wxT("determines the very first motion of the motor - verhalten der ersten Motorumdrehungen im start\nSmooth: Maybe noisy, but with high Torque and smooth\nnormal: Legacy Block-Mode in Startup\nReserved: Do not use!!"));

    sizerStartPwmRows->Add(m_choiceInitialTorque, 0, wxALL, 5);

    // Flag 0 keeps the rows at their natural width inside the Start PWM box.
    sizerStartPwm->Add(sizerStartPwmRows, 0, 0, 5);

    sizerPower->Add(sizerStartPwm, 0, 0, 5);

    wxStaticBoxSizer* sizerThrottleResponse;
    sizerThrottleResponse = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Throttle response"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerThrRespRows;
    // Six rows are declared; five are used: choice row, StartResp, RunResp, FadeSpeed and the
    // spin-up row.
    sizerThrRespRows = new wxFlexGridSizer(6, 1, 0, 0);
    sizerThrRespRows->SetFlexibleDirection(wxBOTH);
    sizerThrRespRows->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerThrResp;
    sizerThrResp = new wxFlexGridSizer(1, 2, 0, 0);
    sizerThrResp->SetFlexibleDirection(wxBOTH);
    sizerThrResp->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // The label has no text. It only fills the first cell so the choice sits in the second column.
    m_staticTextThrResp = new wxStaticText(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextThrResp->Wrap(-1);
    sizerThrResp->Add(m_staticTextThrResp, 0, wxALL, 5);

    wxString m_choiceThrRespChoices[] = { wxT("Slow"), wxT("Middle"), wxT("Fast"), wxT("Customized") };
    int m_choiceThrRespNChoices = sizeof(m_choiceThrRespChoices) / sizeof(wxString);
    m_choiceThrResp = new wxChoice(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxSize(110, -1), m_choiceThrRespNChoices, m_choiceThrRespChoices, 0);
    // 110 pixels at least, wider where the toolkit needs it to show "Customized".
    m_choiceThrResp->SetMinSize(wxSize(wxMax(110, m_choiceThrResp->GetBestSize().x), -1));
    // The width comes from the minimum size set just above: at least 110 pixels.
    sizerThrResp->Add(m_choiceThrResp, 0, wxALIGN_RIGHT | wxALL, 5);

    sizerThrRespRows->Add(sizerThrResp, 1, 0, 5);

    wxFlexGridSizer* sizerThrRespStart;
    // Declared as 3x3 but given three items, so only one row is used; column 2 can grow.
    sizerThrRespStart = new wxFlexGridSizer(3, 3, 0, 0);
    sizerThrRespStart->AddGrowableCol(2);
    sizerThrRespStart->SetFlexibleDirection(wxBOTH);
    sizerThrRespStart->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextThrRespStart = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("StartResp:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextThrRespStart->Wrap(-1);
    // The StartResp label and spin control start disabled, as do the RunResp and FadeSpeed rows
    // below.
    m_staticTextThrRespStart->Enable(false);

    sizerThrRespStart->Add(m_staticTextThrRespStart, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerThrRespStart->Add(7, 0, 1, wxEXPAND | wxALIGN_RIGHT, 5);

    // StartResp takes 0 to 100 and starts at 35.
    m_spinCtrlThrRespStart = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 35);
    m_spinCtrlThrRespStart->Enable(false);
    m_spinCtrlThrRespStart->SetToolTip(wxString::FromUTF8("Je höher desto schneller der Hochlauf - Softstart/Startupspeed value\nhigher values results in faster response"));

    sizerThrRespStart->Add(m_spinCtrlThrRespStart, 0, wxEXPAND | wxALIGN_RIGHT, 5);

    sizerThrRespRows->Add(sizerThrRespStart, 1, wxEXPAND, 5);

    wxFlexGridSizer* sizerThrRespRun;
    sizerThrRespRun = new wxFlexGridSizer(1, 3, 0, 0);
    sizerThrRespRun->AddGrowableCol(2);
    sizerThrRespRun->SetFlexibleDirection(wxBOTH);
    sizerThrRespRun->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextThrottleRespRun = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("RunResp:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextThrottleRespRun->Wrap(-1);
    m_staticTextThrottleRespRun->Enable(false);

    sizerThrRespRun->Add(m_staticTextThrottleRespRun, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The spacer before the spin control is 14 pixels here, 7 in the StartResp row and 0 in the
    // FadeSpeed row.
    sizerThrRespRun->Add(14, 0, 1, wxEXPAND | wxALIGN_RIGHT, 5);

    // RunResp takes 1 to 200 and starts at 70.
    m_spinCtrlThrottleRespRun = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 200, 70);
    m_spinCtrlThrottleRespRun->Enable(false);
    m_spinCtrlThrottleRespRun->SetToolTip(wxString::FromUTF8("Gasannahme nach dem Hochlauf, je höher desto direkter - Throttle Response AFTER\nstartup (eg. Autorotation Bailout), the higher the value the faster the response"));

    sizerThrRespRun->Add(m_spinCtrlThrottleRespRun, 0, wxEXPAND | wxALIGN_RIGHT, 5);

    sizerThrRespRows->Add(sizerThrRespRun, 1, wxEXPAND, 5);

    wxFlexGridSizer* sizerThrRespExpo;
    sizerThrRespExpo = new wxFlexGridSizer(1, 3, 0, 0);
    sizerThrRespExpo->AddGrowableCol(2);
    sizerThrRespExpo->SetFlexibleDirection(wxBOTH);
    sizerThrRespExpo->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextThrottleRespExpo = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("FadeSpeed:"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextThrottleRespExpo->Wrap(-1);
    m_staticTextThrottleRespExpo->Enable(false);

    sizerThrRespExpo->Add(m_staticTextThrottleRespExpo, 0, wxALL, 5);

    sizerThrRespExpo->Add(0, 0, 1, wxEXPAND | wxALIGN_RIGHT, 5);

    // FadeSpeed takes 0 to 250 and starts at 120.
    m_spinCtrlThrottleRespExpo = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 250, 120);
    m_spinCtrlThrottleRespExpo->Enable(false);
    m_spinCtrlThrottleRespExpo->SetToolTip(wxT("Expo-Wert der hochlaufkurve - Throttle Response Expo, the higher the value the faster value \"Run\" is reached"));

    sizerThrRespExpo->Add(m_spinCtrlThrottleRespExpo, 0, wxEXPAND | wxALIGN_RIGHT, 5);

    sizerThrRespRows->Add(sizerThrRespExpo, 1, wxEXPAND, 5);

    wxFlexGridSizer* sizerSpinUp;
    // No growable column, so the button keeps its own width.
    sizerSpinUp = new wxFlexGridSizer(1, 3, 0, 0);
    sizerSpinUp->SetFlexibleDirection(wxBOTH);
    sizerSpinUp->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextSpinUp100 = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("100%"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextSpinUp100->Wrap(-1);
    sizerSpinUp->Add(m_staticTextSpinUp100, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerSpinUp->Add(19, 0, 1, wxEXPAND | wxALIGN_RIGHT, 5);

    // The button starts with the text "-".
    m_buttonShowSpinUp = new wxButton(m_panelGeneral, wxID_ANY, wxT("-"), wxDefaultPosition, wxDefaultSize, 0);
    m_buttonShowSpinUp->SetToolTip(wxString::FromUTF8("Spin up time to 100%, click here to open spin up calulator\nHochlaufzeit hier klicken für einen Hochlaufrechner"));

    sizerSpinUp->Add(m_buttonShowSpinUp, 0, wxALL, 5);

    sizerThrRespRows->Add(sizerSpinUp, 1, wxEXPAND, 5);

    sizerThrottleResponse->Add(sizerThrRespRows, 0, 0, 5);

    // Flag 0 keeps each inner box at its natural width inside the Power box.
    sizerPower->Add(sizerThrottleResponse, 0, 0, 5);

    // The Power box is cell 5, under Accu protect.
    sizerBoxes->Add(sizerPower, 0, wxEXPAND, 5);

    // The logo box; the picture itself is placed on m_panelLogo by the window.
    wxStaticBoxSizer* sizerLogo;
    sizerLogo = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerLogoRows;
    sizerLogoRows = new wxFlexGridSizer(2, 1, 0, 0);
    sizerLogoRows->SetFlexibleDirection(wxBOTH);
    sizerLogoRows->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // The logo panel is a child of the page and is at least 100x180 pixels. Any windows placed on
    // it move with it in the tab order, because only the panel itself is collected.
    m_panelLogo = new wxPanel(m_panelGeneral, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxT("panel"));
    m_panelLogo->SetMinSize(wxSize(100, 180));

    sizerLogoRows->Add(m_panelLogo, 1, wxEXPAND | wxALL, 5);

    m_staticTextAddress = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Velkor Antriebstechnik, Am Sandberg 7\n71234 Neuhausen\nGermany"), wxDefaultPosition, wxDefaultSize, 0);
    // Wrap(-1) turns off automatic wrapping, so only the explicit "\n" breaks split the text.
    m_staticTextAddress->Wrap(-1);
    sizerLogoRows->Add(m_staticTextAddress, 0, wxALL, 5);

    sizerLogo->Add(sizerLogoRows, 1, wxEXPAND, 5);

    // The logo box is cell 6, under Accu type.
    sizerBoxes->Add(sizerLogo, 1, wxEXPAND, 5);

    // Box "Brake tuning"
    wxStaticBoxSizer* sizerBrake;
    sizerBrake = new wxStaticBoxSizer(new wxStaticBox(m_panelGeneral, wxID_ANY, wxT("Brake tuning"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxString m_radioBoxBrakeChoices[] = { wxT("Off"), wxT("Normal"), wxT("Acro") };
    int m_radioBoxBrakeNChoices = sizeof(m_radioBoxBrakeChoices) / sizeof(wxString);
    m_radioBoxBrake = new wxRadioBox(m_panelGeneral, wxID_ANY, wxT("Brake type"), wxDefaultPosition, wxDefaultSize, m_radioBoxBrakeNChoices, m_radioBoxBrakeChoices, 1, wxRA_SPECIFY_COLS);
    // The three brake types are stacked in one column; index 0 starts on "Off".
    m_radioBoxBrake->SetSelection(0);
    sizerBrake->Add(m_radioBoxBrake, 0, wxALL, 5);

    m_staticTextBrakeStrength = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Brake Strength"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextBrakeStrength->Wrap(-1);
    sizerBrake->Add(m_staticTextBrakeStrength, 0, wxTOP | wxLEFT | wxRIGHT, 5);

    wxFlexGridSizer* sizerBrakeStrength;
    sizerBrakeStrength = new wxFlexGridSizer(1, 2, 0, 0);
    sizerBrakeStrength->SetFlexibleDirection(wxBOTH);
    sizerBrakeStrength->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // Brake strength takes 5 to 200 and starts at its minimum, 5.
    m_spinCtrlBrakeStrength = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 5, 200, 5);
    m_spinCtrlBrakeStrength->SetToolTip(wxT("value how fast brake limit is reached"));

    sizerBrakeStrength->Add(m_spinCtrlBrakeStrength, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);

    // The empty label fills the second cell of the 1x2 grid next to the spin control.
    m_staticTextBrakeBlank = new wxStaticText(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextBrakeBlank->Wrap(-1);
    sizerBrakeStrength->Add(m_staticTextBrakeBlank, 0, wxALL, 5);

    sizerBrake->Add(sizerBrakeStrength, 0, 0, 5);

    // This member grid holds the limit label above its spin control.
    m_sizerBrakeLimit = new wxFlexGridSizer(2, 1, 0, 0);
    m_sizerBrakeLimit->SetFlexibleDirection(wxBOTH);
    m_sizerBrakeLimit->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextBrakeLimit = new wxStaticText(m_panelGeneral, wxID_ANY, wxT("Brake Limit"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextBrakeLimit->Wrap(-1);
    m_sizerBrakeLimit->Add(m_staticTextBrakeLimit, 0, wxTOP | wxLEFT | wxRIGHT, 5);

    // Brake limit takes 0 to 255 and starts at 0.
    m_spinCtrlBrakeLimit = new wxSpinCtrl(m_panelGeneral, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 255, 0);
    m_spinCtrlBrakeLimit->SetToolTip(wxT("maximum PWM when brakeing 255 means full"));

    m_sizerBrakeLimit->Add(m_spinCtrlBrakeLimit, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);

    sizerBrake->Add(m_sizerBrakeLimit, 0, wxEXPAND, 5);

    // Brake tuning is cell 7, the last cell of the grid.
    sizerBoxes->Add(sizerBrake, 1, wxEXPAND, 5);

    sizerGeneral->Add(sizerBoxes, 1, wxEXPAND, 5);

    // This must run after every box is in sizerBoxes, because it reads the finished tree. Tab then
    // goes Basic, Info, Accu protect, Power, Accu type, logo, Motor drive, Brake tuning.
    OrderTabsByColumns(sizerBoxes);

    // SetSizer hands the sizer tree to the panel, which deletes it with itself.
    m_panelGeneral->SetSizer(sizerGeneral);
    m_panelGeneral->Layout();
    sizerGeneral->Fit(m_panelGeneral);
    // true adds the page and selects it.
    m_notebook->AddPage(m_panelGeneral, wxT("General"), true);
}
