/*
 * Names folders for messages: the working folder's path, or a fixed phrase when the system cannot
 * tell it, and any other folder resolved without links where it exists, else joined to the working
 * folder.
 */
#include "WorkingFolder.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string WorkingFolderForMessages()
{
    std::error_code unknown;
    std::string folder = std::filesystem::current_path(unknown).string();
    return unknown ? "the current folder" : folder;
}

std::string FolderForMessages(const std::string& folder)
{
    if (folder.empty())
        return WorkingFolderForMessages();
    char resolved[PATH_MAX];
    if (realpath(folder.c_str(), resolved))
        return resolved;
    // A folder that is missing is named as the save tried to reach it.
    std::error_code unknown;
    const std::filesystem::path working = std::filesystem::current_path(unknown);
    // An absolute path, or a working folder the system cannot tell, leaves the folder as it was
    // given.
    if (folder[0] == '/' || unknown)
        return folder;
    return (working / folder).string();
}
