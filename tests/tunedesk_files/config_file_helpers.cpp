/*
 * Builds records with a known byte pattern and sorted folder listings, which the
 * configuration-file tests compare against.
 */
#include "config_file_helpers.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>

// Byte i is seed + 7*i modulo 256, so seed 0x21 gives 0x21, 0x28, 0x2F and so on. Two different
// seeds differ in every byte.
EEConfig_tag Filled(unsigned char seed)
{
    EEConfig_tag record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<unsigned char>(seed + i * 7);
    return record;
}

// Gives an empty list for a folder that cannot be opened. The names are sorted so that comparisons
// do not depend on readdir order.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = readdir(dir))
        if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, ".."))
            names.push_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
