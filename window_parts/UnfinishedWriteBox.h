// The box a window shows before it goes when the parameter write that its
// close waited for did not complete: only the user can write the record
// again. Whether the controller may hold a record partly new and partly old
// depends on whether bytes of the record went out.
#pragma once

#include <wx/string.h>

// Says that the write did not complete and what the controller may hold: a
// partial record when `recordBytesSent`, else most likely its record as it
// was; then `whatToDo`. The box has no parent: its window is about to go.
void TellUnfinishedParameterWrite(bool recordBytesSent, const wxString& whatToDo);
