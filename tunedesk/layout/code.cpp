// Main window frame: menus, notebook, bottom row, event connections and the
// context-help provider. The pages are built in code_page_*.cpp.
#include "code.h"

#include <wx/cshelp.h>
#include <wx/statbox.h>

namespace {

// Installs the help provider before the application object starts, so every
// control's help text can be asked for.
class wxFBSetTheHelpProvider
{
public:
    // Runs once, during static initialization of this file, through the single object declared
    // below; its only work is installing the provider.
    wxFBSetTheHelpProvider()
    {
        // wxHelpControllerHelpProvider keeps plain help strings per window, and
        // wxHelpProvider::Set makes it the one provider that wxWidgets asks whenever a help event
        // reaches a window's default handler, such as the event sent by OnContextHelpKey.
        wxHelpProvider::Set(new wxHelpControllerHelpProvider);
    }
};

}  // namespace

// Only the constructor's side effect matters; the object holds no data. Because it is a static of
// this file, the provider is already set when a MainFrame is built, so a help text given to a
// control during construction is kept; wxWindow::SetHelpText stores nothing while no provider is
// set.
static wxFBSetTheHelpProvider s_wxFBSetTheHelpProvider;

///////////////////////////////////////////////////////////////////////////

MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, wxT("frame"))
{
    // With both bounds left at wxDefaultSize there is neither a minimum nor a maximum size; the
    // frame's real size comes from the Fit call after the sizers are filled.
    this->SetSizeHints(wxDefaultSize, wxDefaultSize);

    // The menus are built first and the frame receives the bar at SetMenuBar below, before the
    // sizer fit, so the fitted frame already leaves room for the bar.
    m_menubar = new wxMenuBar(0);
    m_menuFile = new wxMenu();
    wxMenuItem* menuItemLoad;
    // Text after the tab is the accelerator and the character after & is the mnemonic; wxWidgets
    // reads the modifier name without regard to case, so CTRL+L and Ctrl+S parse alike. wxID_ANY
    // gives the item a fresh id, which is why the Connect calls below read it back with GetId.
    menuItemLoad = new wxMenuItem(m_menuFile, wxID_ANY, wxString(wxT("&Load")) + wxT('\t') + wxT("CTRL+L"),
                                  wxEmptyString, wxITEM_NORMAL);
    // Append order fixes the positions the destructor uses to find these items again: Load is 0,
    // Save 1, Exit 2. An item inserted ahead of them would make the destructor disconnect the
    // wrong id.
    m_menuFile->Append(menuItemLoad);

    wxMenuItem* menuItemSave;
    menuItemSave = new wxMenuItem(m_menuFile, wxID_ANY, wxString(wxT("&Save")) + wxT('\t') + wxT("Ctrl+S"),
                                  wxEmptyString, wxITEM_NORMAL);
    m_menuFile->Append(menuItemSave);

    wxMenuItem* menuItemExit;
    menuItemExit = new wxMenuItem(m_menuFile, wxID_ANY, wxString(wxT("E&xit")) + wxT('\t') + wxT("Ctrl+Q"),
                                  wxEmptyString, wxITEM_NORMAL);
    // Exit is position 2; its Ctrl+Q shortcut reaches the same handler as a click on the item.
    m_menuFile->Append(menuItemExit);

    // The bar takes ownership of the menu; m_menuFile is still read in the destructor, whose body
    // runs before the frame tears down its bar and menus.
    m_menubar->Append(m_menuFile, wxT("&File"));

    // Config holds a single item, which the destructor finds again as position 0.
    m_menuConfig = new wxMenu();
    wxMenuItem* menuItemConnection;
    menuItemConnection = new wxMenuItem(m_menuConfig, wxID_ANY, wxString(wxT("Connection")), wxEmptyString,
                                        wxITEM_NORMAL);
    m_menuConfig->Append(menuItemConnection);

    m_menubar->Append(m_menuConfig, wxT("C&onfig"));

    m_menuHelp = new wxMenu();
    wxMenuItem* menuItemAbout;
    menuItemAbout = new wxMenuItem(m_menuHelp, wxID_ANY, wxString(wxT("&About")), wxEmptyString, wxITEM_NORMAL);
    // About is position 0 of the Help menu when the destructor looks it up.
    m_menuHelp->Append(menuItemAbout);

    m_menubar->Append(m_menuHelp, wxT("&Help"));

    // From here the frame owns the bar and every menu in it.
    this->SetMenuBar(m_menubar);

    // Two rows, one column, no gaps: row 0 gets the notebook at the Add below and row 1 gets the
    // bottom row from BuildBottomRow, so the order of those two Add calls decides which row is
    // which.
    m_sizerMain = new wxFlexGridSizer(2, 1, 0, 0);
    // Only row 0 is growable: when the frame is taller than needed, the extra height goes to the
    // notebook's row and the bottom row keeps its minimum height.
    m_sizerMain->AddGrowableRow(0);
    // With both directions flexible, each row and each column takes the size of its own largest
    // item instead of one common size.
    m_sizerMain->SetFlexibleDirection(wxBOTH);
    // This mode only affects a direction that is not flexible; with wxBOTH set above it changes
    // nothing.
    m_sizerMain->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // Created before the page builders, which are called with m_notebook already set.
    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxT("notebook"));

    // The builders create controls that the Connect calls below use, so all four must run before
    // that block; a control pointer still unset there would be dereferenced.
    BuildPageGeneral();
    BuildPageSpecial();
    BuildPageAdvanced();
    BuildPageLog();

    // First item of m_sizerMain, so it fills row 0, the growable row; without wxEXPAND it keeps
    // its own best size inside that cell.
    m_sizerMain->Add(m_notebook, 0, 0, 5);

    // Appends the bottom sizer as the second item, row 1, so it must follow the notebook's Add;
    // being created after the pages, its controls also come after the notebook in tab order.
    BuildBottomRow();

    // The frame takes ownership of the sizer and of every sizer nested in it.
    this->SetSizer(m_sizerMain);
    // Layout places the children at the current size; Fit then resizes the frame to the sizer's
    // minimum, so the window opens just big enough for the notebook's largest page and the bottom
    // row.
    this->Layout();
    m_sizerMain->Fit(this);

    // Connect Events
    this->Connect(menuItemLoad->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuLoadClicked));
    // Menu events go to the frame, matched by item id. Because every handler is virtual, the
    // member pointer calls the most derived override, so Velkor_ConfigMainFrame's versions run
    // instead of the skipping defaults.
    this->Connect(menuItemSave->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuSaveClicked));
    this->Connect(menuItemExit->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuExitClicked));
    this->Connect(menuItemConnection->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuConnection));
    this->Connect(menuItemAbout->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuAbout));
    // Control events are connected on the control itself, with the frame as event sink and no user
    // data; the destructor must pass the same type, handler and sink for Disconnect to find each
    // entry.
    m_radioBoxModeSetting->Connect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioModeChanged), NULL, this);
    // All nine scroll event types of the slider go to one handler, so a single drag calls it many
    // times: once for each THUMBTRACK step while moving, then for THUMBRELEASE and CHANGED at the
    // end, often with a value already seen.
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_TOP, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_BOTTOM, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_LINEUP, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_LINEDOWN, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_PAGEUP, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_PAGEDOWN, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_THUMBTRACK, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_THUMBRELEASE, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Connect(wxEVT_SCROLL_CHANGED, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_radioBoxPowerCut->Connect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioBoxPowerCutClicked), NULL, this);
    m_checkBoxFixedVoltage->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxFixedVoltageClicked), NULL, this);
    // The text-updated event fires for every keystroke and also for SetValue from code;
    // ChangeValue sets the text without reaching this handler.
    m_textCtrlFixedVoltage->Connect(wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(MainFrame::OnTextCtrlFixedVoltage), NULL, this);
    // Each of the four battery radio buttons has its own handler; a radio button sends its event
    // only when it becomes selected, not when another one replaces it.
    m_radioBtnAccuNixx->Connect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonAccuNixxClicked), NULL, this);
    m_radioBtnLiPo->Connect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonLiPoClicked), NULL, this);
    m_radioBtnLiFe->Connect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonLiFeClicked), NULL, this);
    m_radioBtnAccuCustom->Connect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonAccuCustomClicked), NULL, this);
    m_choiceTiming->Connect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::OnChoiceTimingSelected), NULL, this);
    m_checkBoxAutotiming->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxAutotimingClicked), NULL, this);
    // The spin-updated event comes whenever the value changes, whether by the arrows or by typed
    // text, so both take the same path into the handler.
    m_spinCtrlPwmFreq->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlPwmFreqUpdated), NULL, this);
    m_checkBoxFreewheel->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxFreewheelClicked), NULL, this);
    // m_checkBoxRegBraking shares the freewheel handler, which must look at the event object or
    // read both boxes to know which one changed.
    m_checkBoxRegBraking->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxFreewheelClicked), NULL, this);
    m_spinCtrlMinStartPwm->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlMinStartPwmUpdated), NULL, this);
    m_spinCtrlMaxStartPwm->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlMaxStartPwmUpdated), NULL, this);
    m_choiceThrResp->Connect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::OnChoiceThrRespSelected), NULL, this);
    m_spinCtrlThrRespStart->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlThrRespStartUpdated), NULL, this);
    m_spinCtrlThrottleRespRun->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlThrottleRespRunUpdated), NULL, this);
    m_spinCtrlThrottleRespExpo->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlThrottleRespExpoUpdated), NULL, this);
    m_buttonShowSpinUp->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnShowSpinUpClicked), NULL, this);
    m_radioBoxBrake->Connect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioBoxBrakeClicked), NULL, this);
    m_radioBoxRpm->Connect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioBoxRpmClicked), NULL, this);
    m_checkBoxGovStoreTeachedIn->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::onGovStoreTeachedInClicked), NULL, this);
    m_textCtrlMotConst->Connect(wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(MainFrame::OnTextCtrlMotConstUpdated), NULL, this);
    m_spinCtrlTpt1->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlPwmFreqUpdated), NULL, this);
    m_buttonRpmCalc->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonRpmCalcClicked), NULL, this);
    m_choiceTeleType->Connect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::onChoiceTeleType), NULL, this);
    m_spinCtrlStZero->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlStZeroUpdated), NULL, this);
    // m_spinCtrlStRange and m_spinCtrlPpmPeriod share one handler, so a change to either runs the
    // same code.
    m_spinCtrlStRange->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlRangeUpdated), NULL, this);
    m_spinCtrlPpmPeriod->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlRangeUpdated), NULL, this);
    m_checkBoxReverse->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxRevClicked), NULL, this);
    m_checkBoxTorqueType->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnTorqueTypeChoice), NULL, this);
    m_spinCtrlIGain->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIGainUpdated), NULL, this);
    m_spinCtrlIGainFract->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIGainFractUpdated), NULL, this);
    m_spinCtrlIOffset->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIOffsetUpdated), NULL, this);
    m_spinCtrlIOffsetFract->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIOffsetFractUpdated), NULL, this);
    m_checkBoxLockSetup->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxLockSetupClicked), NULL, this);
    m_checkBoxBeepShort->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxBeepShortClicked), NULL, this);
    m_choiceSigInType->Connect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::OnSigInTypeChoice), NULL, this);
    // The Id2 stick controls reuse the handlers of m_spinCtrlStZero and m_spinCtrlStRange, which
    // therefore run for either set.
    m_spinCtrlStZeroId2->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlStZeroUpdated), NULL, this);
    m_spinCtrlStRangeId2->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlRangeUpdated), NULL, this);
    m_buttonClear->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonClearClicked), NULL, this);
    m_choiceRpmSi->Connect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::onChoiceRpmSi), NULL, this);
    m_buttonReset->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::onButtonResetClicked), NULL, this);
    // The bottom-row buttons drive the worker jobs in Velkor_ConfigMainFrame; Read and Write are
    // created disabled, so their clicks arrive only once they have been enabled.
    m_buttonRead->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonReadClicked), NULL, this);
    // Connect stays enabled: its handler starts a connect while idle and, while that connect still
    // waits, aborts it and disables Read and Write.
    m_buttonConnect->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonConnectClicked), NULL, this);
    m_buttonWrite->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonWriteClicked), NULL, this);
    m_checkBoxUserView->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxUserViewClicked), NULL, this);

    // A char-hook event reaches the top-level window for a key pressed in any of its controls
    // before that control handles the key, so F1 is seen wherever the focus is.
    this->Connect(wxEVT_CHAR_HOOK, wxKeyEventHandler(MainFrame::OnContextHelpKey));
}

// Runs before the base wxFrame destructor destroys the children and the menu bar, so every control
// and menu pointer used here still points at a live object.
MainFrame::~MainFrame()
{
    // Disconnect Events
    this->Disconnect(m_menuFile->FindItemByPosition(0)->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuLoadClicked));
    // Menu items are found again by position, which holds only while the constructor appends them
    // as Load, Save, Exit.
    this->Disconnect(m_menuFile->FindItemByPosition(1)->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuSaveClicked));
    this->Disconnect(m_menuFile->FindItemByPosition(2)->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuExitClicked));
    this->Disconnect(m_menuConfig->FindItemByPosition(0)->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuConnection));
    this->Disconnect(m_menuHelp->FindItemByPosition(0)->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(MainFrame::OnMenuAbout));
    // Each Disconnect must repeat its Connect exactly; one that matches nothing returns false and
    // silently leaves the original entry in place.
    m_radioBoxModeSetting->Disconnect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioModeChanged), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_TOP, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_BOTTOM, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_LINEUP, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_LINEDOWN, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_PAGEUP, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_PAGEDOWN, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_THUMBTRACK, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_THUMBRELEASE, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_sliderBecVoltage->Disconnect(wxEVT_SCROLL_CHANGED, wxScrollEventHandler(MainFrame::onBecSlider), NULL, this);
    m_radioBoxPowerCut->Disconnect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioBoxPowerCutClicked), NULL, this);
    m_checkBoxFixedVoltage->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxFixedVoltageClicked), NULL, this);
    m_textCtrlFixedVoltage->Disconnect(wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(MainFrame::OnTextCtrlFixedVoltage), NULL, this);
    m_radioBtnAccuNixx->Disconnect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonAccuNixxClicked), NULL, this);
    m_radioBtnLiPo->Disconnect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonLiPoClicked), NULL, this);
    m_radioBtnLiFe->Disconnect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonLiFeClicked), NULL, this);
    m_radioBtnAccuCustom->Disconnect(wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(MainFrame::OnRadioButtonAccuCustomClicked), NULL, this);
    m_choiceTiming->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::OnChoiceTimingSelected), NULL, this);
    m_checkBoxAutotiming->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxAutotimingClicked), NULL, this);
    m_spinCtrlPwmFreq->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlPwmFreqUpdated), NULL, this);
    m_checkBoxFreewheel->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxFreewheelClicked), NULL, this);
    m_checkBoxRegBraking->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxFreewheelClicked), NULL, this);
    m_spinCtrlMinStartPwm->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlMinStartPwmUpdated), NULL, this);
    m_spinCtrlMaxStartPwm->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlMaxStartPwmUpdated), NULL, this);
    m_choiceThrResp->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::OnChoiceThrRespSelected), NULL, this);
    m_spinCtrlThrRespStart->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlThrRespStartUpdated), NULL, this);
    m_spinCtrlThrottleRespRun->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlThrottleRespRunUpdated), NULL, this);
    m_spinCtrlThrottleRespExpo->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlThrottleRespExpoUpdated), NULL, this);
    m_buttonShowSpinUp->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnShowSpinUpClicked), NULL, this);
    m_radioBoxBrake->Disconnect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioBoxBrakeClicked), NULL, this);
    m_radioBoxRpm->Disconnect(wxEVT_COMMAND_RADIOBOX_SELECTED, wxCommandEventHandler(MainFrame::OnRadioBoxRpmClicked), NULL, this);
    m_checkBoxGovStoreTeachedIn->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::onGovStoreTeachedInClicked), NULL, this);
    m_textCtrlMotConst->Disconnect(wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(MainFrame::OnTextCtrlMotConstUpdated), NULL, this);
    m_spinCtrlTpt1->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlPwmFreqUpdated), NULL, this);
    m_buttonRpmCalc->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonRpmCalcClicked), NULL, this);
    m_choiceTeleType->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::onChoiceTeleType), NULL, this);
    m_spinCtrlStZero->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlStZeroUpdated), NULL, this);
    m_spinCtrlStRange->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlRangeUpdated), NULL, this);
    m_spinCtrlPpmPeriod->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlRangeUpdated), NULL, this);
    m_checkBoxReverse->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxRevClicked), NULL, this);
    m_checkBoxTorqueType->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnTorqueTypeChoice), NULL, this);
    m_spinCtrlIGain->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIGainUpdated), NULL, this);
    m_spinCtrlIGainFract->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIGainFractUpdated), NULL, this);
    m_spinCtrlIOffset->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIOffsetUpdated), NULL, this);
    m_spinCtrlIOffsetFract->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlIOffsetFractUpdated), NULL, this);
    m_checkBoxLockSetup->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxLockSetupClicked), NULL, this);
    m_checkBoxBeepShort->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxBeepShortClicked), NULL, this);
    m_choiceSigInType->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::OnSigInTypeChoice), NULL, this);
    m_spinCtrlStZeroId2->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlStZeroUpdated), NULL, this);
    m_spinCtrlStRangeId2->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED, wxSpinEventHandler(MainFrame::OnSpinCtrlRangeUpdated), NULL, this);
    m_buttonClear->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonClearClicked), NULL, this);
    m_choiceRpmSi->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(MainFrame::onChoiceRpmSi), NULL, this);
    m_buttonReset->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::onButtonResetClicked), NULL, this);
    m_buttonRead->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonReadClicked), NULL, this);
    m_buttonConnect->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonConnectClicked), NULL, this);
    m_buttonWrite->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MainFrame::OnButtonWriteClicked), NULL, this);
    m_checkBoxUserView->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(MainFrame::OnCheckBoxUserViewClicked), NULL, this);

    // The char hook is disconnected last, matching its place at the end of the constructor.
    this->Disconnect(wxEVT_CHAR_HOOK, wxKeyEventHandler(MainFrame::OnContextHelpKey));
}

// Turns a plain F1 into a help event for the window the key was meant for, and swallows the key
// only when some handler answered that help event.
void MainFrame::OnContextHelpKey(wxKeyEvent& event)
{
    // Skipped up front so that every other key, and an F1 that nobody answers, still goes on to
    // the focused control; only a handled help event undoes this below.
    event.Skip();
    // Only a bare F1 counts: with Shift, Ctrl, Alt or any other modifier the key passes through
    // untouched.
    if (event.GetKeyCode() != WXK_F1 || event.HasAnyModifiers())
        return;

    // The key event comes from the focused control; its help event travels
    // up the window tree until a window with a help text shows it.
    wxWindow* target = dynamic_cast<wxWindow*>(event.GetEventObject());
    // The event object is the window the key was sent to; when it is not a window or is the frame
    // itself, the currently focused window is used instead.
    if (!target || target == this)
        target = wxWindow::FindFocus();
    // No focused window at all: there is nothing to show help for, and the key keeps its skip.
    if (!target)
        return;
    // The help event carries the target's id and the mouse position at the moment of the key;
    // Origin_Keyboard tells the provider that this point did not come from a click on the control.
    wxHelpEvent help(wxEVT_HELP, target->GetId(), wxGetMousePosition(), wxHelpEvent::Origin_Keyboard);
    // Handlers that show help read the window from the event object, which is empty until set
    // here.
    help.SetEventObject(target);
    // ProcessEvent returns true once a handler has dealt with the event without skipping it; then
    // F1 stops here instead of also reaching the control as an ordinary key.
    if (target->GetEventHandler()->ProcessEvent(help))
        event.Skip(false);
}

// Builds the Control, progress and connection boxes side by side and appends them as row 1 of
// m_sizerMain, so m_sizerMain must already exist and hold the notebook.
void MainFrame::BuildBottomRow()
{
    wxFlexGridSizer* sizerBottom;
    // One row of three boxes with column 0 growable: extra width goes to the Control box while the
    // progress and connection boxes keep their minimum widths.
    sizerBottom = new wxFlexGridSizer(1, 3, 0, 0);
    sizerBottom->AddGrowableCol(0);
    sizerBottom->SetFlexibleDirection(wxBOTH);
    sizerBottom->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxStaticBoxSizer* sizerControl;
    sizerControl = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxT("Control"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    wxFlexGridSizer* sizerButtons;
    // Four cells: Read, Connect, Write and the user-view checkbox. Columns 0 to 2 grow and share
    // extra width equally, and the checkbox column keeps its own width.
    sizerButtons = new wxFlexGridSizer(1, 4, 0, 0);
    sizerButtons->AddGrowableCol(0);
    sizerButtons->AddGrowableCol(1);
    sizerButtons->AddGrowableCol(2);
    sizerButtons->SetFlexibleDirection(wxBOTH);
    sizerButtons->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_buttonRead = new wxButton(this, wxID_ANY, wxT("Read"), wxDefaultPosition, wxDefaultSize, 0);
    // Read starts disabled, so OnButtonReadClicked cannot run until something enables the button.
    m_buttonRead->Enable(false);

    sizerButtons->Add(m_buttonRead, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Connect is the one button enabled at start; OnButtonConnectClicked relabels it Abort while a
    // connect waits for the target and back to Connect when that connect is aborted.
    m_buttonConnect = new wxButton(this, wxID_ANY, wxT("Connect"), wxDefaultPosition, wxDefaultSize, 0);
    sizerButtons->Add(m_buttonConnect, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_buttonWrite = new wxButton(this, wxID_ANY, wxT("Write"), wxDefaultPosition, wxDefaultSize, 0);
    // Write starts disabled like Read; even once enabled, its handler still refuses while a
    // previous job is ending.
    m_buttonWrite->Enable(false);

    sizerButtons->Add(m_buttonWrite, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Kept as a member, unlike the local sizers around it, so the checkbox's cell stays reachable
    // after construction.
    m_sizerUserView = new wxBoxSizer(wxVERTICAL);

    m_checkBoxUserView = new wxCheckBox(this, wxID_ANY, wxT("User view"), wxDefaultPosition, wxDefaultSize, 0);
    m_sizerUserView->Add(m_checkBoxUserView, 0, wxALL, 5);

    // A flex grid ignores the proportion; wxEXPAND alone makes this sizer fill its cell.
    sizerButtons->Add(m_sizerUserView, 1, wxEXPAND, 5);

    sizerControl->Add(sizerButtons, 1, wxEXPAND, 5);

    sizerBottom->Add(sizerControl, 1, wxEXPAND, 5);

    wxStaticBoxSizer* sizerProgressBox;
    sizerProgressBox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxT("progress"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    // A 1x1 grid with nothing growable holds only the gauge, so the gauge keeps its best width
    // inside the progress box.
    m_sizerProgress = new wxFlexGridSizer(1, 1, 0, 0);
    m_sizerProgress->SetFlexibleDirection(wxBOTH);
    m_sizerProgress->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // A range of 100 makes the values percentages: OnProcessGaugeEvent passes the event's integer
    // straight to SetValue, and the worker sets m_gaugePercent to 100 at the end of a connect that
    // logged in.
    m_gaugeProgress = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL);
    // Starts empty; a Connect click also resets it to 0 before the worker starts.
    m_gaugeProgress->SetValue(0);
    m_sizerProgress->Add(m_gaugeProgress, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizerProgressBox->Add(m_sizerProgress, 1, wxEXPAND | wxALL, 5);

    sizerBottom->Add(sizerProgressBox, 1, wxEXPAND, 5);

    wxStaticBoxSizer* sizerConnection;
    sizerConnection = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxT("connection"), wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox")), wxVERTICAL);

    // wxALIGN_CENTER_HORIZONTAL dropped: wxEXPAND already fills the width.
    m_textCtrlConnection = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    // Proportion 1 stretches the text field down the vertical box and wxEXPAND fills its width, so
    // it takes the whole connection box.
    sizerConnection->Add(m_textCtrlConnection, 1, wxEXPAND | wxALL, 5);

    sizerBottom->Add(sizerConnection, 1, wxEXPAND, 5);

    // Second item of m_sizerMain, so it lands in row 1, which is not growable and keeps its
    // minimum height; the proportion is ignored by the flex grid.
    m_sizerMain->Add(sizerBottom, 1, wxEXPAND, 5);
}
