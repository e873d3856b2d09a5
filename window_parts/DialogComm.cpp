/*
 * Builds the connection dialog's controls inside one static box sizer: the name field, the port
 * list beside the Check button, then OK, Cancel and, when kFlashpadLink is set, Help. The
 * constructor connects five events to the virtual handlers, so ConfigDialogComm's overrides run in
 * place of the base versions, which only Skip. The destructor disconnects the same five.
 */
#include "DialogComm.h"

#include "LinkVariant.h"

#include <wx/statbox.h>

DialogComm::DialogComm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxT("dialog"))
{
    // Default hints set no minimum or maximum of their own; the dialog's size comes from the
    // sizer's Fit at the end.
    this->SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxStaticBoxSizer* sbSizerComm;
    sbSizerComm = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxT("Communication")), wxVERTICAL);

    m_staticTextInterfaceName = new wxStaticText(this, wxID_ANY, wxT("Interface name"), wxDefaultPosition,
                                                 wxDefaultSize, 0);
    // -1 turns wrapping off, so the label keeps to one line.
    m_staticTextInterfaceName->Wrap(-1);
    sbSizerComm->Add(m_staticTextInterfaceName, 0, wxTOP | wxRIGHT | wxLEFT, 5);

    m_textCtrlConn = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    // Room for a port named by the stable path of a common USB serial
    // adapter, and two characters to spare: the toolkit knows the field's
    // frame only once it is on screen. A longer name scrolls in the field.
    m_textCtrlConn->SetMinSize(m_textCtrlConn->GetSizeFromTextSize(
        m_textCtrlConn->GetTextExtent(wxT("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0MM")).x));
    // wxEXPAND lets the field take the box's full width when that is wider than its minimum.
    sbSizerComm->Add(m_textCtrlConn, 0, wxEXPAND | wxBOTTOM | wxRIGHT | wxLEFT, 5);

    m_staticTextInterfaceSelection = new wxStaticText(this, wxID_ANY, wxT("Interface Selection"),
                                                      wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextInterfaceSelection->Wrap(-1);
    sbSizerComm->Add(m_staticTextInterfaceSelection, 0, wxALL, 5);

    wxFlexGridSizer* fgSizerPort;
    // Two columns put the Check button beside the list; the two items fill only the first row.
    fgSizerPort = new wxFlexGridSizer(2, 2, 0, 0);
    fgSizerPort->SetFlexibleDirection(wxBOTH);
    fgSizerPort->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // Thirteen placeholder entries; the count below is taken from the array's size (13 here), so
    // the list and its count stay in step.
    wxString m_choiceComPortChoices[] = {wxT("--"), wxT("--"), wxT("--"), wxT("--"), wxT("--"),
                                         wxT("--"), wxT("--"), wxT("--"), wxT("--"), wxT("--"),
                                         wxT("--"), wxT("--"), wxT("--")};
    int m_choiceComPortNChoices = sizeof(m_choiceComPortChoices) / sizeof(wxString);
    m_choiceComPort = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_choiceComPortNChoices,
                                   m_choiceComPortChoices, 0);
    m_choiceComPort->SetSelection(0);
    // A fixed minimum width of 100 pixels applies only when kFlashpadLink is set; otherwise the
    // list is as wide as its entries need.
    if (kFlashpadLink)
        m_choiceComPort->SetMinSize(wxSize(100, -1));
    fgSizerPort->Add(m_choiceComPort, 0, wxALL, 5);

    m_buttonCheck = new wxButton(this, wxID_ANY, wxT("Check"), wxDefaultPosition, wxDefaultSize, 0);
    if (kFlashpadLink)
        m_buttonCheck->SetToolTip(wxT("Connect Adapter and Click"));
    else
        m_buttonCheck->SetToolTip(wxT("Plug USB-Adapter to PC then click \"Check\" to find the interface"));
    fgSizerPort->Add(m_buttonCheck, 0, wxALL, 5);

    sbSizerComm->Add(fgSizerPort, 1, wxEXPAND, 5);

    m_sdbSizerComm = new wxStdDialogButtonSizer();
    m_buttonCommOk = new wxButton(this, wxID_OK);
    m_sdbSizerComm->AddButton(m_buttonCommOk);
    m_buttonCommCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizerComm->AddButton(m_buttonCommCancel);
    // Help exists only when kFlashpadLink is set, and no handler is connected to it here, so any
    // code that uses it must check for null.
    m_buttonCommHelp = NULL;
    if (kFlashpadLink) {
        m_buttonCommHelp = new wxButton(this, wxID_HELP);
        m_sdbSizerComm->AddButton(m_buttonCommHelp);
    }
    // Realize arranges the added buttons in the platform's order, so it must come after every
    // AddButton.
    m_sdbSizerComm->Realize();
    sbSizerComm->Add(m_sdbSizerComm, 1, wxEXPAND, 5);

    // The dialog takes ownership of the sizer, and Fit then sizes it to the contents, including
    // the name field's minimum width.
    this->SetSizer(sbSizerComm);
    this->Layout();
    sbSizerComm->Fit(this);

    // Connect Events
    m_textCtrlConn->Connect(wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(DialogComm::OnTextCtrlConnChanged),
                            NULL, this);
    // The handlers are virtual, so connecting through DialogComm's member pointers still calls a
    // subclass's override.
    m_choiceComPort->Connect(wxEVT_COMMAND_CHOICE_SELECTED,
                             wxCommandEventHandler(DialogComm::OnCoiceComPortClicked), NULL, this);
    m_buttonCheck->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(DialogComm::OnButtonCheckClicked),
                           NULL, this);
    m_buttonCommCancel->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                                wxCommandEventHandler(DialogComm::OnCommCancelButtonClicked), NULL, this);
    m_buttonCommOk->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                            wxCommandEventHandler(DialogComm::OnCommOkButtonClicked), NULL, this);
}

// Disconnect matches only with the same event type, handler and sink as the Connect calls in the
// constructor.
DialogComm::~DialogComm()
{
    // Disconnect Events
    m_textCtrlConn->Disconnect(wxEVT_COMMAND_TEXT_UPDATED,
                               wxCommandEventHandler(DialogComm::OnTextCtrlConnChanged), NULL, this);
    m_choiceComPort->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED,
                                wxCommandEventHandler(DialogComm::OnCoiceComPortClicked), NULL, this);
    m_buttonCheck->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                              wxCommandEventHandler(DialogComm::OnButtonCheckClicked), NULL, this);
    m_buttonCommCancel->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                   wxCommandEventHandler(DialogComm::OnCommCancelButtonClicked), NULL, this);
    m_buttonCommOk->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                               wxCommandEventHandler(DialogComm::OnCommOkButtonClicked), NULL, this);
}
