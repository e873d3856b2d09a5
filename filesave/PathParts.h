// The parts of a path as this program's messages and saves name them.
#pragma once

#include <string>

// The name without its folder.
std::string FileNameOf(const std::string& path);
// The folder of a path, without the trailing separator ("" for a bare name).
std::string FolderOf(const std::string& path);
// The name in the folder ("" for the working folder).
std::string JoinPath(const std::string& folder, const std::string& name);
