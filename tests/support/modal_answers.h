// Answers every modal dialog (message boxes included) while in scope, and
// records what each one said.
#pragma once

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include <deque>
#include <functional>
#include <vector>

struct ShownDialog {
    wxString message;  // the message of a message box, empty for other dialogs
    wxString caption;  // the dialog's title
    long style = 0;    // a message box's style (wxYES_NO, wxICON_ERROR, ...)
    // Whether the toolkit shows it over a window: one made without a parent
    // still gets the active or main window, unless it asks for none.
    bool hasParent = false;
};

class ModalAnswers : public wxModalDialogHook {
public:
    ModalAnswers();
    ~ModalAnswers() override;

    // Queue the return code for the next dialog (wxID_YES, wxID_NO, wxID_OK,
    // wxID_CANCEL...). Without a queued answer a dialog gets wxID_OK, or wxID_YES
    // for a Yes/No box.
    void Answer(int code) { m_answers.push_back(code); }

    // Called for every dialog before it is answered; may return a code
    // (or -1 to use the queue) for dialogs such as file dialogs.
    std::function<int(wxDialog*)> onDialog;

    const std::vector<ShownDialog>& Shown() const { return m_shown; }
    void Clear() { m_shown.clear(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::deque<int> m_answers;
    std::vector<ShownDialog> m_shown;
};

// Passes when no dialog was shown; names the first one otherwise.
testing::AssertionResult NoneShown(const ModalAnswers& answers);
