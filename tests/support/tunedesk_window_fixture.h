// The real configuration window in a fresh working folder, with every modal
// dialog answered by the test.
#pragma once

#include "tunedesk_probe.h"
#include "modal_answers.h"
#include "record_bytes.h"
#include "sample_records.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include <string>

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Puts a record into the window and shows it, as a connect does.
    void ShowRecord(const EEConfig_tag& record);

    // The user picks `item` in the "Mode Setting" radio box.
    void ChooseMode(int item);
    // File > Load and File > Save, as the menu runs them.
    void Load();
    void Save();

    // The next file dialog confirms `path`; `afterChoosing` runs once the
    // dialog holds the path, before the dialog returns.
    void ChooseFileNext(const std::string& path, std::function<void()> afterChoosing = {});
    // The next file dialog is cancelled.
    void CancelFileNext();

    bool PagesEnabled() const;
    // The message boxes shown, file dialogs left out.
    std::vector<ShownDialog> MessageBoxes() const;

    TempWorkingFolder folder;
    ModalAnswers answers;
    TunedeskProbe* window = nullptr;
    // Title, wildcard and style of the last file dialog.
    wxString fileDialogTitle;
    wxString fileDialogWildcard;
    long fileDialogStyle = 0;
    int fileDialogs = 0;

private:
    void NoteFileDialog(const wxFileDialog& files);
};
