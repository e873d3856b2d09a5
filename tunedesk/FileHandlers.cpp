// Configuration files: File > Load and File > Save.
#include "Velkor_ConfigMainFrame.h"

#include "ConfigFiles.h"
#include "LocalCommands.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace {

const char* const kConfigFileFilter = "VKP files (*.vkp)|*.vkp| Hex files (*.hex)|*.hex| All files(*.*)|*.*";

// A file that cannot be opened gets the plain notice; a file that opened but
// could not be loaded or saved whole gets the error icon.
void ShowFileProblem(wxWindow* parent, const ConfigFileResult& result)
{
    long style = wxOK;
    if (result.status != ConfigFileStatus::CannotOpen)
        style |= wxICON_ERROR;
    wxMessageDialog box(parent, wxString::FromUTF8(result.message), "Selected file", style);
    box.ShowModal();
}

} // namespace

void Velkor_ConfigMainFrame::FileOpen(wxCommandEvent&)
{
    wxFileDialog dialog(this, "Open Velkor Config-File", "", "", kConfigFileFilter, wxFD_OPEN);
    dialog.Centre();
    if (dialog.ShowModal() == wxID_OK) {
        const std::string path(dialog.GetPath().utf8_str());
        // The record changes only when the file held all of it.
        const ConfigFileResult result = LoadConfigFile(path, m_config, [&path] {
            if (TriggersReadCommand(path))
                RunLocalCommandFile(kReadCommandFile);
        });
        if (result.Ok()) {
            CopyValuesToWidgets();
            m_buttonWrite->Enable();
        } else {
            ShowFileProblem(this, result);
        }
    }
    // Also after Cancel: a file can be loaded or saved without a controller.
    EnableAllPanels(true);
}

void Velkor_ConfigMainFrame::FileSave(wxCommandEvent&)
{
    // Before the dialog, so the record holds the controls' values even when
    // the user cancels.
    CopyWidgetValuesToConfig();

    wxFileDialog dialog(this, "Testing save file dialog", "", "unnamed.vkp", kConfigFileFilter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;

    const std::string path(dialog.GetPath().utf8_str());
    const ConfigFileResult result = SaveConfigFile(path, m_config);
    if (!result.Ok()) {
        ShowFileProblem(this, result);
        return;
    }
    if (TriggersWriteCommand(path))
        RunLocalCommandFile(kWriteCommandFile);
}
