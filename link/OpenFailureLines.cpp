#include "OpenFailureLines.h"

#include "ByteText.h"

#include <cstdio>

namespace {

// A name as the user can see it in a box: control bytes such as a line end
// left in "comm.cfg" are written as escapes.
std::string Visible(const std::string& name)
{
    std::string shown;
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return Utf8OfBytes(shown);
}

}  // namespace

std::string OpenFailureLines(const SerOpenFailure& failure)
{
    if (failure.reason.empty())
        return "";
    if (failure.noPortChosen)
        return "No port has been chosen yet.\nChoose one under Config > Connection.";
    // Between quotes, so that spaces at either end of a name can be seen.
    std::string lines = "Port: \"" + Visible(failure.port) + "\"";
    if (!failure.device.empty())
        lines += " (\"" + Visible(failure.device) + "\")";
    lines += "\nReason: " + Utf8OfLocaleText(failure.reason);
    if (!failure.advice.empty()) {
        // The advice is the serial layer's phrase ("the device belongs to ..."); here it is a sentence.
        std::string advice = Utf8OfLocaleText(failure.advice);
        if (advice[0] >= 'a' && advice[0] <= 'z')
            advice[0] = static_cast<char>(advice[0] - 'a' + 'A');
        lines += "\n" + advice + ".";
    }
    return lines;
}
