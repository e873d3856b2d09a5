// Records and folder listings for the configuration-file tests.
#pragma once

#include "Records.h"

#include <string>
#include <vector>

// A record whose bytes follow a pattern that starts at `seed`.
EEConfig_tag Filled(unsigned char seed);

// The names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& folder);
