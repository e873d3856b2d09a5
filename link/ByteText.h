// Names that come as bytes (from "comm.cfg", the serial device map, the file
// system) and texts of the system, as UTF-8 text: UTF-8 where the bytes are
// UTF-8, otherwise one character per byte, so that no byte gets lost and a
// window never gets a character it cannot hold.
#pragma once

#include <string>

enum class Utf8Form {
    Whole,     // every byte belongs to a character
    CutAtEnd,  // characters, then the first bytes of one more
    Not,       // anything else
};

// How far `bytes` are UTF-8 in the strict sense: characters up to U+10FFFF
// in their shortest form, no encoded surrogates.
Utf8Form CheckUtf8(const std::string& bytes);

// The bytes as they stand when they are Whole UTF-8, else as Latin-1 (each
// byte one character), in UTF-8.
std::string Utf8OfBytes(const std::string& bytes);

// A text of the system (an error text, a group name) in the locale's encoding,
// in UTF-8; one the locale does not take, as Utf8OfBytes gives it.
std::string Utf8OfLocaleText(const std::string& text);
