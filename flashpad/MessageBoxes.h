// Message boxes that belong to no window (questions, and the Update
// button's notices): they are shown without a parent.
#pragma once

#include <wx/string.h>

// A Yes/No question with the question icon; true on Yes.
bool AskWithoutParent(const wxString& question, const wxString& caption);
// An OK box with the given icon style.
void NoticeWithoutParent(const wxString& message, const wxString& caption, long iconStyle);
