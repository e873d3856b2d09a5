/*
 * Checks that a text control is at least as wide as the toolkit says a control around the given
 * text must be, and reports both widths when it is not.
 */
#include "text_fit.h"

#include <wx/textctrl.h>

testing::AssertionResult ShowsWhole(wxTextCtrl* field, const wxString& text)
{
    field->ChangeValue(text);
    const int needed = field->GetSizeFromTextSize(field->GetTextExtent(text).x).x;
    if (field->GetSize().x >= needed)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << text << "\" needs " << needed << " pixels, the field has "
                                       << field->GetSize().x;
}
