#include "ConfigDialogComm.h"

#include "ByteText.h"
#include "CommCfg.h"
#include "SerialDeviceMap.h"
#include "TextOfBytes.h"

#include <wx/msgdlg.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kPortTextMax = 15;      // characters of a port text that count
constexpr size_t kQueryBufferChars = 130;  // a 260-byte buffer of 16-bit characters, terminator included
constexpr int kComparedPositions = 20;

// The port number after the first three characters of a text such as "COM12";
// -1 when there is no number of 1 or more there.
int32_t PortNumber(const wxString& text)
{
    long long number = 0;
    size_t i = 3;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = number * 10 + (text[i] - '0');
        if (number > INT32_MAX)
            return -1;
    }
    if (i == 3 || number == 0)
        return -1;
    return static_cast<int32_t>(number);
}

}  // namespace

ConfigDialogComm::ConfigDialogComm(wxWindow* parent) : DialogComm(parent, wxID_ANY, wxT("Communication"))
{
    // The title bar's close box only hides a dialog that runs beside its
    // window; OK and Cancel are the ways out that destroy it.
    Bind(wxEVT_CLOSE_WINDOW, &ConfigDialogComm::OnCloseBox, this);

    m_readName = ReadPortName();
    ShowInField(TextOfBytes(m_readName));
    m_shownName = m_textCtrlConn->GetValue();

    GetComPorts();
    std::memcpy(m_oldPorts, m_newPorts, sizeof m_oldPorts);
}

int ConfigDialogComm::GetComPorts()
{
    std::memset(m_newPorts, 0, sizeof m_newPorts);

    std::vector<SerialMapEntry> map;
    if (!ReadSerialDeviceMap(map)) {
        std::printf("konnte REG-Path nicht oeffnen!!");
        std::fflush(stdout);
        return -1;
    }

    int count = 0;
    for (int index = 0; index < kSearchedPorts; ++index) {
        const std::string valueName = SerialMapValueName(index);
        const SerialMapEntry* entry = nullptr;
        for (const SerialMapEntry& candidate : map) {
            if (candidate.valueName == valueName) {
                entry = &candidate;
                break;
            }
        }
        // A value whose text does not fit the query buffer counts as missing.
        if (!entry || entry->portText.size() + 1 > kQueryBufferChars)
            continue;

        wxString text = TextOfBytes(entry->portText).Left(kPortTextMax);
        m_newPorts[count] = PortNumber(text);
        m_foundPortTexts[count] = text;
        if (static_cast<unsigned>(count) < m_choiceComPort->GetCount())
            m_choiceComPort->SetString(count, text);
        ++count;
    }
    if (static_cast<unsigned>(count) < m_choiceComPort->GetCount())
        m_choiceComPort->SetString(count, wxT("--"));
    return count;
}

int ConfigDialogComm::COM_exists(int n)
{
    if (n < 1 || n > 255)
        return 0;
    std::string device = ResolvePortName("COM" + std::to_string(n));
    struct stat info;
    return !device.empty() && stat(device.c_str(), &info) == 0 ? 1 : 0;
}

int ConfigDialogComm::SearchPCIface(wchar_t*)
{
    return 0;
}

void ConfigDialogComm::OnTextCtrlConnChanged(wxCommandEvent&)
{
}

void ConfigDialogComm::OnCoiceComPortClicked(wxCommandEvent&)
{
    ShowInField(m_choiceComPort->GetStringSelection());
}

void ConfigDialogComm::OnButtonCheckClicked(wxCommandEvent&)
{
    int found = GetComPorts();
    if (found <= 0)
        return;

    for (int i = 0; i < kComparedPositions; ++i)
        std::printf("%d: New:%d Old:%d|", i, m_newPorts[i], m_oldPorts[i]);
    std::printf("\n");
    std::fflush(stdout);

    for (int i = 0; i < kComparedPositions; ++i) {
        if (m_newPorts[i] == m_oldPorts[i])
            continue;
        std::printf("A: %d\n", m_newPorts[i]);
        std::fflush(stdout);
        if (static_cast<unsigned>(i) < m_choiceComPort->GetCount()) {
            m_choiceComPort->SetSelection(i);
            ShowInField(m_choiceComPort->GetStringSelection());
        } else {
            // The list has no entry for this position: the field still gets
            // the port, the list keeps its selection.
            ShowInField(i < found ? m_foundPortTexts[i] : wxString(wxT("--")));
        }
        break;
    }

    std::memcpy(m_oldPorts, m_newPorts, sizeof m_oldPorts);
}

void ConfigDialogComm::OnCommCancelButtonClicked(wxCommandEvent&)
{
    Destroy();
}

void ConfigDialogComm::OnCommOkButtonClicked(wxCommandEvent&)
{
    // An unchanged field writes the bytes it was read from: a name that is
    // not UTF-8 still names the same device.
    const wxString text = m_textCtrlConn->GetValue();
    std::string name = m_readName;
    if (text != m_shownName) {
        const wxScopedCharBuffer utf8 = text.utf8_str();
        name.assign(utf8.data(), utf8.length());
    }
    name.erase(std::min(name.find_first_of("\r\n"), name.size()));
    // A name longer than any path would be opened cut or not at all: the
    // dialog stays, so that the user can shorten it or cancel.
    if (!PortNameFits(name)) {
        ReportTooLongPortName(name.size());
        return;
    }
    PortNameNotSaved why;
    if (!WritePortName(name, &why))
        ReportUnsavedPortName(why);
    Destroy();
}

void ConfigDialogComm::ReportUnsavedPortName(const PortNameNotSaved& why)
{
    wxString message = wxString(kCommCfgFileName) + wxT(" could not be saved in ") + TextOfBytes(why.folder) +
                       wxT(": ") + wxString(std::strerror(why.error));
    if (why.earlierNameLost)
        message += wxT("\n\nIt was written over in place and no longer holds the earlier port name: name the port "
                       "again.");
    wxMessageBox(message, wxT("Connection not saved"), wxOK | wxICON_ERROR, this);
}

void ConfigDialogComm::ReportTooLongPortName(size_t length)
{
    const wxString message = wxString::Format(wxT("The port name is %zu bytes long, longer than any device "
                                                  "path can be (%zu bytes).\n%s was not changed."),
                                              length, kPortNameMax, kCommCfgFileName);
    wxMessageBox(message, wxT("Connection not saved"), wxOK | wxICON_ERROR, this);
}

void ConfigDialogComm::OnCloseBox(wxCloseEvent& event)
{
    if (event.CanVeto())
        Hide();
    else
        Destroy();
}

void ConfigDialogComm::ShowInField(const wxString& text)
{
    m_textCtrlConn->ChangeValue(text);
}

ConfigDialogComm* ShowConnectionDialog()
{
    ConfigDialogComm* dialog = new ConfigDialogComm(NULL);
    dialog->Show(true);
    return dialog;
}
