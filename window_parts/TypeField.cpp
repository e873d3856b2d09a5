/*
 * Widens a type field once its top-level window is shown, to fit eight-digit hexadecimal types and
 * the given names.
 */
#include "TypeField.h"

#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {

void Widen(wxTextCtrl* field, const std::vector<std::string>& names)
{
    int widest = 0;
    // Eight copies of the widest digit bound any eight-digit type in a proportional font.
    for (const wxUniChar digit : wxString(wxT("0123456789ABCDEF")))
        widest = std::max(widest, field->GetTextExtent(wxString(digit, 8)).x);
    for (const std::string& name : names)
        widest = std::max(widest, field->GetTextExtent(wxString::FromUTF8(name.c_str())).x);
    field->SetMinSize(wxSize(field->GetSizeFromTextSize(widest).x, field->GetSize().y));
}

}  // namespace

void FitTypeField(wxTextCtrl* field, std::vector<std::string> names)
{
    wxGetTopLevelParent(field)->Bind(wxEVT_SHOW, [field, names = std::move(names)](wxShowEvent& event) {
        // Skip lets the window's other show handlers run too.
        event.Skip();
        if (event.IsShown())
            Widen(field, names);
    });
}
