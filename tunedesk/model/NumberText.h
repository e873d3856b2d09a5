// Numbers in the texts of the configuration window. Formatting and parsing
// never depend on the user's locale: "5.10" stays "5.10" under any language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// "%d"
std::string FormatInt(long long value);
// "%.2f"; a value that is not finite gives an empty text.
std::string FormatFixed2(double value);

// The leading number of a text, as a scanf "%f" reads it: blanks first, then
// a decimal number with optional sign, fraction and exponent. No number, or
// "nan", gives nothing.
std::optional<double> ParseLeadingNumber(const std::string& text);
// The leading integer of a text, as a scanf "%d" reads it. Digits beyond the
// range of a 32-bit integer read as its nearest end.
std::optional<long long> ParseLeadingInteger(const std::string& text);
// The text up to the first line break.
std::string FirstLine(const std::string& text);

// A number converted to an integer toward zero, held in 32 bits first (a
// number beyond that range becomes its nearest end), and stored as the low
// bits of the field type T. Not-a-number counts as 0.
template <typename T>
T TruncatedLowBits(double value)
{
    constexpr double kLow = -2147483648.0;
    constexpr double kHigh = 2147483647.0;
    if (value != value)
        return T(0);
    const double held = value < kLow ? kLow : (value > kHigh ? kHigh : value);
    return static_cast<T>(static_cast<uint32_t>(static_cast<int32_t>(held)));
}
