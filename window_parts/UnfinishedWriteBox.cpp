/*
 * Builds and shows the parentless error box for a parameter write that did not complete.
 */
#include "UnfinishedWriteBox.h"

#include "ParentlessBoxes.h"

#include <wx/msgdlg.h>

wxString UnfinishedParameterWriteText(bool recordBytesSent)
{
    return recordBytesSent ? wxT("The parameter write did not complete: the ESC may now hold a partial parameter record.")
                           : wxT("The parameter write did not complete: no parameter was sent to the ESC, so its "
                                 "parameter record is most likely unchanged.");
}

void TellUnfinishedParameterWrite(const wxString& whatHappened, const wxString& whatToDo)
{
    // A blank line parts what happened from what to do.
    NoticeWithoutParent(whatHappened + wxT("\n\n") + whatToDo, wxT("Parameter write failed"), wxICON_ERROR);
}
