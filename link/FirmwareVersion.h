// How both programs show a firmware version: the 32-bit number as
// "<major>.<five-digit minor>", e.g. 105012 as "1.05012".
#pragma once

#include <cstdint>
#include <string>

std::string FirmwareVersionText(uint32_t version);
