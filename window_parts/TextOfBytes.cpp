/*
 * Converts name bytes to toolkit text through the UTF-8 that Utf8OfBytes gives.
 */
#include "TextOfBytes.h"

#include "ByteText.h"

wxString TextOfBytes(const std::string& bytes)
{
    const std::string utf8 = Utf8OfBytes(bytes);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}
