// Names that come as bytes (from "comm.cfg", the serial device map, the file
// system) shown as text: UTF-8 where the bytes are UTF-8, otherwise one
// character per byte, so that no byte gets lost and the toolkit never gets a
// character it cannot hold.
#pragma once

#include <wx/string.h>

#include <string>

enum class Utf8Form {
    Whole,     // every byte belongs to a character
    CutAtEnd,  // characters, then the first bytes of one more
    Not,       // anything else
};

// How far `bytes` are UTF-8 in the strict sense: characters up to U+10FFFF
// in their shortest form, no encoded surrogates.
Utf8Form CheckUtf8(const std::string& bytes);

// The bytes as UTF-8 text when they are Whole UTF-8, else as Latin-1 (each
// byte one character).
wxString TextOfBytes(const std::string& bytes);
