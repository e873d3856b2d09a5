/*
 * Formats the version as its quotient by 100000, a dot, and the remainder zero-padded to five
 * digits.
 */
#include "FirmwareVersion.h"

#include <cstdio>

std::string FirmwareVersionText(uint32_t version)
{
    char text[24];
    std::snprintf(text, sizeof text, "%u.%5.5u", static_cast<unsigned>(version / 100000),
                  static_cast<unsigned>(version % 100000));
    return text;
}
