/*
 * Drives the connection dialog as a user would: the menu opens a dialog, a depth-first search
 * finds its text field, and the helpers either type a name and press OK or read the field and
 * cancel. The newest dialog is found by title among the top-level windows, skipping any already
 * scheduled for destruction, so a closed but undeleted dialog does not count.
 */
#include "connection_dialog_use.h"

#include "event_pump.h"
#include "user_actions.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>

namespace {

wxTextCtrl* FindTextField(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            return text;
        // Depth-first: the first text control in child order wins, at any depth.
        if (wxTextCtrl* text = FindTextField(child))
            return text;
    }
    return nullptr;
}

// The field of a dialog opened from `frame`'s menu, or null (a failure).
wxTextCtrl* OpenFromMenu(wxFrame* frame, wxDialog*& dialog)
{
    ChooseMenu(frame, "Config", "Connection");
    dialog = NewestConnectionDialog();
    wxTextCtrl* field = dialog ? FindTextField(dialog) : nullptr;
    if (!field)
        ADD_FAILURE() << "Config > Connection opened no dialog with a name field";
    return field;
}

}  // namespace

wxDialog* NewestConnectionDialog()
{
    wxDialog* newest = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        // The loop keeps the last match, so the dialog latest in the top-level list is returned.
        if (dialog && dialog->GetTitle() == "Communication" && !wxTheApp->IsScheduledForDestruction(dialog))
            newest = dialog;
    }
    return newest;
}

bool NamePortInNewDialog(wxFrame* frame, const std::string& name)
{
    wxDialog* dialog = nullptr;
    wxTextCtrl* field = OpenFromMenu(frame, dialog);
    if (!field)
        return false;
    field->SetValue(wxString::FromUTF8(name));
    Press(dialog->FindWindow(wxID_OK));
    PumpEvents();
    // If this dialog is still the newest open one after events ran, OK did not close it.
    return NewestConnectionDialog() != dialog;
}

std::string PortNameInNewDialog(wxFrame* frame)
{
    wxDialog* dialog = nullptr;
    wxTextCtrl* field = OpenFromMenu(frame, dialog);
    if (!field)
        return "";
    const std::string shown = Text(field);
    Press(dialog->FindWindow(wxID_CANCEL));
    PumpEvents();
    return shown;
}
