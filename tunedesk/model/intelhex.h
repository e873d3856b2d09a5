// Intel HEX text for byte buffers: data records of type 00 with 16-bit
// addresses and the end-of-file record, no extended address records.
//
// The reader is lenient where files from other tools differ harmlessly: hex
// digits of either case, checksums and record types are not checked, and a
// record of byte count 0 ends the data. It never stores outside the buffer.
#pragma once

#include <cstdio>

// Nonzero when the file's first byte is ':'.
int IsIntelHex(const char* path);

// Writes len bytes as records of recLen bytes (1 to 255; the last record
// holds the rest) at addresses counted from base, then the end record.
// Returns len; a failed write stops early with the stream's error indicator set.
unsigned int WriteIntelHexFile(unsigned char* data, FILE* file, unsigned int len, unsigned char recLen,
                               unsigned short base);

// Why the reader stopped.
enum class IntelHexStop {
    EndRecord,   // a record of byte count 0 (":00000001FF")
    EndOfFile,
    NotARecord,  // a line that does not begin with ':'
    Malformed,   // a line too short for its byte count, or not hexadecimal
    Full,        // maxLen bytes stored
    ReadError,
};

struct IntelHexReadResult {
    unsigned int stored = 0;       // bytes stored (counts repeated addresses again)
    unsigned int covered = 0;      // distinct positions of the buffer that received a byte
    bool complete = false;         // every position 0 to maxLen - 1 received a byte
    unsigned int refused = 0;      // records refused because they would land outside the buffer
    unsigned int stopLine = 0;     // number (from 1) of the line that stopped the reading, 0 at the end of the file
    IntelHexStop stop = IntelHexStop::EndOfFile;
};

// Reads records into data[0 .. maxLen). Records before the first one at
// address base are skipped; from there on each record's bytes, limited to
// the number still missing, go to data + (address - base). A record that
// would land before base or beyond maxLen is refused.
IntelHexReadResult ReadIntelHex(unsigned char* data, FILE* file, unsigned int maxLen, int base);

// The same, returning only the number of bytes stored.
unsigned int ReadIntelHexFile(unsigned char* data, FILE* file, unsigned int maxLen, int base);

// Formats one data record into line (at least 12 + 2 x count characters),
// line feed included. Returns the number of characters written.
int MakeIntelHexString(unsigned char* data, char* line, int count, unsigned short address);

// The byte value of the two hex digits at text, or -1 when they are not two hex digits.
int GetByteFromHexStream(char* text);

// Result codes of the single-line functions besides their successful values.
constexpr int kIntelHexNoColon = -4;
constexpr int kIntelHexEnd = -1;        // byte count 0 or record type 1
constexpr int kIntelHexMalformed = -2;  // too short for its byte count, or not hexadecimal
constexpr int kIntelHexNoRoom = -3;     // the output does not hold the record

// Splits a record line into byte count, address high and low byte, type, the
// data bytes and the checksum, in this order, into out (outSize bytes).
// Returns the byte count, or one of the codes above.
int GetIntelHexString(unsigned char* out, char* line, int outSize);

// Stores the data bytes of one record line into data (at most maxLen), puts
// their number into count and returns the record's address, or one of the
// codes above. The checksum is not needed.
int ReadIntelHexString(unsigned char* data, char* line, unsigned char* count, int maxLen);

// 1 on a little-endian host, the record's own byte order.
int IsLittleEndian();
