/*
 * Follows a chain of symbolic links one hop per pass, building each next path with the PathParts
 * helpers, until lstat finds no link.
 */
#include "LinkTarget.h"

#include "PathParts.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

bool FollowLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int followed = 0;; ++followed) {
        struct stat info;
        // A path that lstat cannot read, such as a missing file, also ends the walk with success
        // and that path.
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        // The check comes after lstat, so exactly kMostLinks links are followed and only one more
        // gives ELOOP.
        if (followed == kMostLinks) {
            errno = ELOOP;
            return false;
        }
        char text[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), text, sizeof text);
        if (length < 0)
            return false;
        // readlink adds no terminator and does not report cutting: a reply that fills the buffer
        // may be cut.
        if (length == 0 || static_cast<size_t>(length) >= sizeof text) {
            errno = length == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        const std::string linked(text, static_cast<size_t>(length));
        // A relative link a/b holding c gives JoinPath("a", "c") = "a/c".
        target = linked[0] == '/' ? linked : JoinPath(FolderOf(target), linked);
    }
}
