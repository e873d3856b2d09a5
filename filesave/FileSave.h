// Saving a whole file the way an editor does.
//
// A name that is a symbolic link (a chain of up to 40, as the system follows)
// saves into the file it points to and stays a link. Only a file this user may
// write is saved, whoever may write its folder, and nothing waits for a pipe's
// reader or a device.
//
// A regular file of this user's own that has no other name, and a new file,
// are written as a new file in the folder, which replaces the target only once
// every byte is on the disk: a failure keeps the earlier file as it was. The
// new file is made readable and writable for this user alone; it takes the
// replaced one's group, permissions and extended attributes (its access
// control list among them) before anything is written to it, and the folder
// is synced after the rename. A new file for a name that holds none is made
// as any new file of this user's (the umask, or the folder's default access
// list, sets its permissions).
//
// Everything else is written over the target in place, as editors do: another
// user's file (a new file would belong to this user), a file whose group,
// permissions or extended attributes the new file cannot take (a group this
// user is not in: the new file would open the content to the members of
// another group; an access list or another attribute that this user may not
// read or set, or that the file system refuses), a file with
// more than one hard link (a new file would part it from its other names), a
// device or a pipe, a writable file whose folder refuses the new file or the
// replacement, and a file that cannot be renamed over (a file mounted on its
// own, or one on another file system than its folder's entry). A failure
// there leaves a regular file cut.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

enum class FileSaveStatus {
    Saved,
    CannotOpen,     // the file, or for a new file its folder, refused it: nothing was written
    WriteFailed,    // a write, the flush, the sync or the close failed
    RenameFailed,   // the new file is whole but could not take the file's name: the earlier file is kept
    OpenToMore,     // a copy could only be written over a file that lets someone do more than the
                    // original: that file is kept as it was
};

// Why a file could only be written over in place.
enum class InPlaceCause {
    None,
    NotARegularFile,       // a device or a pipe
    AnotherUsersFile,      // a new file would belong to this user
    SecondName,            // a new file would part it from its other hard links
    FolderTakesNoNewFile,  // its folder refuses a new file
    RightsNotTaken,        // a new file could not take the group, permissions or extended attributes
    CannotBeRenamedOver,   // a shared folder, a file mounted on its own, another file system
};

struct FileSaveResult {
    FileSaveStatus status = FileSaveStatus::Saved;
    int error = 0;                    // the system's reason (an errno value); 0 when saved
    bool earlierContentLost = false;  // a write in place failed after the file was emptied
    InPlaceCause inPlaceBecause = InPlaceCause::None;  // with OpenToMore: why a new file could not replace it
    // The folder of the file that the save went to once the links were
    // followed (or of the link it could not follow), as the path names it:
    // relative to the working folder, "" for the working folder itself.
    std::string folder;
    bool Ok() const { return status == FileSaveStatus::Saved; }
};

// Writes the whole content to the stream and flushes it; false, with errno
// telling why, when any of it failed.
using ContentWriter = std::function<bool(std::FILE*)>;

// `beforeReplacing`, when given, runs once, right before the file's earlier
// content gives way: once the new file is whole and before it is renamed over
// the file, or before a write over the file begins. It runs for a new file too;
// it does not run when the save fails before that point.
FileSaveResult SaveWholeFile(const std::string& path, const ContentWriter& writeContent,
                             const std::function<void()>& beforeReplacing = {});

// Saves a copy of another file to `path` as SaveWholeFile saves a file, but a
// new file takes the group, permissions and extended attributes of `original`
// (an open regular file) instead of those of the file it replaces, so that
// the copy is open to no one whom the original is closed to. Where a new file
// cannot take them, the copy goes over the file it replaces in place, and
// where there is none, nothing is saved (CannotOpen, with the system's
// reason). A copy goes in place only over a file that lets no one do more
// than the original does: its owner, no permission bit that the original
// lacks, its group the same or given no rights, and no access list but the
// original's (AccessRights.h); any other file is kept as it was (OpenToMore,
// with the reason why it could not be replaced).
FileSaveResult SaveCopyOf(int original, const std::string& path, const ContentWriter& writeContent);
