// Names that come as bytes, as the toolkit's text (see ByteText.h).
#pragma once

#include <wx/string.h>

#include <string>

// The bytes as UTF-8 text when they are Whole UTF-8, else as Latin-1 (each
// byte one character).
wxString TextOfBytes(const std::string& bytes);
