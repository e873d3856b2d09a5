// Where a save lands when its name is a symbolic link.
#pragma once

#include <string>

// As many symbolic links as the system follows in one path.
constexpr int kMostLinks = 40;

// The file that a path names once every symbolic link in its place is
// followed (a relative link counts from the link's folder), so that a save
// replaces that file and keeps the links. A path that is no link names itself,
// whether or not it exists. False, with errno telling why, when a link cannot
// be read or more than kMostLinks links follow each other (a loop among them).
bool FollowLinks(const std::string& path, std::string& target);
