/*
 * Turns byte strings into UTF-8 text. CheckUtf8 walks the bytes one sequence at a time: LeadOf
 * gives each sequence's length and the allowed range of its second byte, and AppendUtf8 encodes
 * one code point. Utf8OfBytes keeps Whole input as it is and otherwise reads each byte as one
 * Latin-1 character. Utf8OfLocaleText decodes through the C library's multibyte conversion under
 * the current locale, and falls back to Utf8OfBytes when that conversion fails or yields a code
 * point that UTF-8 must not carry.
 */
#include "ByteText.h"

#include <cwchar>

namespace {

// The range the second byte of a sequence must fall in, by its first byte;
// this is what keeps out overlong forms, surrogates and values past U+10FFFF.
struct Lead {
    int length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

// A length of 0 marks a byte that cannot start a sequence: 0x80 to 0xBF, 0xC0, 0xC1 and 0xF5
// upward. For example, E0 80 80 is refused because its second byte 0x80 lies below 0xA0.
Lead LeadOf(unsigned char first)
{
    if (first < 0x80)
        return {1, 0, 0};
    if (first >= 0xC2 && first <= 0xDF)
        return {2, 0x80, 0xBF};
    if (first == 0xE0)
        return {3, 0xA0, 0xBF};
    if (first == 0xED)
        return {3, 0x80, 0x9F};
    if (first >= 0xE1 && first <= 0xEF)
        return {3, 0x80, 0xBF};
    if (first == 0xF0)
        return {4, 0x90, 0xBF};
    if (first >= 0xF1 && first <= 0xF3)
        return {4, 0x80, 0xBF};
    if (first == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Callers pass only values up to U+10FFFF that are not surrogates. For example, 0xE9 becomes C3
// A9.
void AppendUtf8(std::string& utf8, char32_t c)
{
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

Utf8Form CheckUtf8(const std::string& bytes)
{
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        const Lead lead = LeadOf(static_cast<unsigned char>(bytes[i]));
        if (lead.length == 0)
            return Utf8Form::Not;
        for (int k = 1; k < lead.length; ++k) {
            // Input that ends inside a sequence whose bytes so far were valid counts as cut, not
            // as Not.
            if (i + k == size)
                return Utf8Form::CutAtEnd;
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            const unsigned char low = k == 1 ? lead.secondLow : 0x80;
            const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
            if (next < low || next > high)
                return Utf8Form::Not;
        }
        i += lead.length;
    }
    return Utf8Form::Whole;
}

std::string Utf8OfBytes(const std::string& bytes)
{
    if (CheckUtf8(bytes) == Utf8Form::Whole)
        return bytes;
    std::string utf8;
    for (const char byte : bytes)
        AppendUtf8(utf8, static_cast<unsigned char>(byte));
    return utf8;
}

std::string Utf8OfLocaleText(const std::string& text)
{
    std::mbstate_t state{};
    const char* source = text.c_str();
    const size_t length = std::mbsrtowcs(nullptr, &source, 0, &state);
    if (length == static_cast<size_t>(-1))
        return Utf8OfBytes(text);
    std::wstring wide(length, L'\0');
    // The counting pass may have moved the shift state, so the conversion restarts from the
    // beginning in the initial state.
    state = std::mbstate_t{};
    source = text.c_str();
    std::mbsrtowcs(wide.data(), &source, length, &state);
    std::string utf8;
    for (const wchar_t c : wide) {
        // The C library's UTF-8 also decodes sequences past U+10FFFF and surrogates.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return Utf8OfBytes(text);
        AppendUtf8(utf8, static_cast<char32_t>(c));
    }
    return utf8;
}
