#include "UnfinishedWriteBox.h"

#include "ParentlessBoxes.h"

#include <wx/msgdlg.h>

void TellUnfinishedParameterWrite(const wxString& whatToDo)
{
    NoticeWithoutParent(wxT("The parameter write did not end: the ESC may now hold a partial parameter record.\n\n") +
                            whatToDo,
                        wxT("Parameter write failed"), wxICON_ERROR);
}
