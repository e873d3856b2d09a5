// Texts both programs show about a controller.
#pragma once

#include <cstdint>
#include <string>

// A firmware version number as shown to the user: the whole part and five
// digits of the remainder, "%u.%5.5u" of version / 100000 and version % 100000
// (103228 gives "1.03228").
std::string FirmwareVersionText(uint32_t version);
