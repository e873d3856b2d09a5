// Renames onto one file name refused with a chosen error while in scope, as
// the system refuses them for a file mounted on its own (EBUSY), a name on
// another file system (EXDEV) or a failing disk (EIO). Every other rename, and
// every rename out of scope, goes to the system: the test program's own
// definition of rename takes the place of the C library's.
#pragma once

#include <functional>
#include <string>

class RenameRefusal {
public:
    // Refuses renames whose new name ends in the file name `fileName`;
    // `whenRefused` runs at each refusal, before the caller sees it.
    RenameRefusal(const std::string& fileName, int error, std::function<void()> whenRefused = {});
    ~RenameRefusal();
    RenameRefusal(const RenameRefusal&) = delete;
    RenameRefusal& operator=(const RenameRefusal&) = delete;

    // How many renames were refused so far.
    int Refused() const;
};
