// Names of the controller models, by the firmware's model code and family.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The model name for `model` in `family` (the firmware variant with bits 16
// to 19 cleared), with the family's fallback text for a model code it does not
// know; no value for a family outside the table.
std::optional<std::string> ModelName(unsigned int model, unsigned int family);

// Every text ModelName gives, fallback texts included: what the type field
// must have room for.
std::vector<std::string> EveryModelName();
