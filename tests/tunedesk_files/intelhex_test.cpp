/*
 * Checks the Intel HEX writer and reader against exact record text and against each other in a
 * round trip. Helpers turn a byte vector into HEX text through WriteIntelHexFile. They read text
 * back through ReadIntelHex into a buffer that is 16 bytes longer than the limit and prefilled
 * with 0xEE, so any write past the limit shows up. The writer tests pin line layout and checksums,
 * and the reader tests cover leniencies, the stop reason and line, and the stored, covered and
 * refused counts. The last tests exercise the single-line parsers and the byte helper on their
 * own.
 */
#include "intelhex.h"

#include "hex_streams.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Byte i is (i * 37 + 11) mod 256, giving 0x0B, 0x30, 0x55 and so on; 37 is odd, so any 256
// consecutive bytes all differ, and a shifted or repeated record changes the result.
Bytes Pattern(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    return bytes;
}

// getline drops each '\n' but keeps a '\r', and a final newline adds no empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The writer's return value must equal the byte count; recLen and base pass straight through to
// it.
std::string HexOf(Bytes data, unsigned char recLen = 16, unsigned short base = 0)
{
    return WrittenText([&](FILE* file) {
        EXPECT_EQ(WriteIntelHexFile(data.data(), file, static_cast<unsigned>(data.size()), recLen, base),
                  data.size());
    });
}

struct ReadBack {
    Bytes data;
    IntelHexReadResult result;
};

// Reads at most maxLen bytes of records starting at base; the stream is closed before returning,
// so the result and the buffer are all the caller gets.
ReadBack Read(const std::string& text, unsigned int maxLen, int base = 0, unsigned char fill = 0xEE)
{
    ReadBack back;
    back.data.assign(maxLen + 16, fill);  // room behind maxLen shows a stray write
    FILE* file = TextStream(text);
    back.result = ReadIntelHex(back.data.data(), file, maxLen, base);
    std::fclose(file);
    return back;
}

// 386 bytes at 16 per record make 24 full records plus a 2-byte one at 0x0180, then the end
// record, for 26 lines; the first checksum is 0x100 - ((0x10 + 0xFA) & 0xFF) = 0xF6.
TEST(IntelHexWriter, RecordOfTheConfiguration)
{
    Bytes record(386, 0);
    record[0] = 0xFA;
    record[384] = 0xCD;
    record[385] = 0xAB;
    const std::string text = HexOf(record);

    EXPECT_EQ(text.find('\r'), std::string::npos);
    ASSERT_EQ(text.back(), '\n');
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], ":10000000FA000000000000000000000000000000F6");
    // Each full line is 1 + 8 + 32 + 2 = 43 characters, and its address rises by 16.
    for (int i = 0; i < 24; ++i) {
        char head[10];
        std::snprintf(head, sizeof head, ":10%04X00", i * 16);
        EXPECT_EQ(lines[i].substr(0, 9), head) << i;
        EXPECT_EQ(lines[i].size(), 43u) << i;
    }
    // 0x02 + 0x01 + 0x80 + 0xCD + 0xAB = 0x1FB; the low byte 0xFB negated gives the checksum 0x05.
    EXPECT_EQ(lines[24], ":02018000CDAB05");
    EXPECT_EQ(lines[25], ":00000001FF");
}

TEST(IntelHexWriter, RecordLengthAndBase)
{
    Bytes data{0x01, 0x02, 0x03};
    // With base 0xFFFF the second record's address wraps: 0xFFFF + 2 gives 0x0001.
    EXPECT_EQ(Lines(HexOf(data, 2, 0xFFFF)),
              (std::vector<std::string>{":02FFFF000102FD", ":0100010003FB", ":00000001FF"}));
    // No data yields only the end record.
    EXPECT_EQ(HexOf({}), ":00000001FF\n");
}

TEST(IntelHexWriter, MakeOneLine)
{
    unsigned char data[] = {0xCD, 0xAB};
    char line[32];
    // The return value 16 counts the whole line including its newline.
    EXPECT_EQ(MakeIntelHexString(data, line, 2, 0x0180), 16);
    EXPECT_STREQ(line, ":02018000CDAB05\n");
}

TEST(IntelHexReader, RoundTrips)
{
    // Lengths 1 and 255 are the extremes a one-byte count allows; 121 leaves a short last record,
    // since 386 = 3 * 121 + 23.
    for (unsigned char recLen : {1, 16, 121, 255}) {
        const Bytes data = Pattern(386);
        const ReadBack back = Read(HexOf(data, recLen), 386);
        EXPECT_EQ(Bytes(back.data.begin(), back.data.begin() + 386), data) << int(recLen);
        EXPECT_EQ(back.result.stored, 386u);
        EXPECT_TRUE(back.result.complete);
        // The byte just past the limit keeps its fill, so nothing was written beyond maxLen.
        EXPECT_EQ(back.data[386], 0xEE);
    }
    // A base other than 0: the same bytes from the record at the base.
    const Bytes data = Pattern(40);
    // Records written from 0x1000 land at index 0 when read with base 0x1000.
    const ReadBack back = Read(HexOf(data, 16, 0x1000), 40, 0x1000);
    EXPECT_EQ(Bytes(back.data.begin(), back.data.begin() + 40), data);
}

// Letter case, checksums, type digits and CR LF line ends do not matter.
TEST(IntelHexReader, Leniencies)
{
    const Bytes data = Pattern(386);
    const std::string clean = HexOf(data);
    std::string lower, badChecksums, otherTypes, crlf;
    for (const std::string& line : Lines(clean)) {
        std::string l = line;
        for (char& c : l)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        lower += l + "\n";
        std::string b = line;
        // The end record is left as it is in each variant, so it still stops the reading.
        if (b != ":00000001FF")
            b.replace(b.size() - 2, 2, "00");
        badChecksums += b + "\n";
        std::string t = line;
        // Characters 7 and 8 hold the record type; every data record becomes type 05.
        if (t != ":00000001FF")
            t.replace(7, 2, "05");
        otherTypes += t + "\n";
        crlf += line + "\r\n";
    }
    // Each variant must give the same 386 bytes as the clean text and be complete.
    for (const std::string* text : {&lower, &badChecksums, &otherTypes, &crlf}) {
        const ReadBack back = Read(*text, 386);
        EXPECT_EQ(Bytes(back.data.begin(), back.data.begin() + 386), data) << *text;
        EXPECT_TRUE(back.result.complete);
    }
}

TEST(IntelHexReader, LastRecordLongerThanTheBuffer)
{
    // The last record covers bytes 384..399, but only 386 fit: bytes 384 and 385 are kept, byte
    // 386 keeps its fill, and the stop reason is Full.
    Bytes data = Pattern(400);
    const ReadBack back = Read(HexOf(data), 386);
    EXPECT_EQ(Bytes(back.data.begin(), back.data.begin() + 386), Bytes(data.begin(), data.begin() + 386));
    EXPECT_EQ(back.data[386], 0xEE);
    EXPECT_TRUE(back.result.complete);
    EXPECT_EQ(back.result.stop, IntelHexStop::Full);
}

// One reader case: the text, the bytes it should store within a 32-byte limit, why reading stops
// and on which line; stopLine is 0 where the file simply ends.
struct StopCase {
    const char* what;
    std::string text;
    unsigned int stored;
    IntelHexStop stop;
    unsigned int stopLine;
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.what;
}

class IntelHexStops : public testing::TestWithParam<StopCase> {};

TEST_P(IntelHexStops, StoredAndWhy)
{
    const StopCase& c = GetParam();
    // No case stores all 32 bytes, so none may report complete.
    const ReadBack back = Read(c.text, 32);
    EXPECT_EQ(back.result.stored, c.stored) << c.what;
    EXPECT_EQ(back.result.stop, c.stop) << c.what;
    EXPECT_EQ(back.result.stopLine, c.stopLine) << c.what;
    EXPECT_FALSE(back.result.complete) << c.what;
    for (size_t i = 32; i < back.data.size(); ++i)
        ASSERT_EQ(back.data[i], 0xEE) << c.what;
}

// Sixteen bytes 00..0F at address 0; since 0 + 1 + ... + 15 = 0x78, the checksum is 0x100 - ((0x10
// + 0x78) & 0xFF) = 0x78.
const std::string kFirst = ":10000000000102030405060708090A0B0C0D0E0F78\n";

// The end-record case shows that a record after the end record is not read; the last case shows
// that a record not at the base stores nothing before the end record stops the reading.
INSTANTIATE_TEST_SUITE_P(
    Reader, IntelHexStops,
    testing::Values(
        StopCase{"end record", kFirst + ":00000001FF\n" + ":10001000000102030405060708090A0B0C0D0E0F68\n", 16,
                 IntelHexStop::EndRecord, 2},
        StopCase{"end of file without end record", kFirst, 16, IntelHexStop::EndOfFile, 0},
        StopCase{"empty file", "", 0, IntelHexStop::EndOfFile, 0},
        StopCase{"line without colon", kFirst + "garbage\n", 16, IntelHexStop::NotARecord, 2},
        StopCase{"line shorter than its byte count", kFirst + ":10001000000102\n", 16, IntelHexStop::Malformed, 2},
        StopCase{"only the colon", kFirst + ":\n", 16, IntelHexStop::Malformed, 2},
        StopCase{"not hexadecimal", kFirst + ":10001000000102030405060708090A0B0C0D0EGG68\n", 16,
                 IntelHexStop::Malformed, 2},
        StopCase{"checksum not hexadecimal", kFirst + ":10001000000102030405060708090A0B0C0D0E0Fxx\n", 16,
                 IntelHexStop::Malformed, 2},
        StopCase{"blank in the address", kFirst + ":10 01000000102030405060708090A0B0C0D0E0F68\n", 16,
                 IntelHexStop::Malformed, 2},
        StopCase{"overlong line", kFirst + ":" + std::string(2000, '0') + "\n", 16, IntelHexStop::Malformed, 2},
        StopCase{"no record at the base", ":10001000000102030405060708090A0B0C0D0E0F68\n:00000001FF\n", 0,
                 IntelHexStop::EndRecord, 2}),
    CaseNameFromWhat());

// A record that would land before the base or beyond the buffer is refused;
// the reading goes on with the next record.
TEST(IntelHexReader, RefusesRecordsOutsideTheBuffer)
{
    const std::string text = ":0400200001020304D2\n"      // before the start record: skipped
                             ":0400100011121314A2\n"      // start at base 0x10
                             ":04000000AAAAAAAA00\n"      // before the base
                             ":04F00000BBBBBBBB00\n"      // far beyond the buffer
                             ":04001E00CCCCCCCC00\n"      // crosses the end (0x1E + 4 > 0x10 + 16)
                             ":04001C002122232400\n"      // the last four bytes
                             ":00000001FF\n";
    // Only 0x10..0x13 and 0x1C..0x1F are stored, making 8 bytes and 3 refusals; the record at 0x20
    // is skipped without counting as refused.
    const ReadBack back = Read(text, 16, 0x10);
    EXPECT_EQ(back.result.refused, 3u);
    EXPECT_EQ(back.result.stored, 8u);
    EXPECT_EQ(back.result.covered, 8u);
    EXPECT_FALSE(back.result.complete);
    EXPECT_EQ(Bytes(back.data.begin(), back.data.begin() + 4), (Bytes{0x11, 0x12, 0x13, 0x14}));
    // Indexes 4..11 (addresses 0x14..0x1B) received no record and keep their fill.
    EXPECT_EQ(Bytes(back.data.begin() + 4, back.data.begin() + 12), Bytes(8, 0xEE));
    EXPECT_EQ(Bytes(back.data.begin() + 12, back.data.begin() + 16), (Bytes{0x21, 0x22, 0x23, 0x24}));
    for (size_t i = 16; i < back.data.size(); ++i)
        EXPECT_EQ(back.data[i], 0xEE);
}

// Storing the same addresses twice counts towards the limit but does not
// cover the record.
TEST(IntelHexReader, RepeatedRecordsDoNotCoverTheBuffer)
{
    // 16 + 16 bytes reach the 32-byte limit, yet only 16 distinct addresses are covered, so
    // complete stays false.
    const std::string text = kFirst + kFirst + ":00000001FF\n";
    const ReadBack back = Read(text, 32);
    EXPECT_EQ(back.result.stored, 32u);
    EXPECT_EQ(back.result.covered, 16u);
    EXPECT_FALSE(back.result.complete);
}

TEST(IntelHexReader, ReturnsTheStoredCount)
{
    unsigned char data[32] = {};
    FILE* file = TextStream(kFirst);
    // One 16-byte record and no end record give a stored count of 16.
    EXPECT_EQ(ReadIntelHexFile(data, file, 32, 0), 16u);
    std::fclose(file);
    EXPECT_EQ(data[15], 0x0F);
}

TEST(IntelHexLine, GetByteFromHexStream)
{
    // Two digits of either case make one byte; a non-hex digit, or a lone digit before the
    // terminator, gives -1.
    char ab[] = "aB", z9[] = "Z9", f[] = "F", ff[] = "ff";
    EXPECT_EQ(GetByteFromHexStream(ab), 0xAB);
    EXPECT_EQ(GetByteFromHexStream(ff), 0xFF);
    EXPECT_EQ(GetByteFromHexStream(z9), -1);
    EXPECT_EQ(GetByteFromHexStream(f), -1);
}

TEST(IntelHexLine, GetIntelHexString)
{
    unsigned char out[32];
    char record[] = ":02018000CDAB05";
    // The output holds the count, the address high and low bytes, the type, the data and the
    // checksum, which is 7 bytes for 2 data bytes; the return value is the data count 2.
    EXPECT_EQ(GetIntelHexString(out, record, sizeof out), 2);
    EXPECT_EQ(Bytes(out, out + 7), (Bytes{0x02, 0x01, 0x80, 0x00, 0xCD, 0xAB, 0x05}));

    char end[] = ":00000001FF", typeOne[] = ":0200000102031A", noColon[] = "02018000CDAB05",
         noChecksum[] = ":02018000CDAB", shortData[] = ":02018000CD";
    EXPECT_EQ(GetIntelHexString(out, end, sizeof out), kIntelHexEnd);
    // A type 01 record reports the end even when it carries data.
    EXPECT_EQ(GetIntelHexString(out, typeOne, sizeof out), kIntelHexEnd);
    EXPECT_EQ(GetIntelHexString(out, noColon, sizeof out), kIntelHexNoColon);
    EXPECT_EQ(GetIntelHexString(out, noChecksum, sizeof out), kIntelHexMalformed);
    EXPECT_EQ(GetIntelHexString(out, shortData, sizeof out), kIntelHexMalformed);
    // A 6-byte output is one short of the 7 bytes this record needs.
    EXPECT_EQ(GetIntelHexString(out, record, 6), kIntelHexNoRoom);
}

TEST(IntelHexLine, ReadIntelHexString)
{
    unsigned char data[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    unsigned char count = 0;
    char record[] = ":03018000CDABEF00";
    // The count field says 3 but the limit is 2, so the address 0x0180 is returned, count becomes
    // 2 and bytes 2 and 3 keep their fill; the wrong checksum 00 does not stop it.
    EXPECT_EQ(ReadIntelHexString(data, record, &count, 2), 0x0180);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Bytes(data, data + 4), (Bytes{0xCD, 0xAB, 0xEE, 0xEE}));

    char end[] = ":00000001FF", noColon[] = "x";
    EXPECT_EQ(ReadIntelHexString(data, end, &count, 4), kIntelHexEnd);
    EXPECT_EQ(ReadIntelHexString(data, noColon, &count, 4), kIntelHexNoColon);
}

TEST(IntelHex, IsLittleEndian)
{
    // The test expects a little-endian host.
    EXPECT_EQ(IsLittleEndian(), 1);
}

}  // namespace
