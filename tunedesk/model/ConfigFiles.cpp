#include "ConfigFiles.h"

#include "intelhex.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(int error)
{
    return std::strerror(error);
}

ConfigFileResult Failure(ConfigFileStatus status, ConfigFileFormat format, std::string message)
{
    ConfigFileResult result;
    result.status = status;
    result.format = format;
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

ConfigFileResult ReadFailure(ConfigFileFormat format, const std::string& path, int error)
{
    return Failure(ConfigFileStatus::ReadFailed, format,
                   "Can't read " + path + ": " + Reason(error) + "." + kNothingLoaded);
}

ConfigFileResult WriteFailure(ConfigFileFormat format, const std::string& path, int error,
                              const char* outcome = "The file was not saved.")
{
    return Failure(ConfigFileStatus::WriteFailed, format, "Can't write " + path + ": " + Reason(error) + ".\n" + outcome);
}

ConfigFileResult LoadRaw(const std::string& path, EEConfig_tag& record, const std::function<void()>& afterRawOpen)
{
    const auto format = ConfigFileFormat::Raw;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return Failure(ConfigFileStatus::CannotOpen, format, CannotOpenMessage(path));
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
        return Failure(ConfigFileStatus::Incomplete, format,
                       "The file " + path + " holds " + std::to_string(got) + " bytes; a configuration has " +
                           std::to_string(kConfigRecordSize) + "." + kNothingLoaded);
    std::memcpy(&record, bytes, sizeof bytes);
    return Success(format);
}

ConfigFileResult LoadIntelHex(const std::string& path, EEConfig_tag& record)
{
    const auto format = ConfigFileFormat::IntelHex;
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return Failure(ConfigFileStatus::CannotOpen, format, CannotOpenMessage(path));

    unsigned char bytes[kConfigRecordSize];
    std::memcpy(bytes, &record, sizeof bytes);
    const IntelHexReadResult read = ReadIntelHex(bytes, file, kConfigRecordSize, 0);
    const int error = errno;
    std::fclose(file);

    if (read.stop == IntelHexStop::ReadError)
        return ReadFailure(format, path, error);
    if (!read.complete) {
        if (read.stop == IntelHexStop::Malformed || read.stop == IntelHexStop::NotARecord)
            return Failure(ConfigFileStatus::Malformed, format,
                           "Line " + std::to_string(read.stopLine) + " of the Intel HEX file " + path +
                               " is not a valid record." + kNothingLoaded);
        return Failure(ConfigFileStatus::Incomplete, format,
                       "The Intel HEX file " + path + " does not hold all " + std::to_string(kConfigRecordSize) +
                           " bytes of a configuration (addresses 0 to " + std::to_string(kConfigRecordSize - 1) +
                           ")." + kNothingLoaded);
    }
    std::memcpy(&record, bytes, sizeof bytes);
    return Success(format);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The file that a path names once every symbolic link in its place is
// followed (a relative link counts from the link's folder), so that a save
// replaces that file and keeps the links. A path that is no link names itself,
// whether or not it exists. False when a link cannot be read or the links go
// round in a loop.
bool FollowLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        char text[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), text, sizeof text);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof text)
            return false;
        const std::string linked(text, static_cast<size_t>(length));
        target = linked[0] == '/' ? linked : JoinPath(FolderOf(target), linked);
    }
    return false;
}

// The folder refuses a new file or a replaced one, while the file itself may
// still be writable.
bool FolderRefuses(int error)
{
    return error == EACCES || error == EPERM;
}

// Writes the record over the target itself: for a device or a pipe, and for a
// file whose folder takes no new file. A failure after the open leaves the
// file cut short, which the message tells.
ConfigFileResult SaveInPlace(const std::string& path, const std::string& target, ConfigFileFormat format,
                             const EEConfig_tag& record)
{
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return Failure(ConfigFileStatus::CannotOpen, format, CannotOpenMessage(path));
    struct stat info;
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const char* const outcome = regular ? "The file was not saved whole and no longer holds its earlier content."
                                        : "The file was not saved.";
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        close(fd);
        return WriteFailure(format, path, error, outcome);
    }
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

// Opens a new file next to the target, readable and writable as a new file
// of the target's would be.
int CreateTemporaryNextTo(const std::string& path, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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

std::string CannotOpenMessage(const std::string& path)
{
    return "Can't open " + path + "\nPath: " + FolderOf(path) + "\nName: " + FileNameOf(path);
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
        return Failure(ConfigFileStatus::CannotOpen, format, CannotOpenMessage(path));

    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;
    const bool regular = exists && S_ISREG(existing.st_mode);
    if (exists && !regular && !S_ISDIR(existing.st_mode))
        return SaveInPlace(path, target, format, record);

    std::string temporaryPath;
    const int fd = CreateTemporaryNextTo(target, temporaryPath);
    if (fd < 0) {
        if (regular && FolderRefuses(errno))
            return SaveInPlace(path, target, format, record);
        return Failure(ConfigFileStatus::CannotOpen, format, CannotOpenMessage(path));
    }

    // The new file takes the owner and the permissions of the one it
    // replaces; an owner that this user may not give stays this user's.
    if (regular) {
        [[maybe_unused]] const int ownerKept = fchown(fd, existing.st_uid, existing.st_gid);
        fchmod(fd, existing.st_mode & 07777);
    }

    FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        close(fd);
        unlink(temporaryPath.c_str());
        return WriteFailure(format, path, error);
    }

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
        if (regular && replaceRefused)
            return SaveInPlace(path, target, format, record);
        return WriteFailure(format, path, error);
    }
    return Success(format);
}
