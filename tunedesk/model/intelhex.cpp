/*
 * Reads and writes Intel HEX text. Every parsing path goes through ParseRecordLine, which checks a
 * line's characters and layout and leaves the data digits in place. ReadIntelHex feeds it lines
 * from ReadLine and copies the data into the caller's buffer, while the single-line functions take
 * C strings. The writer formats records with MakeIntelHexString and ends with the end-of-file
 * record.
 */
#include "intelhex.h"

#include "OpenForReading.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A data record line holds at most 255 bytes: 1 + 2 + 4 + 2 + 510 + 2 characters.
constexpr size_t kLongestRecordLine = 521;
// Longer lines are cut off here and count as malformed; room for trailing blanks and CR.
constexpr size_t kLineLimit = kLongestRecordLine + 64;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// text[1] is read only when text[0] is a hex digit, so a terminator at text[0] stops it.
int HexByte(const char* text)
{
    const int high = HexDigit(text[0]);
    if (high < 0)
        return -1;
    const int low = HexDigit(text[1]);
    if (low < 0)
        return -1;
    return high * 16 + low;
}

struct RecordLine {
    int count = 0;
    int address = 0;
    int type = 0;
    const char* data = nullptr;  // the first data digit
    int checksum = -1;           // -1 when the line ends before it or it is not hexadecimal
};

// Parses ":" count address type data; the checksum only when present.
// Trailing blanks and line ends are ignored; any other character that is not
// a hex digit makes the line malformed.
// Returns 0, kIntelHexNoColon, kIntelHexMalformed, or kIntelHexEnd for a byte count of 0.
int ParseRecordLine(const char* line, size_t length, RecordLine& record)
{
    if (length < 1 || line[0] != ':')
        return kIntelHexNoColon;
    // Trailing blanks are dropped before the digit check, so a CR that ReadLine leaves at the end
    // does not make the line malformed.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (length > 1 && blank(line[length - 1]))
        --length;
    for (size_t i = 1; i < length; ++i)
        if (HexDigit(line[i]) < 0)
            return kIntelHexMalformed;
    // A colon plus one digit cannot hold a byte count.
    if (length < 3)
        return kIntelHexMalformed;
    record.count = HexByte(line + 1);
    if (record.count == 0)
        return kIntelHexEnd;
    // Colon, count, address and type take 9 characters before the data. A count of 16 needs 41
    // characters, and 43 with the checksum.
    const size_t needed = 9 + 2 * static_cast<size_t>(record.count);
    if (length < needed)
        return kIntelHexMalformed;
    record.address = HexByte(line + 3) * 256 + HexByte(line + 5);
    record.type = HexByte(line + 7);
    record.data = line + 9;
    // A missing checksum is not an error here; only GetIntelHexString requires one.
    record.checksum = length >= needed + 2 ? HexByte(line + needed) : -1;
    return 0;
}

// Parses a line given as a C string and refuses an end-of-file record as
// well; returns 0 for a record that carries data.
int ParseDataRecordLine(const char* line, RecordLine& record)
{
    const int parsed = ParseRecordLine(line, std::strlen(line), record);
    if (parsed != 0)
        return parsed;
    // A type 1 record counts as the end here even when its byte count is not 0.
    return record.type == 1 ? kIntelHexEnd : 0;
}

enum class LineRead { Line, EndOfFile, TooLong, Error };

// One line without its line end (LF, or CR LF).
LineRead ReadLine(FILE* file, std::string& line)
{
    line.clear();
    int c;
    bool tooLong = false;
    // Characters beyond kLineLimit are dropped, but reading still goes on to the LF, so the next
    // line starts at its own beginning.
    while ((c = std::getc(file)) != EOF && c != '\n') {
        if (line.size() < kLineLimit)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // A last line without an LF still counts as a line; EndOfFile comes only when nothing was
    // read.
    if (c == EOF) {
        if (std::ferror(file))
            return LineRead::Error;
        if (line.empty())
            return LineRead::EndOfFile;
    }
    if (tooLong)
        return LineRead::TooLong;
    return LineRead::Line;
}

}  // namespace

int IsIntelHex(const char* path)
{
    FILE* file = OpenForReading(path);
    if (!file) {
        std::printf("konnte Datei nicht Oeffnen!\n");
        return 0;
    }
    const int first = std::getc(file);
    std::fclose(file);
    // An empty file gives EOF, which is not ':', so the result is 0.
    return first == ':';
}

int MakeIntelHexString(unsigned char* data, char* line, int count, unsigned short address)
{
    static const char digits[] = "0123456789ABCDEF";
    int at = 0;
    auto put = [&](unsigned value) {
        line[at++] = digits[(value >> 4) & 0xF];
        line[at++] = digits[value & 0xF];
    };
    // Type 0 adds nothing to the sum. Example: one byte 01 at address 0 sums to 2, so the line is
    // ":0100000001FE".
    unsigned sum = static_cast<unsigned>(count) + (address >> 8) + (address & 0xFF);
    line[at++] = ':';
    put(static_cast<unsigned>(count));
    put(address >> 8);
    put(address & 0xFF);
    put(0);
    for (int i = 0; i < count; ++i) {
        put(data[i]);
        sum += data[i];
    }
    put((0x100 - (sum & 0xFF)) & 0xFF);
    line[at++] = '\n';
    line[at] = '\0';
    return at;
}

unsigned int WriteIntelHexFile(unsigned char* data, FILE* file, unsigned int len, unsigned char recLen,
                               unsigned short base)
{
    // A record length of 0 would never advance the offset.
    if (recLen == 0)
        return 0;
    // The longest record line, plus its line feed and terminator.
    char line[kLongestRecordLine + 2];
    for (unsigned int offset = 0; offset < len; offset += recLen) {
        const unsigned int left = len - offset;
        // len 40 with recLen 16 writes 16, 16 and 8 bytes at base, base + 16 and base + 32.
        const int count = left < recLen ? static_cast<int>(left) : recLen;
        // Addresses wrap past 0xFFFF, because no extended address records are written.
        const auto address = static_cast<unsigned short>((base + offset) & 0xFFFF);
        MakeIntelHexString(data + offset, line, count, address);
        // On a failed write the offset of that record is returned, and no end record follows.
        if (std::fputs(line, file) == EOF)
            return offset;
    }
    // Its write result is not checked; the stream's error indicator shows a failure.
    std::fputs(":00000001FF\n", file);
    return len;
}

IntelHexReadResult ReadIntelHex(unsigned char* data, FILE* file, unsigned int maxLen, int base)
{
    IntelHexReadResult result;
    // Marks the positions that received a byte, so a repeated address counts once in covered.
    std::vector<bool> received(maxLen, false);
    std::string line;
    bool started = false;
    unsigned int lineNumber = 0;

    auto stopAt = [&](IntelHexStop stop) {
        result.stop = stop;
        result.stopLine = lineNumber;
    };

    for (;;) {
        // This check comes before each read: maxLen 0 stops at once with Full, stopLine 0 and
        // complete true.
        if (result.stored >= maxLen) {
            stopAt(IntelHexStop::Full);
            break;
        }
        const LineRead read = ReadLine(file, line);
        if (read == LineRead::EndOfFile) {
            // stop is set directly, so stopLine stays 0.
            result.stop = IntelHexStop::EndOfFile;
            break;
        }
        ++lineNumber;
        if (read == LineRead::Error) {
            stopAt(IntelHexStop::ReadError);
            break;
        }
        if (read == LineRead::TooLong) {
            stopAt(IntelHexStop::Malformed);
            break;
        }

        RecordLine record;
        const int parsed = ParseRecordLine(line.data(), line.size(), record);
        if (parsed == kIntelHexNoColon) {
            stopAt(IntelHexStop::NotARecord);
            break;
        }
        if (parsed == kIntelHexEnd) {
            stopAt(IntelHexStop::EndRecord);
            break;
        }
        if (parsed != 0) {
            stopAt(IntelHexStop::Malformed);
            break;
        }

        // Only the first record whose address equals base exactly starts the storing. After it,
        // records at any address are taken or refused.
        if (!started) {
            if (record.address != base)
                continue;
            started = true;
        }
        const unsigned int missing = maxLen - result.stored;
        // take is limited by the bytes still missing, not by the room after offset. stored also
        // counts repeated bytes, so Full can come before every position is covered.
        const unsigned int take = static_cast<unsigned int>(record.count) < missing ? record.count : missing;
        const long long offset = static_cast<long long>(record.address) - base;
        // Example: with maxLen 256 and base 0x100, a 16-byte record at 0x1F8 gives offset 248. 248
        // + 16 = 264 exceeds 256, so the record is refused.
        if (offset < 0 || offset + take > maxLen) {
            ++result.refused;
            continue;
        }
        for (unsigned int i = 0; i < take; ++i) {
            data[offset + i] = static_cast<unsigned char>(HexByte(record.data + 2 * i));
            if (!received[offset + i]) {
                received[offset + i] = true;
                ++result.covered;
            }
        }
        result.stored += take;
    }
    result.complete = result.covered == maxLen;
    return result;
}

unsigned int ReadIntelHexFile(unsigned char* data, FILE* file, unsigned int maxLen, int base)
{
    return ReadIntelHex(data, file, maxLen, base).stored;
}

int GetByteFromHexStream(char* text)
{
    return HexByte(text);
}

int GetIntelHexString(unsigned char* out, char* line, int outSize)
{
    RecordLine record;
    if (const int refused = ParseDataRecordLine(line, record))
        return refused;
    if (record.checksum < 0)
        return kIntelHexMalformed;
    // The output holds four header bytes, the data and the checksum, so a count of 16 needs an
    // outSize of 21.
    if (outSize < record.count + 5)
        return kIntelHexNoRoom;
    out[0] = static_cast<unsigned char>(record.count);
    out[1] = static_cast<unsigned char>(record.address >> 8);
    out[2] = static_cast<unsigned char>(record.address & 0xFF);
    out[3] = static_cast<unsigned char>(record.type);
    for (int i = 0; i < record.count; ++i)
        out[4 + i] = static_cast<unsigned char>(HexByte(record.data + 2 * i));
    out[4 + record.count] = static_cast<unsigned char>(record.checksum);
    return record.count;
}

int ReadIntelHexString(unsigned char* data, char* line, unsigned char* count, int maxLen)
{
    RecordLine record;
    if (const int refused = ParseDataRecordLine(line, record))
        return refused;
    // A zero or negative maxLen stores nothing.
    const int take = record.count < maxLen ? record.count : (maxLen > 0 ? maxLen : 0);
    for (int i = 0; i < take; ++i)
        data[i] = static_cast<unsigned char>(HexByte(record.data + 2 * i));
    *count = static_cast<unsigned char>(take);
    // Addresses from 0 to 65535 cannot clash with the negative result codes.
    return record.address;
}

int IsLittleEndian()
{
    const uint16_t probe = 1;
    unsigned char first;
    // Copies the lowest-addressed byte of a 16-bit 1; that byte is 1 only on a little-endian host.
    std::memcpy(&first, &probe, 1);
    return first == 1;
}
