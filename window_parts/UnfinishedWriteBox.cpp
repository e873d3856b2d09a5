#include "UnfinishedWriteBox.h"

#include "ParentlessBoxes.h"

#include <wx/msgdlg.h>

void TellUnfinishedParameterWrite(bool recordBytesSent, const wxString& whatToDo)
{
    const wxString whatHappened =
        recordBytesSent ? wxT("The parameter write did not complete: the ESC may now hold a partial parameter record.")
                        : wxT("The parameter write did not complete: no parameter was sent to the ESC, so its "
                              "parameter record is most likely unchanged.");
    NoticeWithoutParent(whatHappened + wxT("\n\n") + whatToDo, wxT("Parameter write failed"), wxICON_ERROR);
}
