/*
 * Builds the real window fresh for each test, shows it and drains pending events, then drives File
 * > Load and File > Save by calling their handlers directly while ModalAnswers answers the dialogs
 * they open. Scripted file-dialog answers count each file dialog and keep its title, wildcard and
 * style. Message boxes are read back from what ModalAnswers recorded. Teardown drops the dialog
 * script before destroying the window, then pumps so the window is gone before the next test.
 */
#include "tunedesk_window_fixture.h"

#include "event_pump.h"
#include "user_actions.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

WindowTest::WindowTest()
{
    window = new TunedeskProbe;
    window->Show();
    PumpEvents();
}

WindowTest::~WindowTest()
{
    answers.onDialog = nullptr;
    window->Destroy();
    PumpEvents();
}

void WindowTest::ShowRecord(const EEConfig_tag& record)
{
    window->ShowRecord(record);
    answers.Clear();
}

void WindowTest::ChooseMode(int item)
{
    Choose(window->m_radioBoxModeSetting, item);
}

void WindowTest::Load()
{
    wxCommandEvent unused;
    window->FileOpen(unused);
}

void WindowTest::Save()
{
    wxCommandEvent unused;
    window->FileSave(unused);
}

void WindowTest::NoteFileDialog(const wxFileDialog& files)
{
    ++fileDialogs;
    fileDialogTitle = files.GetMessage();
    fileDialogWildcard = files.GetWildcard();
    fileDialogStyle = files.GetWindowStyle();
}

void WindowTest::ChooseFileNext(const std::string& path, std::function<void()> afterChoosing)
{
    answers.onDialog = [this, path, afterChoosing](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return -1;
        NoteFileDialog(*files);
        // The toolkit's chooser takes the path over asynchronously.
        const wxString wanted = wxString::FromUTF8(path);
        files->SetPath(wanted);
        // PumpUntil waits for the chooser to report the same path back; if it never does, the
        // expectation fails but the dialog still returns OK.
        EXPECT_TRUE(PumpUntil([&] { return files->GetPath() == wanted; }))
            << "the file dialog did not take " << path;
        if (afterChoosing)
            afterChoosing();
        return int(wxID_OK);
    };
}

void WindowTest::CancelFileNext()
{
    answers.onDialog = [this](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return -1;
        NoteFileDialog(*files);
        return int(wxID_CANCEL);
    };
}

bool WindowTest::PagesEnabled() const
{
    return window->m_panelGeneral->IsEnabled() && window->m_panelAdvanced->IsEnabled() &&
           window->m_panelLog->IsEnabled() && window->m_panelSpecial->IsEnabled();
}

std::vector<ShownDialog> WindowTest::MessageBoxes() const
{
    // Dialogs recorded with an empty message are left out, which is how file dialogs drop from the
    // list.
    std::vector<ShownDialog> boxes;
    for (const ShownDialog& shown : answers.Shown())
        if (!shown.message.empty())
            boxes.push_back(shown);
    return boxes;
}
