#include "FileSave.h"

#include "AccessRights.h"
#include "FileAttributes.h"
#include "LinkTarget.h"
#include "PathParts.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A file descriptor that is closed when it goes out of scope, unless it was
// handed on.
class OpenFile {
public:
    explicit OpenFile(int fd = -1) : m_fd(fd) {}
    OpenFile(OpenFile&& other) noexcept : m_fd(other.Release()) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    int Get() const { return m_fd; }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

FileSaveResult Failed(FileSaveStatus status, int error, bool earlierContentLost = false)
{
    FileSaveResult result;
    result.status = status;
    result.error = error ? error : EIO;  // a short write need not set errno
    result.earlierContentLost = earlierContentLost;
    return result;
}

// The folder refuses a new file or a replaced one, while the file itself may
// still be writable.
bool FolderRefuses(int error)
{
    return error == EACCES || error == EPERM;
}

// The file cannot be renamed over, while it may still be written: the folder
// refuses it, the file is a mount point of its own (a single file mounted
// into a container), or its folder entry lies on another file system.
bool RenameRefused(int error)
{
    return FolderRefuses(error) || error == EBUSY || error == EXDEV;
}

// The file whose group, permissions and extended attributes a new file takes.
struct Model {
    int fd;
    struct stat status;
};

// What one save is to write, the caller's step that runs once before the
// earlier content gives way, and for a copy the original, whose content no
// write in place may open to anyone whom the original is closed to.
class SaveSteps {
public:
    SaveSteps(const ContentWriter& writeContent, const std::function<void()>& beforeReplacing,
              const Model* original = nullptr)
        : writeContent(writeContent), original(original), m_beforeReplacing(beforeReplacing)
    {
    }

    void BeginReplacing()
    {
        if (m_replacing)
            return;
        m_replacing = true;
        if (m_beforeReplacing)
            m_beforeReplacing();
    }

    const ContentWriter& writeContent;
    const Model* const original;

private:
    const std::function<void()>& m_beforeReplacing;
    bool m_replacing = false;
};

// Why a new file would change what others see of this one: it would belong
// to this user (the effective one, whom the system asked whether the file may
// be written), or stop being the file that its other hard links name. None
// where it would not.
InPlaceCause ReasonToWriteInPlace(const struct stat& file)
{
    if (file.st_uid != geteuid())
        return InPlaceCause::AnotherUsersFile;
    if (file.st_nlink > 1)
        return InPlaceCause::SecondName;
    return InPlaceCause::None;
}

// Whether the open file `fd` lets no one do more with its content than the
// model does. False also where that cannot be told.
bool OpenToNoOneMore(int fd, const Model& model)
{
    struct stat status;
    AccessRights rights, limit;
    return fstat(fd, &status) == 0 && AccessRightsOf(fd, status, rights) &&
           AccessRightsOf(model.fd, model.status, limit) && GrantsNoMoreThan(rights, limit);
}

// Runs the writer on a stream over `fd`, which is closed in every case;
// `sync` waits until the bytes are on the disk too. False, with `error`
// telling why, when any of it failed.
bool WriteAndClose(int fd, bool sync, const ContentWriter& writeContent, int& error)
{
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        error = errno;
        close(fd);
        return false;
    }
    errno = 0;
    bool written = writeContent(file) && (!sync || fsync(fd) == 0);
    error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    return written;
}

// Writes over the open target, which `cause` keeps from being replaced: a
// regular file is emptied first, so a failure after that leaves it cut. A
// copy is not written where the target would let anyone do more with it than
// the original does.
FileSaveResult WriteInPlace(OpenFile target, bool regular, InPlaceCause cause, SaveSteps& steps)
{
    if (steps.original && !OpenToNoOneMore(target.Get(), *steps.original)) {
        FileSaveResult result = Failed(FileSaveStatus::OpenToMore, EACCES);
        result.inPlaceBecause = cause;
        return result;
    }
    steps.BeginReplacing();
    // The open did not wait; the writes may, as writes to a device or a pipe do.
    const int flags = fcntl(target.Get(), F_GETFL);
    if (flags >= 0)
        fcntl(target.Get(), F_SETFL, flags & ~O_NONBLOCK);
    if (regular && ftruncate(target.Get(), 0) != 0)
        return Failed(FileSaveStatus::WriteFailed, errno);
    int error = 0;
    if (!WriteAndClose(target.Release(), regular, steps.writeContent, error))
        return Failed(FileSaveStatus::WriteFailed, error, regular);
    return {};
}

// Opens a new file in the folder ("" for the working folder) with the given
// permissions, which the umask or the folder's default access list may cut.
// Its name is short, so that it fits beside a target whose name takes all the
// bytes a name may have.
int CreateTemporaryIn(const std::string& folder, mode_t mode, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = JoinPath(folder, ".save" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp");
        const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Makes the rename itself last through a crash. The file is under its name by
// then, so a folder that cannot be synced is not reported.
void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// Writes a new file in the target's folder and renames it over the target.
// `previous` is the target opened for writing, or none for a new file; where
// the new file cannot stand in for the target (the folder refuses it, it
// cannot take the model's group, permissions and extended attributes, the
// rename is refused), the content goes over `previous` in place.
//
// A new file that is to take a model's permissions is made private first and
// takes them only then: whoever opens a file while it is readable keeps
// reading it after a change of its permissions. Without a model it is made as
// any new file of this user's.
FileSaveResult ReplaceByNewFile(const std::string& target, SaveSteps& steps, OpenFile previous, const Model* model)
{
    const std::string folder = FolderOf(target);
    std::string temporaryPath;
    OpenFile created(CreateTemporaryIn(folder, model ? 0600 : 0666, temporaryPath));
    if (created.Get() < 0) {
        const int error = errno;
        if (previous.Get() >= 0 && FolderRefuses(error))
            return WriteInPlace(std::move(previous), true, InPlaceCause::FolderTakesNoNewFile, steps);
        return Failed(FileSaveStatus::CannotOpen, error);
    }
    if (model && !TakeGroupModeAndAttributes(created.Get(), model->fd, model->status)) {
        const int error = errno;
        close(created.Release());
        unlink(temporaryPath.c_str());
        if (previous.Get() >= 0)
            return WriteInPlace(std::move(previous), true, InPlaceCause::RightsNotTaken, steps);
        return Failed(FileSaveStatus::CannotOpen, error);
    }

    int error = 0;
    if (!WriteAndClose(created.Release(), true, steps.writeContent, error)) {
        unlink(temporaryPath.c_str());
        return Failed(FileSaveStatus::WriteFailed, error);
    }
    steps.BeginReplacing();
    if (std::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        error = errno;
        unlink(temporaryPath.c_str());
        // A shared folder (sticky, like /tmp) may let a user write a file but
        // not replace it; a mount point can only be written.
        if (previous.Get() >= 0 && RenameRefused(error))
            return WriteInPlace(std::move(previous), true, InPlaceCause::CannotBeRenamedOver, steps);
        return Failed(FileSaveStatus::RenameFailed, error);
    }
    SyncFolder(folder);
    return {};
}

// Saves into `target`, the path once its links are followed. A new file takes
// the group, permissions and extended attributes of the steps' original where
// given, else those of the file it replaces.
FileSaveResult SaveTo(const std::string& target, SaveSteps& steps)
{
    // Replacing a file needs only its folder's rights: opening the target for
    // writing first, without creating or cutting it, asks whether this user
    // may write the file itself. A pipe without reader or a device that waits
    // for its line must not hold the caller here.
    OpenFile existing(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int openError = errno;
    if (existing.Get() < 0) {
        if (openError != ENOENT)
            return Failed(FileSaveStatus::CannotOpen, openError);
        return ReplaceByNewFile(target, steps, OpenFile(), steps.original);
    }
    Model replaced{existing.Get(), {}};
    if (fstat(existing.Get(), &replaced.status) != 0)
        return Failed(FileSaveStatus::CannotOpen, errno);
    if (!S_ISREG(replaced.status.st_mode))
        return WriteInPlace(std::move(existing), false, InPlaceCause::NotARegularFile, steps);
    const InPlaceCause cause = ReasonToWriteInPlace(replaced.status);
    if (cause != InPlaceCause::None)
        return WriteInPlace(std::move(existing), true, cause, steps);
    return ReplaceByNewFile(target, steps, std::move(existing), steps.original ? steps.original : &replaced);
}

FileSaveResult Save(const std::string& path, SaveSteps& steps)
{
    std::string target;
    FileSaveResult result =
        FollowLinks(path, target) ? SaveTo(target, steps) : Failed(FileSaveStatus::CannotOpen, errno);
    result.folder = FolderOf(target);
    return result;
}

}  // namespace

FileSaveResult SaveWholeFile(const std::string& path, const ContentWriter& writeContent,
                             const std::function<void()>& beforeReplacing)
{
    SaveSteps steps(writeContent, beforeReplacing);
    return Save(path, steps);
}

FileSaveResult SaveCopyOf(int original, const std::string& path, const ContentWriter& writeContent)
{
    Model model{original, {}};
    if (fstat(original, &model.status) != 0)
        return Failed(FileSaveStatus::CannotOpen, errno);
    const std::function<void()> nothingBeforeReplacing;
    SaveSteps steps(writeContent, nothingBeforeReplacing, &model);
    return Save(path, steps);
}
