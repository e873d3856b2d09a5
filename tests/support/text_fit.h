// Whether a text control shows a text whole.
#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

class wxTextCtrl;

// Puts `text` into `field` and compares the field's whole size, not only its
// text area, with what the toolkit says a control needs around that text.
testing::AssertionResult ShowsWhole(wxTextCtrl* field, const wxString& text);
