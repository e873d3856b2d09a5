/*
 * Checks the number text helpers: fixed two-place and integer formatting, reading the number at
 * the start of a text, clamped integer reading, narrowing a double to the low bits of a smaller
 * integer, and cutting a text at its first line break. The last test shows that neither the C++
 * global locale nor the C locale may change the decimal point these helpers use.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "case_name.h"
#include "NumberText.h"

TEST(NumberText, FormatsTwoPlacesAndIntegers)
{
    EXPECT_EQ(FormatFixed2(5.1), "5.10");
    EXPECT_EQ(FormatFixed2(0.0), "0.00");
    EXPECT_EQ(FormatFixed2(-45.0), "-45.00");
    EXPECT_EQ(FormatFixed2(393210.0), "393210.00");
    // Infinity formats as an empty text rather than as a number.
    EXPECT_EQ(FormatFixed2(1.0 / 0.0), "");
    EXPECT_EQ(FormatInt(-41), "-41");
    EXPECT_EQ(FormatInt(65535), "65535");
}

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> number;
};

class ParseLeadingNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLeadingNumberTest, ReadsTheLeadingNumber)
{
    const auto& p = GetParam();
    const auto got = ParseLeadingNumber(p.text);
    ASSERT_EQ(got.has_value(), p.number.has_value()) << p.text;
    if (p.number) {
        EXPECT_DOUBLE_EQ(*got, *p.number) << p.text;
    }
}

// Leading blanks and trailing text such as a unit are skipped. A comma ends the number, so "5,10"
// reads as 5, and "nan" or a doubled sign gives no number.
INSTANTIATE_TEST_SUITE_P(Texts, ParseLeadingNumberTest,
                         ::testing::Values(ParseCase{"Decimal", "5.10", 5.1},
                                           ParseCase{"LeadingBlanksAndUnit", "  22.2 V", 22.2},
                                           ParseCase{"PlusSign", "+3", 3.0}, ParseCase{"MinusSign", "-2.5", -2.5},
                                           ParseCase{"Exponent", "1e3", 1000.0},
                                           ParseCase{"CommaEndsTheNumber", "5,10", 5.0},
                                           ParseCase{"Empty", "", std::nullopt},
                                           ParseCase{"BlanksOnly", "   ", std::nullopt},
                                           ParseCase{"Letters", "abc", std::nullopt},
                                           ParseCase{"Placeholder", "?,?", std::nullopt},
                                           ParseCase{"NotANumber", "nan", std::nullopt},
                                           ParseCase{"TwoSigns", "+-1", std::nullopt}),
                         CaseName());

TEST(NumberText, NumbersBeyondDoubleRangeKeepTheirSign)
{
    // Overflow keeps the sign with a very large magnitude, and underflow reads as 0.
    EXPECT_GT(*ParseLeadingNumber("1e999"), 1e300);
    EXPECT_LT(*ParseLeadingNumber("-1e999"), -1e300);
    EXPECT_EQ(*ParseLeadingNumber("1e-999"), 0.0);
}

TEST(NumberText, ReadsTheLeadingIntegerWithinThirtyTwoBits)
{
    EXPECT_EQ(ParseLeadingInteger("300"), 300);
    EXPECT_EQ(ParseLeadingInteger(" -7x"), -7);
    EXPECT_EQ(ParseLeadingInteger("12.7"), 12);
    // Out-of-range integers are held at the 32-bit ends, and "12.7" reads only its integer part.
    EXPECT_EQ(ParseLeadingInteger("99999999999"), 2147483647);
    EXPECT_EQ(ParseLeadingInteger("-99999999999999999999"), -2147483647 - 1);
    EXPECT_FALSE(ParseLeadingInteger(""));
    EXPECT_FALSE(ParseLeadingInteger("x1"));
}

TEST(NumberText, TruncatesTowardZeroAndKeepsTheLowBits)
{
    // 300 truncates to 300 and keeps its low byte: 300 - 256 = 44. -1.0 wraps to 255, while -0.9
    // truncates to 0 first. For 16 bits, 100000 - 65536 = 34464.
    EXPECT_EQ(TruncatedLowBits<uint8_t>(300.0), 44);
    EXPECT_EQ(TruncatedLowBits<uint8_t>(51.9), 51);
    EXPECT_EQ(TruncatedLowBits<uint8_t>(-1.0), 255);
    EXPECT_EQ(TruncatedLowBits<uint8_t>(-0.9), 0);
    EXPECT_EQ(TruncatedLowBits<uint16_t>(100000.0), 34464);
    EXPECT_EQ(TruncatedLowBits<int16_t>(-150.0), -150);
    // Beyond 32 bits the number is held at the nearest end first.
    EXPECT_EQ(TruncatedLowBits<uint8_t>(1e30), 0xFF);
    EXPECT_EQ(TruncatedLowBits<uint8_t>(-1e30), 0x00);
    EXPECT_EQ(TruncatedLowBits<uint16_t>(1.0 / 0.0), 0xFFFF);
}

TEST(NumberText, FirstLineEndsAtTheLineBreak)
{
    EXPECT_EQ(FirstLine("22.2\n33.3"), "22.2");
    EXPECT_EQ(FirstLine("4.5\r\n"), "4.5");
    EXPECT_EQ(FirstLine("7"), "7");
}

// A user locale with a decimal comma must not change the texts.
TEST(NumberText, IgnoresTheUserLocale)
{
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The comma locale is installed globally and a German C locale is tried under several names;
    // the test still runs if none exists. At the end the C locale is set to "C" and the previous
    // global locale is restored.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const char* german = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if ((german = std::setlocale(LC_ALL, name)))
            break;
    SCOPED_TRACE(german ? german : "no German C locale installed");

    EXPECT_EQ(FormatFixed2(5.1), "5.10");
    EXPECT_DOUBLE_EQ(*ParseLeadingNumber("5.10"), 5.1);

    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
}
