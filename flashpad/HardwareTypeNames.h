// Model names of the controllers the updater knows, by hardware type and
// board family of the hardware header.
#pragma once

#include <string>
#include <vector>

// The model name, the family's "HW: ..." text for an unknown type of a known
// family, or nullptr when the type is to be shown as a hexadecimal number.
const char* HardwareTypeName(unsigned int type, unsigned int family);

// Every text HardwareTypeName gives: what the type field must have room for.
std::vector<std::string> EveryHardwareTypeName();
