// Message boxes that belong to no window (questions, refusals, the updater's
// Update notices). wxDIALOG_NO_PARENT keeps the toolkit from handing them the
// main window as parent.
#pragma once

#include <wx/string.h>

enum class AnswerByDefault { Yes, No };

// A Yes/No question with the question icon; true on Yes. Return answers
// `byDefault`.
bool AskWithoutParent(const wxString& question, const wxString& caption,
                      AnswerByDefault byDefault = AnswerByDefault::Yes);
// An OK box with the given icon style.
void NoticeWithoutParent(const wxString& message, const wxString& caption, long iconStyle);
