// Layout of the connection settings dialog: the port name, the list of
// virtual COM ports and the adapter check. Handlers that do work are
// overridden by ConfigDialogComm.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class DialogComm : public wxDialog {
protected:
    wxStaticText* m_staticTextInterfaceName;
    wxTextCtrl* m_textCtrlConn;
    wxStaticText* m_staticTextInterfaceSelection;
    wxChoice* m_choiceComPort;
    wxButton* m_buttonCheck;
    wxStdDialogButtonSizer* m_sdbSizerComm;
    wxButton* m_buttonCommOk;
    wxButton* m_buttonCommCancel;
    wxButton* m_buttonCommHelp;  // flashpad only; null in tunedesk

    virtual void OnTextCtrlConnChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCoiceComPortClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnButtonCheckClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCommCancelButtonClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCommOkButtonClicked(wxCommandEvent& event) { event.Skip(); }

public:
    DialogComm(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxT("Communication"),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_DIALOG_STYLE);
    ~DialogComm() override;
};
