// The box a window shows before it goes when the parameter write that its
// close waited for did not complete: only the user can write the record
// again. Whether the controller may hold a record partly new and partly old
// depends on whether bytes of the record went out.
#pragma once

#include <wx/string.h>

// What a parameter write that did not complete left: a partial record when
// `recordBytesSent`, else most likely the record as it was.
wxString UnfinishedParameterWriteText(bool recordBytesSent);

// Shows `whatHappened` (what the controller holds now), then `whatToDo`. The
// box has no parent: its window is about to go.
void TellUnfinishedParameterWrite(const wxString& whatHappened, const wxString& whatToDo);
