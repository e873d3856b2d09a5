// The connection settings dialog: names the port in "comm.cfg" and finds the
// COM port of a USB serial adapter plugged in while it is open.
#pragma once

#include "DialogComm.h"
#include "SerialDeviceMap.h"

#include <cstdint>
#include <string>

struct PortNameNotSaved;

class ConfigDialogComm : public DialogComm {
public:
    explicit ConfigDialogComm(wxWindow* parent);

    // Lists the virtual COM ports of the serial device map. Returns how many
    // were found (0 to 16), or -1 when the map cannot be read.
    int GetComPorts();

    // 1 when COM port n (1..255) exists on this machine, else 0.
    static int COM_exists(int n);

    // Looks for nothing; kept for callers that ask.
    static int SearchPCIface(wchar_t* name);

    // The dialog has no parent but belongs to the program's window: open or
    // hidden by its close box, it must not keep the program running once that
    // window has closed.
    bool ShouldPreventAppExit() const override { return false; }

protected:
    void OnTextCtrlConnChanged(wxCommandEvent& event) override;
    void OnCoiceComPortClicked(wxCommandEvent& event) override;
    void OnButtonCheckClicked(wxCommandEvent& event) override;
    void OnCommCancelButtonClicked(wxCommandEvent& event) override;
    void OnCommOkButtonClicked(wxCommandEvent& event) override;

    static constexpr int kPortSlots = 256;
    static constexpr int kSearchedPorts = kSerialMapSize;

    // Port number by list position of the latest and the previous search; 0
    // after the last port found, -1 for a port whose text gives no number.
    int32_t m_newPorts[kPortSlots];
    int32_t m_oldPorts[kPortSlots];

private:
    void OnCloseBox(wxCloseEvent& event);
    void ShowInField(const wxString& text);
    // A box naming "comm.cfg", the folder where its write failed and the
    // system's reason, and whether the file lost the name it held.
    void ReportUnsavedPortName(const PortNameNotSaved& why);
    // A box saying that a name of `length` bytes is too long to be saved.
    void ReportTooLongPortName(size_t length);

    // Texts of the latest search by position, also for the positions the
    // list has no entry for.
    wxString m_foundPortTexts[kSearchedPorts];

    // The port name as read from "comm.cfg" and as the field first showed it.
    std::string m_readName;
    wxString m_shownName;
};

// Opens one more connection dialog beside the calling window: no parent, no
// modal loop; it destroys itself on OK or Cancel.
ConfigDialogComm* ShowConnectionDialog();
