#include "ConfigFiles.h"

#include "intelhex.h"
#include "OpenForReading.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The system's words for an error; a failure that left no errno still says
// something true.
std::string Reason(int error)
{
    return std::strerror(error ? error : EIO);
}

ConfigFileResult Failure(ConfigFileStatus status, ConfigFileFormat format, int error, std::string message)
{
    ConfigFileResult result;
    result.status = status;
    result.format = format;
    result.error = error ? error : EIO;
    result.message = std::move(message);
    return result;
}

ConfigFileResult Success(ConfigFileFormat format)
{
    ConfigFileResult result;
    result.format = format;
    return result;
}

const char* const kNothingLoaded = "\nNothing was loaded.";

ConfigFileResult CannotOpen(ConfigFileFormat format, const std::string& path, int error)
{
    return Failure(ConfigFileStatus::CannotOpen, format, error, CannotOpenMessage(path, error));
}

ConfigFileResult ReadFailure(ConfigFileFormat format, const std::string& path, int error)
{
    return Failure(ConfigFileStatus::ReadFailed, format, error,
                   "Can't read " + path + ": " + Reason(error) + "." + kNothingLoaded);
}

ConfigFileResult WriteFailure(ConfigFileFormat format, const std::string& path, int error,
                              const char* outcome = "The file was not saved.")
{
    return Failure(ConfigFileStatus::WriteFailed, format, error,
                   "Can't write " + path + ": " + Reason(error) + ".\n" + outcome);
}

ConfigFileResult LoadRaw(const std::string& path, EEConfig_tag& record, const std::function<void()>& afterRawOpen)
{
    const auto format = ConfigFileFormat::Raw;
    FILE* file = OpenForReading(path.c_str());
    if (!file)
        return CannotOpen(format, path, errno);
    if (afterRawOpen)
        afterRawOpen();

    unsigned char bytes[kConfigRecordSize];
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    const bool readError = std::ferror(file);
    const int error = errno;
    std::fclose(file);

    if (readError)
        return ReadFailure(format, path, error);
    if (got < sizeof bytes)
        return Failure(ConfigFileStatus::Incomplete, format, 0,
                       "The file " + path + " holds " + std::to_string(got) + " bytes; a configuration has " +
                           std::to_string(kConfigRecordSize) + "." + kNothingLoaded);
    std::memcpy(&record, bytes, sizeof bytes);
    return Success(format);
}

ConfigFileResult LoadIntelHex(const std::string& path, EEConfig_tag& record)
{
    const auto format = ConfigFileFormat::IntelHex;
    FILE* file = OpenForReading(path.c_str());
    if (!file)
        return CannotOpen(format, path, errno);

    unsigned char bytes[kConfigRecordSize];
    std::memcpy(bytes, &record, sizeof bytes);
    const IntelHexReadResult read = ReadIntelHex(bytes, file, kConfigRecordSize, 0);
    const int error = errno;
    std::fclose(file);

    if (read.stop == IntelHexStop::ReadError)
        return ReadFailure(format, path, error);
    if (!read.complete) {
        if (read.stop == IntelHexStop::Malformed || read.stop == IntelHexStop::NotARecord)
            return Failure(ConfigFileStatus::Malformed, format, 0,
                           "Line " + std::to_string(read.stopLine) + " of the Intel HEX file " + path +
                               " is not a valid record." + kNothingLoaded);
        return Failure(ConfigFileStatus::Incomplete, format, 0,
                       "The Intel HEX file " + path + " does not hold all " + std::to_string(kConfigRecordSize) +
                           " bytes of a configuration (addresses 0 to " + std::to_string(kConfigRecordSize - 1) +
                           ")." + kNothingLoaded);
    }
    std::memcpy(&record, bytes, sizeof bytes);
    return Success(format);
}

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

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// As many symbolic links as the system follows in one path.
constexpr int kMostLinks = 40;

// The file that a path names once every symbolic link in its place is
// followed (a relative link counts from the link's folder), so that a save
// replaces that file and keeps the links. A path that is no link names itself,
// whether or not it exists. False, with errno telling why, when a link cannot
// be read or more than kMostLinks links follow each other (a loop among them).
bool FollowLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int followed = 0;; ++followed) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        if (followed == kMostLinks) {
            errno = ELOOP;
            return false;
        }
        char text[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), text, sizeof text);
        if (length < 0)
            return false;
        if (length == 0 || static_cast<size_t>(length) >= sizeof text) {
            errno = length == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        const std::string linked(text, static_cast<size_t>(length));
        target = linked[0] == '/' ? linked : JoinPath(FolderOf(target), linked);
    }
}

// The folder refuses a new file or a replaced one, while the file itself may
// still be writable.
bool FolderRefuses(int error)
{
    return error == EACCES || error == EPERM;
}

// Writes the record over an open target (handed over here; the fd is closed
// in every case): for a device or a pipe, and for a file whose folder takes no
// new file. A failure after a regular file was cut leaves it short, which the
// message tells.
ConfigFileResult WriteInPlace(int fd, bool regular, const std::string& path, ConfigFileFormat format,
                              const EEConfig_tag& record)
{
    OpenFile target(fd);
    // The open did not wait; the writes may, as writes to a device or a pipe do.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (regular && ftruncate(fd, 0) != 0)
        return WriteFailure(format, path, errno);
    const char* const outcome = regular ? "The file was not saved whole and no longer holds its earlier content."
                                        : "The file was not saved.";
    FILE* file = fdopen(fd, "wb");
    if (!file)
        return WriteFailure(format, path, errno, outcome);
    target.Release();
    bool written = WriteConfigStream(file, format, record) && (!regular || fsync(fd) == 0);
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        return WriteFailure(format, path, error, outcome);
    return Success(format);
}

// Opens a new file in the folder ("" for the working folder), readable and
// writable as any new file of this user's would be. Its name is short, so
// that it fits beside a target whose name takes all the bytes a name may have.
int CreateTemporaryIn(const std::string& folder, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = JoinPath(folder, ".save" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp");
        const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The new file takes the owner and the group of the one it replaces where this
// user may give them: an ordinary user may not give an owner but may give a
// group of their own. Then the permissions, which a change of owner may have
// cut.
void TakeOwnerAndMode(int fd, const struct stat& replaced)
{
    // Where neither is given, the new file keeps this user's group.
    [[maybe_unused]] const bool groupGiven = fchown(fd, replaced.st_uid, replaced.st_gid) == 0 ||
                                             fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0;
    fchmod(fd, replaced.st_mode & 07777);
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

// Writes the record to a new file in the target's folder and renames it over
// the target. `previous` is the target opened for writing, or none for a new
// file; where the folder refuses the new file or the replacement, the record
// goes over `previous` in place.
ConfigFileResult SaveByReplacing(const std::string& path, const std::string& target, ConfigFileFormat format,
                                 const EEConfig_tag& record, OpenFile previous, const struct stat* replaced)
{
    const std::string folder = FolderOf(target);
    std::string temporaryPath;
    OpenFile created(CreateTemporaryIn(folder, temporaryPath));
    if (created.Get() < 0) {
        const int error = errno;
        if (previous.Get() >= 0 && FolderRefuses(error))
            return WriteInPlace(previous.Release(), true, path, format, record);
        return CannotOpen(format, path, error);
    }
    if (replaced)
        TakeOwnerAndMode(created.Get(), *replaced);

    FILE* file = fdopen(created.Get(), "wb");
    if (!file) {
        const int error = errno;
        close(created.Release());
        unlink(temporaryPath.c_str());
        return WriteFailure(format, path, error);
    }
    created.Release();

    bool written = WriteConfigStream(file, format, record) && fsync(fileno(file)) == 0;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    bool replaceRefused = false;
    if (written && std::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
        replaceRefused = FolderRefuses(error);
    }
    if (!written) {
        unlink(temporaryPath.c_str());
        // A shared folder (sticky, like /tmp) lets a user write another
        // user's file but not replace it.
        if (previous.Get() >= 0 && replaceRefused)
            return WriteInPlace(previous.Release(), true, path, format, record);
        return WriteFailure(format, path, error);
    }
    SyncFolder(folder);
    return Success(format);
}

}  // namespace

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

ConfigFileFormat SaveFormatForName(const std::string& path)
{
    const std::string name = FileNameOf(path);
    if (name.size() >= 4) {
        const std::string ending = name.substr(name.size() - 4);
        if (ending == ".hex" || ending == ".HEX")
            return ConfigFileFormat::IntelHex;
    }
    return ConfigFileFormat::Raw;
}

std::string CannotOpenMessage(const std::string& path, int error)
{
    return "Can't open " + path + "\nPath: " + FolderOf(path) + "\nName: " + FileNameOf(path) + "\n\n" +
           Reason(error) + ".";
}

ConfigFileResult LoadConfigFile(const std::string& path, EEConfig_tag& record, const std::function<void()>& afterRawOpen)
{
    if (IsIntelHex(path.c_str()))
        return LoadIntelHex(path, record);
    return LoadRaw(path, record, afterRawOpen);
}

bool WriteConfigStream(FILE* file, ConfigFileFormat format, const EEConfig_tag& record)
{
    unsigned char bytes[kConfigRecordSize];
    std::memcpy(bytes, &record, sizeof bytes);
    if (format == ConfigFileFormat::IntelHex) {
        if (WriteIntelHexFile(bytes, file, kConfigRecordSize, 16, 0) != kConfigRecordSize || std::ferror(file))
            return false;
    } else if (std::fwrite(bytes, 1, sizeof bytes, file) != sizeof bytes) {
        return false;
    }
    return std::fflush(file) == 0;
}

ConfigFileResult SaveConfigFile(const std::string& path, const EEConfig_tag& record)
{
    const ConfigFileFormat format = SaveFormatForName(path);
    std::string target;
    if (!FollowLinks(path, target))
        return CannotOpen(format, path, errno);

    // Replacing a file needs only its folder's rights: opening the target for
    // writing first, without creating or cutting it, asks whether this user
    // may write the file itself. A pipe without reader or a device that waits
    // for its line must not hold the window here.
    OpenFile existing(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int openError = errno;
    if (existing.Get() < 0) {
        if (openError != ENOENT)
            return CannotOpen(format, path, openError);
        return SaveByReplacing(path, target, format, record, OpenFile(), nullptr);
    }
    struct stat info;
    if (fstat(existing.Get(), &info) != 0)
        return CannotOpen(format, path, errno);
    if (!S_ISREG(info.st_mode))
        return WriteInPlace(existing.Release(), false, path, format, record);
    return SaveByReplacing(path, target, format, record, std::move(existing), &info);
}
