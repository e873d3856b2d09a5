#include "ByteText.h"

#include <wx/strconv.h>

namespace {

// The range the second byte of a sequence must fall in, by its first byte;
// this is what keeps out overlong forms, surrogates and values past U+10FFFF.
struct Lead {
    int length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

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

wxString TextOfBytes(const std::string& bytes)
{
    if (CheckUtf8(bytes) == Utf8Form::Whole)
        return wxString::FromUTF8(bytes.data(), bytes.size());
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}
