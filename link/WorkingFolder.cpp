#include "WorkingFolder.h"

#include <filesystem>
#include <system_error>

std::string WorkingFolderForMessages()
{
    std::error_code unknown;
    std::string folder = std::filesystem::current_path(unknown).string();
    return unknown ? "the current folder" : folder;
}
