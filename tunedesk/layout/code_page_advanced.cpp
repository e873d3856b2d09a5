// Page "Advanced": current options and calibration, advanced features and
// communication options.
#include "code.h"

#include <wx/statbox.h>

// BuildPageAdvanced fills the "Advanced" notebook page. It creates a panel, builds a 4-column flex
// grid and adds three static-box columns to it in creation order: current options, advanced
// features and com options. It then sizes the panel and appends it to m_notebook without selecting
// it. m_notebook must exist before this runs. Every control is parented to m_panelAdvanced, so the
// panel owns the windows, while each sizer belongs to the sizer it is added to.
void MainFrame::BuildPageAdvanced()
{
    // wxSize(-1, -1) means the default size; the panel's real size comes from the Fit call at the
    // end.
    m_panelAdvanced = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxSize(-1, -1), wxTAB_TRAVERSAL, wxT("panel"));
    // The grid has 4 rows and 4 columns with no gaps. Cells fill row by row, so the three boxes
    // added below land in row 0, columns 0 to 2.
    m_sizerAdvanced = new wxFlexGridSizer(4, 4, 0, 0);
    m_sizerAdvanced->SetFlexibleDirection(wxBOTH);
    // With wxFLEX_GROWMODE_SPECIFIED and no growable rows or columns declared, no cell of this
    // grid takes extra space when the panel grows.
    m_sizerAdvanced->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // Box "Current-Options"
    wxStaticBoxSizer* sizerCurrentOptions;
    // The static box is a child of the panel, as are all controls placed inside it; the box sizer
    // only draws the frame around them.
    sizerCurrentOptions = new wxStaticBoxSizer(new wxStaticBox(m_panelAdvanced, wxID_ANY, wxT("Current-Options"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerCurrentRows;
    // This one-column grid holds exactly three rows: the current-limit block, a separator line and
    // the fine-calibration block.
    sizerCurrentRows = new wxFlexGridSizer(3, 1, 0, 0);
    sizerCurrentRows->SetFlexibleDirection(wxBOTH);
    sizerCurrentRows->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // This grid is kept in a member, unlike most sizers here, which are locals that go out of
    // scope once their parent sizer has them.
    m_sizerCurrentLimits = new wxFlexGridSizer(2, 1, 0, 0);
    m_sizerCurrentLimits->SetFlexibleDirection(wxBOTH);
    m_sizerCurrentLimits->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerCurrentLimitsInner;
    // This 2x2 grid receives a single item, sizerCurrentLimitRows, which lands in its top-left
    // cell.
    sizerCurrentLimitsInner = new wxFlexGridSizer(2, 2, 0, 0);
    sizerCurrentLimitsInner->SetFlexibleDirection(wxBOTH);
    sizerCurrentLimitsInner->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerCurrentLimitRows;
    // This column gets three rows, in order: the max-current-peaks block, the torque-control check
    // box and the min-current block.
    sizerCurrentLimitRows = new wxFlexGridSizer(4, 1, 0, 0);
    sizerCurrentLimitRows->SetFlexibleDirection(wxBOTH);
    sizerCurrentLimitRows->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* sizerMaxCurrentPeaks;
    sizerMaxCurrentPeaks = new wxFlexGridSizer(1, 3, 0, 0);
    sizerMaxCurrentPeaks->SetFlexibleDirection(wxBOTH);
    sizerMaxCurrentPeaks->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxBoxSizer* sizerMaxCurrentPeaksRow;
    // The label sits above its value row because this box sizer is vertical.
    sizerMaxCurrentPeaksRow = new wxBoxSizer(wxVERTICAL);

    m_staticTextMaxCurrentPeaks = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("MaxCurrentPeaks"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMaxCurrentPeaks->Wrap(0);
    sizerMaxCurrentPeaksRow->Add(m_staticTextMaxCurrentPeaks, 0, wxALL, 5);

    wxBoxSizer* sizerMaxCurrentPeaksValue;
    sizerMaxCurrentPeaksValue = new wxBoxSizer(wxHORIZONTAL);

    // Default width (GTK's +/- buttons); wxALIGN_RIGHT dropped: no effect in a
    // horizontal box.
    m_spinCtrlMaxCurrentPeaks = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("---"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 655, 1);
    // The spin control takes 1 to 655 and starts at 1, as set in the constructor. The tooltip is
    // its only extra setting.
    m_spinCtrlMaxCurrentPeaks->SetToolTip(wxT("Maximalstrom"));

    sizerMaxCurrentPeaksValue->Add(m_spinCtrlMaxCurrentPeaks, 0, wxALL, 5);

    m_staticTextMaxCurrentPeaksUnit = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("A"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMaxCurrentPeaksUnit->Wrap(-1);
    // The unit label gets a font built from the default GUI font's point size with normal style
    // and weight, so it shows as plain text at standard size.
    m_staticTextMaxCurrentPeaksUnit->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));

    // Proportion 1 lets the unit label take any width left over in the row. It has borders on top,
    // bottom and right only, because the spin control before it already has a 5-pixel border on
    // all sides.
    sizerMaxCurrentPeaksValue->Add(m_staticTextMaxCurrentPeaksUnit, 1, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // wxEXPAND with proportion 1 lets the value row fill the vertical box, both across its width
    // and into any spare height.
    sizerMaxCurrentPeaksRow->Add(sizerMaxCurrentPeaksValue, 1, wxEXPAND, 5);

    sizerMaxCurrentPeaks->Add(sizerMaxCurrentPeaksRow, 1, wxEXPAND, 5);

    sizerCurrentLimitRows->Add(sizerMaxCurrentPeaks, 1, wxEXPAND, 5);

    m_sizerTorqueControl = new wxFlexGridSizer(2, 2, 0, 0);
    m_sizerTorqueControl->SetFlexibleDirection(wxBOTH);
    m_sizerTorqueControl->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // The check box is the only item in the 2x2 m_sizerTorqueControl, so it fills the top-left
    // cell.
    m_checkBoxTorqueType = new wxCheckBox(m_panelAdvanced, wxID_ANY, wxT("Cur./Torque-Control"), wxDefaultPosition, wxDefaultSize, 0);
    m_sizerTorqueControl->Add(m_checkBoxTorqueType, 0, wxALL, 5);

    sizerCurrentLimitRows->Add(m_sizerTorqueControl, 1, wxEXPAND, 5);

    m_sizerMinCurrent = new wxFlexGridSizer(2, 2, 0, 0);
    m_sizerMinCurrent->SetFlexibleDirection(wxBOTH);
    m_sizerMinCurrent->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // The "\n" in the label forces a second line, so the label is two text lines high.
    m_staticTextMinCurrent = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("MinCurrent\n(@StickZero)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMinCurrent->Wrap(0);
    m_sizerMinCurrent->Add(m_staticTextMinCurrent, 0, 0, 5);

    // The empty 0x0 spacer fills the second cell of row 0. Cells fill row by row: label, spacer |
    // spin, unit. So the label stands alone on the first row and the spin control and its unit
    // share the second.
    m_sizerMinCurrent->Add(0, 0, 1, wxEXPAND, 5);

    // The spin control is created with the range 1 to 65536 and starts at 1.
    m_spinCtrlMinCurrent = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("---"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 65536, 1);
    m_spinCtrlMinCurrent->SetToolTip(wxT("Minimaler Strom der bei  variabler Drehmoment-Begrenzung zugelassen wird"));

    // A flex grid does not use the proportion argument. The alignment flags place the spin control
    // at the bottom right of its cell.
    m_sizerMinCurrent->Add(m_spinCtrlMinCurrent, 1, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, 5);

    m_staticTextMinCurrentUnit = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("A"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextMinCurrentUnit->Wrap(-1);
    m_staticTextMinCurrentUnit->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));

    m_sizerMinCurrent->Add(m_staticTextMinCurrentUnit, 1, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // Flag 0 keeps this block at its natural size instead of stretching it to the column width.
    sizerCurrentLimitRows->Add(m_sizerMinCurrent, 1, 0, 5);

    sizerCurrentLimitsInner->Add(sizerCurrentLimitRows, 1, 0, 5);

    m_sizerCurrentLimits->Add(sizerCurrentLimitsInner, 1, wxEXPAND, 5);

    sizerCurrentRows->Add(m_sizerCurrentLimits, 1, 0, 5);

    m_staticLineCurrent = new wxStaticLine(m_panelAdvanced, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    // A static line only spans the column because of wxEXPAND; without it the line keeps its small
    // default length.
    sizerCurrentRows->Add(m_staticLineCurrent, 0, wxEXPAND | wxALL, 5);

    // Rows = 0 lets the grid add as many rows as it needs in its single column. It gets six items:
    // IGain label, IGain row, IOffset label, IOffset row, AmpCalGain label and AmpCalGain text.
    m_sizerFineCalibration = new wxFlexGridSizer(0, 1, 0, 0);
    m_sizerFineCalibration->SetFlexibleDirection(wxBOTH);
    m_sizerFineCalibration->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextFineIGain = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("Fine Calibration IGain"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextFineIGain->Wrap(-1);
    m_sizerFineCalibration->Add(m_staticTextFineIGain, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxFlexGridSizer* sizerIGain;
    // Only one row of four cells is used: integer spin, ".", fractional spin, unit. With 1 in the
    // left spin and 25 in the right, the row reads "1 . 25 A". This method only lays the pair out;
    // the tooltips give the right-hand part in 0.01 A steps.
    sizerIGain = new wxFlexGridSizer(2, 4, 0, 0);
    sizerIGain->SetFlexibleDirection(wxBOTH);
    sizerIGain->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // The integer part takes -15 to 30 and starts at 0. The text "0" and the initial value 0
    // agree.
    m_spinCtrlIGain = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -15, 30, 0);
    m_spinCtrlIGain->SetToolTip(wxT("gain-correction in A"));

    sizerIGain->Add(m_spinCtrlIGain, 0, 0, 5);

    m_staticTextIGainPoint = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("."), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextIGainPoint->Wrap(-1);
    // wxALIGN_BOTTOM lowers the dot to the bottom of the row, next to the spin controls' text
    // line.
    sizerIGain->Add(m_staticTextIGainPoint, 0, wxALIGN_BOTTOM, 5);

    // The fractional part takes -99 to 99 and has its own sign; the two spins are not tied
    // together here.
    m_spinCtrlIGainFract = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -99, 99, 0);
    m_spinCtrlIGainFract->SetToolTip(wxT("gain correction in 0.01 A steps"));

    sizerIGain->Add(m_spinCtrlIGainFract, 0, 0, 5);

    m_staticTextIGainUnit = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("A"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextIGainUnit->Wrap(-1);
    sizerIGain->Add(m_staticTextIGainUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_sizerFineCalibration->Add(sizerIGain, 1, 0, 5);

    m_staticTextFineIOffset = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("Fine Calibration IOffset"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextFineIOffset->Wrap(-1);
    m_sizerFineCalibration->Add(m_staticTextFineIOffset, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxFlexGridSizer* sizerIOffset;
    sizerIOffset = new wxFlexGridSizer(2, 4, 0, 0);
    sizerIOffset->SetFlexibleDirection(wxBOTH);
    sizerIOffset->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // The integer offset takes only -5 to 5 and, unlike its fractional partner, has no tooltip.
    m_spinCtrlIOffset = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -5, 5, 0);
    sizerIOffset->Add(m_spinCtrlIOffset, 0, 0, 5);

    m_staticTextIOffsetPoint = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("."), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextIOffsetPoint->Wrap(-1);
    sizerIOffset->Add(m_staticTextIOffsetPoint, 0, wxALIGN_BOTTOM, 5);

    m_spinCtrlIOffsetFract = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("0"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -99, 99, 0);
    m_spinCtrlIOffsetFract->SetToolTip(wxT("offset correction in 0.01A steps"));

    sizerIOffset->Add(m_spinCtrlIOffsetFract, 0, 0, 5);

    m_staticTextIOffsetUnit = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("A"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextIOffsetUnit->Wrap(-1);
    sizerIOffset->Add(m_staticTextIOffsetUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // This row is added with wxEXPAND, while the IGain row (flag 0) keeps its natural width.
    m_sizerFineCalibration->Add(sizerIOffset, 1, wxEXPAND, 5);

    m_staticTextAmpCalGain = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("AmpCalGain"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextAmpCalGain->Wrap(-1);
    // Top and left borders only, so the text field below follows it with no gap.
    m_sizerFineCalibration->Add(m_staticTextAmpCalGain, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);

    m_textCtrlAmpCalGain = new wxTextCtrl(m_panelAdvanced, wxID_ANY, wxT("????"), wxDefaultPosition, wxDefaultSize, 0);
    m_sizerFineCalibration->Add(m_textCtrlAmpCalGain, 0, wxRIGHT, 5);

    // sizerCurrentRows now holds its three planned items.
    sizerCurrentRows->Add(m_sizerFineCalibration, 1, 0, 5);

    sizerCurrentOptions->Add(sizerCurrentRows, 1, 0, 5);

    // This box is cell 0 of the page grid.
    m_sizerAdvanced->Add(sizerCurrentOptions, 1, wxEXPAND, 5);

    // Box "Advanced Features"
    m_sizerAdvancedFeatures = new wxStaticBoxSizer(new wxStaticBox(m_panelAdvanced, wxID_ANY, wxT("Advanced Features"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    // The label heads the box; the three check boxes follow it top to bottom.
    m_staticTextPropPositioning = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("PropPositioning"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextPropPositioning->Wrap(-1);
    m_sizerAdvancedFeatures->Add(m_staticTextPropPositioning, 0, wxALL, 5);

    m_checkBoxPosAfterBrake = new wxCheckBox(m_panelAdvanced, wxID_ANY, wxT("Activate PosAfterBrake"), wxDefaultPosition, wxDefaultSize, 0);
    // The check box is created disabled; nothing in this method enables it.
    m_checkBoxPosAfterBrake->Enable(false);

    m_sizerAdvancedFeatures->Add(m_checkBoxPosAfterBrake, 0, wxALL, 5);

    m_checkBoxLockSetup = new wxCheckBox(m_panelAdvanced, wxID_ANY, wxT("Lock RC-Setup"), wxDefaultPosition, wxDefaultSize, 0);
    // FromUTF8 converts the tooltip's non-ASCII bytes explicitly, so the umlaut does not depend on
    // how wxT literals are interpreted.
    m_checkBoxLockSetup->SetToolTip(wxString::FromUTF8("Sperrt das Knüppel-Setup"));

    m_sizerAdvancedFeatures->Add(m_checkBoxLockSetup, 0, wxALL, 5);

    m_checkBoxBeepShort = new wxCheckBox(m_panelAdvanced, wxID_ANY, wxT("Beep short"), wxDefaultPosition, wxDefaultSize, 0);
    // Like PosAfterBrake, this check box starts disabled; only Lock RC-Setup starts enabled.
    m_checkBoxBeepShort->Enable(false);

    m_sizerAdvancedFeatures->Add(m_checkBoxBeepShort, 0, wxALL, 5);

    // The features box becomes cell 1 of the page grid.
    m_sizerAdvanced->Add(m_sizerAdvancedFeatures, 1, wxEXPAND, 5);

    // Box "Com options"
    m_sizerComOptions = new wxStaticBoxSizer(new wxStaticBox(m_panelAdvanced, wxID_ANY, wxT("Com options"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    m_staticTextSigInType = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("Com-Type"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextSigInType->Wrap(-1);
    m_sizerComOptions->Add(m_staticTextSigInType, 0, wxALL, 5);

    // Each entry's position in the array is its selection index, so reordering the entries changes
    // what each index shows.
    wxString m_choiceSigInTypeChoices[] = { wxT("PPM(Std.)"), wxT("PPM(Dual.)"), wxT("SUM-PPM"), wxT("S-BUS"), wxT("SUMD"), wxT("ANALOG"), wxT("CAN") };
    // The count comes from the array size, 7 here, so adding or removing an entry keeps the count
    // right without editing it.
    int m_choiceSigInTypeNChoices = sizeof(m_choiceSigInTypeChoices) / sizeof(wxString);
    m_choiceSigInType = new wxChoice(m_panelAdvanced, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choiceSigInTypeNChoices, m_choiceSigInTypeChoices, 0);
    // Index 0 selects "PPM(Std.)".
    m_choiceSigInType->SetSelection(0);
    m_sizerComOptions->Add(m_choiceSigInType, 0, wxALL, 5);

    m_staticTextId1 = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("Chan1/ID1"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextId1->Wrap(-1);
    m_sizerComOptions->Add(m_staticTextId1, 0, wxALL, 5);

    // The ID spin control is created disabled with the range 1 to 255.
    m_spinCtrlId1 = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 255, 0);
    m_spinCtrlId1->Enable(false);
    m_spinCtrlId1->SetToolTip(wxT("Adress, Channel or ID for the selected\ncommunication interface (Power-Demand)"));

    m_sizerComOptions->Add(m_spinCtrlId1, 0, wxALL, 5);

    m_staticLineComOptions = new wxStaticLine(m_panelAdvanced, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    m_sizerComOptions->Add(m_staticLineComOptions, 0, wxEXPAND | wxALL, 5);

    m_staticTextId2 = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("Chan2/ID2"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextId2->Wrap(-1);
    m_sizerComOptions->Add(m_staticTextId2, 0, wxALL, 5);

    // The second ID mirrors the first: same range, also disabled, with a tooltip for the
    // alternative function.
    m_spinCtrlId2 = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 255, 0);
    m_spinCtrlId2->Enable(false);
    m_spinCtrlId2->SetToolTip(wxT("Adress, Channel or ID for the selected\ncommunication interface (Alternative Funcion eg. Torque/Current-Demand"));

    m_sizerComOptions->Add(m_spinCtrlId2, 0, wxALL, 5);

    m_staticTextFuncId2 = new wxStaticText(m_panelAdvanced, wxID_ANY, wxT("Func ID2"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextFuncId2->Wrap(-1);
    m_sizerComOptions->Add(m_staticTextFuncId2, 0, wxALL, 5);

    // Index 0 is "OFF"; the list is created with selection 0 and disabled.
    wxString m_choiceFuncId2Choices[] = { wxT("OFF"), wxT("GOV-Direct"), wxT("Torque/Current") };
    int m_choiceFuncId2NChoices = sizeof(m_choiceFuncId2Choices) / sizeof(wxString);
    m_choiceFuncId2 = new wxChoice(m_panelAdvanced, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choiceFuncId2NChoices, m_choiceFuncId2Choices, 0);
    m_choiceFuncId2->SetSelection(0);
    m_choiceFuncId2->Enable(false);

    m_sizerComOptions->Add(m_choiceFuncId2, 0, wxALL, 5);

    wxFlexGridSizer* sizerStickId2;
    // A one-column grid for the four stick rows: zero label, zero spin, range label, range spin.
    sizerStickId2 = new wxFlexGridSizer(4, 1, 0, 0);
    sizerStickId2->SetFlexibleDirection(wxBOTH);
    sizerStickId2->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    // The column is at least 100 pixels wide; -1 leaves its height free.
    sizerStickId2->SetMinSize(wxSize(100, -1));

    // The µ in the label is non-ASCII, hence FromUTF8.
    m_staticTextStZeroId2 = new wxStaticText(m_panelAdvanced, wxID_ANY, wxString::FromUTF8("Stick Zero(µs)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextStZeroId2->Wrap(-1);
    sizerStickId2->Add(m_staticTextStZeroId2, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Stick Zero takes 600 to 1900 and starts at 1000, and it starts disabled.
    m_spinCtrlStZeroId2 = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("1000"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 600, 1900, 1000);
    m_spinCtrlStZeroId2->Enable(false);

    // wxEXPAND stretches the spin control to the column's width of at least 100 pixels. No top
    // border keeps it close under its label.
    sizerStickId2->Add(m_spinCtrlStZeroId2, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);

    m_staticTextStRangeId2 = new wxStaticText(m_panelAdvanced, wxID_ANY, wxString::FromUTF8("Stick Range(µs)"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextStRangeId2->Wrap(-1);
    sizerStickId2->Add(m_staticTextStRangeId2, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Stick Range takes 300 to 1500 and starts at 1000, and it is also disabled.
    m_spinCtrlStRangeId2 = new wxSpinCtrl(m_panelAdvanced, wxID_ANY, wxT("1000"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 300, 1500, 1000);
    m_spinCtrlStRangeId2->Enable(false);

    sizerStickId2->Add(m_spinCtrlStRangeId2, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);

    // This group takes extra height in the com box because of proportion 1.
    m_sizerComOptions->Add(sizerStickId2, 1, wxEXPAND, 5);

    m_sizerAdvanced->Add(m_sizerComOptions, 1, wxEXPAND, 5);

    // SetSizer hands the whole sizer tree to the panel, which deletes it with itself.
    m_panelAdvanced->SetSizer(m_sizerAdvanced);
    m_panelAdvanced->Layout();
    // Fit sizes the panel to the sizer's minimum size before the notebook gets it.
    m_sizerAdvanced->Fit(m_panelAdvanced);
    // false adds the page without selecting it, unlike the General page, which is added selected.
    m_notebook->AddPage(m_panelAdvanced, wxT("Advanced"), false);
}
