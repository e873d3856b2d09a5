// Random and mutated input for the Intel HEX reader and line functions: no
// input may make them touch memory outside the buffers they are given (run
// under AddressSanitizer to see it) or store beyond maxLen.
#include "intelhex.h"

#include "hex_streams.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Writes 1 to 500 random bytes as Intel HEX, with a random line length of 1 to 40 and a random
// last argument from 0 to 2, giving well-formed text to mutate or read.
std::string ValidFile(std::mt19937& random)
{
    std::vector<unsigned char> data(1 + random() % 500);
    for (auto& byte : data)
        byte = static_cast<unsigned char>(random());
    return WrittenText([&](FILE* file) {
        WriteIntelHexFile(data.data(), file, static_cast<unsigned>(data.size()),
                          static_cast<unsigned char>(1 + random() % 40), static_cast<unsigned short>(random() % 3));
    });
}

// Flips, inserts and deletes characters, mostly from the Intel HEX alphabet.
std::string Mutate(std::string text, std::mt19937& random)
{
    // sizeof alphabet - 1 leaves out only the terminating NUL, so the embedded \x00 and \xff are
    // among the 28 characters that can be chosen.
    static const char alphabet[] = "0123456789ABCDEFabcdef:\r\n \x00\xff";
    const int edits = 1 + random() % 8;
    for (int e = 0; e < edits; ++e) {
        // One edit in four uses an arbitrary byte instead of the alphabet.
        const char c = random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % (sizeof alphabet - 1)];
        const size_t at = text.empty() ? 0 : random() % text.size();
        switch (random() % 3) {
        case 0:
            if (!text.empty())
                text[at] = c;
            break;
        case 1:
            text.insert(text.begin() + at, c);
            break;
        default:
            // erase stops at the end of the string when fewer characters remain.
            if (!text.empty())
                text.erase(at, 1 + random() % 20);
            break;
        }
    }
    return text;
}

std::string Noise(std::mt19937& random)
{
    // Up to 299 characters: about two in three come from the hex-line characters and newline, and
    // the rest are arbitrary bytes.
    std::string text(random() % 300, '\0');
    for (char& c : text)
        c = random() % 3 ? ":0123456789ABCDEF\n"[random() % 18] : static_cast<char>(random());
    return text;
}

void ReadExactly(const std::string& text, unsigned int maxLen, int base)
{
    // Exactly maxLen bytes on the heap, so that AddressSanitizer sees any stray store.
    std::unique_ptr<unsigned char[]> data(new unsigned char[maxLen ? maxLen : 1]);
    FILE* file = TextStream(text);
    ASSERT_NE(file, nullptr);
    const IntelHexReadResult result = ReadIntelHex(data.get(), file, maxLen, base);
    std::fclose(file);
    ASSERT_LE(result.stored, maxLen);
    ASSERT_LE(result.covered, maxLen);

    // The line functions get the first line, or the whole text if it has no newline, as a
    // NUL-terminated copy with an 8-byte output.
    std::string line = text.substr(0, text.find('\n'));
    std::vector<char> copy(line.begin(), line.end());
    copy.push_back('\0');
    std::vector<unsigned char> out(8);
    unsigned char count = 0;
    const int split = GetIntelHexString(out.data(), copy.data(), static_cast<int>(out.size()));
    ASSERT_LE(split, 3);
    const int address = ReadIntelHexString(out.data(), copy.data(), &count, static_cast<int>(out.size()));
    // A negative address means the line was rejected, so count is checked only when an address
    // came back.
    if (address >= 0) {
        ASSERT_LE(count, out.size());
    }
}

TEST(IntelHexRandomInput, StaysInsideTheBuffer)
{
    // A fixed seed makes every failure repeat.
    std::mt19937 random(20240517);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        switch (round % 3) {
        case 0:
            text = Mutate(ValidFile(random), random);
            break;
        case 1:
            text = Noise(random);
            break;
        default:
            text = ValidFile(random);
            break;
        }
        const unsigned int maxLen = random() % 400;
        // base ranges from -1 to 2.
        const int base = static_cast<int>(random() % 4) - 1;
        ReadExactly(text, maxLen, base);
        // ASSERTs inside ReadExactly end only that call, so the loop stops here and names the
        // failing round.
        if (HasFatalFailure())
            FAIL() << "round " << round;
    }
}

}  // namespace
