// The box a window shows before it goes when the parameter write that its
// close waited for did not end: the controller may hold a record partly new
// and partly old, and only the user can write it again.
#pragma once

#include <wx/string.h>

// Says that the write did not end and what the controller may hold, then
// `whatToDo`. The box has no parent: its window is about to go.
void TellUnfinishedParameterWrite(const wxString& whatToDo);
