/*
 * Formats and parses numbers with std::to_chars and std::from_chars, which ignore the locale. Both
 * parsers first call NumberStart to skip blanks and a plus sign. Each reads only the leading
 * number and stops at the first character that cannot continue it, so "5.10V" reads as 5.1.
 */
#include "NumberText.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Skips leading blanks and a '+' sign that std::from_chars does not accept.
// Returns the position of the number, or npos when a '+' is followed by a '-'.
size_t NumberStart(const std::string& text)
{
    // For example, "  +7" returns 3, "" returns 0 (the text's size), and "+-7" returns npos.
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos < text.size() && text[pos] == '+') {
        ++pos;
        if (pos < text.size() && text[pos] == '-')
            return std::string::npos;
    }
    return pos;
}

} // namespace

std::string FormatInt(long long value)
{
    // Any long long, sign included, needs at most 20 characters.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string FormatFixed2(double value)
{
    if (!std::isfinite(value))
        return std::string();
    // The largest finite double printed in fixed notation has about 309 integer digits, so 400
    // bytes hold it with sign, point and two decimals.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    if (res.ec != std::errc())
        return std::string();
    return std::string(buf, res.ptr);
}

std::optional<double> ParseLeadingNumber(const std::string& text)
{
    const size_t pos = NumberStart(text);
    // An empty or all-blank text reaches the end, and there is no number to read.
    if (pos == std::string::npos || pos >= text.size())
        return std::nullopt;
    double value = 0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here: a negative exponent meant a
        // number too close to zero, any other one a number too large.
        const std::string number(first, res.ptr);
        const size_t e = number.find_first_of("eE");
        // For example, "1e-400" gives 0.0, "-1e-400" gives -0.0, and "-1e400" gives -HUGE_VAL.
        const bool tiny = e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
        const bool negative = *first == '-';
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (res.ec != std::errc() || std::isnan(value))
        return std::nullopt;
    return value;
}

std::optional<long long> ParseLeadingInteger(const std::string& text)
{
    const size_t pos = NumberStart(text);
    if (pos == std::string::npos || pos >= text.size())
        return std::nullopt;
    long long value = 0;
    const char* first = text.data() + pos;
    // Base 10 stops at a point, so "12.7" reads as 12.
    const auto res = std::from_chars(first, text.data() + text.size(), value, 10);
    if (res.ec == std::errc::result_out_of_range)
        return *first == '-' ? INT_MIN : INT_MAX;
    if (res.ec != std::errc())
        return std::nullopt;
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return value;
}

std::string FirstLine(const std::string& text)
{
    // Either character ends the line. A text without a break is returned whole.
    const size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}
