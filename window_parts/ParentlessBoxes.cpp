/*
 * Both boxes run modally with a null parent, and wxDIALOG_NO_PARENT keeps them unowned.
 */
#include "ParentlessBoxes.h"

#include <wx/msgdlg.h>

bool AskWithoutParent(const wxString& question, const wxString& caption, AnswerByDefault byDefault)
{
    // wxNO_DEFAULT makes No the default button; 0 keeps Yes as the default.
    const long defaultButton = byDefault == AnswerByDefault::No ? wxNO_DEFAULT : 0;
    wxMessageDialog box(nullptr, question, caption, wxYES_NO | defaultButton | wxICON_QUESTION | wxDIALOG_NO_PARENT);
    return box.ShowModal() == wxID_YES;
}

void NoticeWithoutParent(const wxString& message, const wxString& caption, long iconStyle)
{
    wxMessageDialog box(nullptr, message, caption, wxOK | iconStyle | wxDIALOG_NO_PARENT);
    box.ShowModal();
}
