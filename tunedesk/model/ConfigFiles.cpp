/*
 * Converts between the parameter record and a configuration file, and turns every outcome into a
 * ConfigFileResult carrying status, format, an errno value and a message for the user.
 * LoadConfigFile picks the reader from the file's content; each reader fills a local buffer and
 * copies it into the record only after a complete read, so a failed load leaves the record as it
 * was. SaveConfigFile picks the format from the name and hands WriteConfigStream to SaveWholeFile,
 * then maps that result's status onto its own. The message builders in the anonymous namespace end
 * every load failure with the same "Nothing was loaded." line.
 */
#include "ConfigFiles.h"

#include "FileSave.h"
#include "intelhex.h"
#include "OpenForReading.h"
#include "PathParts.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The system's words for an error; a failure that left no errno still says
// something true.
std::string Reason(int error)
{
    // A zero error falls back to EIO, so the message always carries a reason.
    return std::strerror(error ? error : EIO);
}

// The header's default member values supply everything not set here.
ConfigFileResult Failure(ConfigFileStatus status, ConfigFileFormat format, int error, std::string message)
{
    ConfigFileResult result;
    result.status = status;
    result.format = format;
    // Incomplete and Malformed results pass 0, which becomes EIO here, so a failure result never
    // has error 0; callers should test Ok(), not error.
    result.error = error ? error : EIO;
    result.message = std::move(message);
    return result;
}

// Status stays Ok, error 0 and message empty through the defaults.
ConfigFileResult Success(ConfigFileFormat format)
{
    ConfigFileResult result;
    result.format = format;
    return result;
}

// The leading newline puts this on its own line after the reason.
const char* const kNothingLoaded = "\nNothing was loaded.";

ConfigFileResult CannotOpen(ConfigFileFormat format, const std::string& path, int error)
{
    return Failure(ConfigFileStatus::CannotOpen, format, error, CannotOpenMessage(path, error));
}

ConfigFileResult ReadFailure(ConfigFileFormat format, const std::string& path, int error)
{
    // For example "Can't read /cfg/a.vkp: Input/output error." followed by the nothing-loaded
    // line.
    return Failure(ConfigFileStatus::ReadFailed, format, error,
                   "Can't read " + path + ": " + Reason(error) + "." + kNothingLoaded);
}

ConfigFileResult WriteFailure(ConfigFileFormat format, const std::string& path, int error, const char* outcome)
{
    // The outcome text follows on a new line and says what became of the target file.
    return Failure(ConfigFileStatus::WriteFailed, format, error,
                   "Can't write " + path + ": " + Reason(error) + ".\n" + outcome);
}

ConfigFileResult LoadRaw(const std::string& path, EEConfig_tag& record, const std::function<void()>& afterRawOpen)
{
    const auto format = ConfigFileFormat::Raw;
    // errno is read right after the failed open, before any other call can change it.
    FILE* file = OpenForReading(path.c_str());
    if (!file)
        return CannotOpen(format, path, errno);
    // The callback runs only once the open succeeded and before the first read.
    if (afterRawOpen)
        afterRawOpen();

    unsigned char bytes[kConfigRecordSize];
    // At most one record's worth is read; bytes past it in a longer file are ignored, not
    // reported.
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    // The stream error flag and errno are taken before fclose, which could change errno.
    const bool readError = std::ferror(file);
    const int error = errno;
    std::fclose(file);

    if (readError)
        return ReadFailure(format, path, error);
    // A short file, say 100 bytes, yields Incomplete with "holds 100 bytes; a configuration has"
    // and the record size.
    if (got < sizeof bytes)
        return Failure(ConfigFileStatus::Incomplete, format, 0,
                       "The file " + path + " holds " + std::to_string(got) + " bytes; a configuration has " +
                           std::to_string(kConfigRecordSize) + "." + kNothingLoaded);
    // The only place this reader writes the caller's record.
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
    // The buffer starts as a copy of the current record; the record itself changes only after the
    // complete check below.
    std::memcpy(bytes, &record, sizeof bytes);
    const IntelHexReadResult read = ReadIntelHex(bytes, file, kConfigRecordSize, 0);
    // Saved before fclose so the read error's reason survives.
    const int error = errno;
    std::fclose(file);

    // A read error wins over every other stop reason.
    if (read.stop == IntelHexStop::ReadError)
        return ReadFailure(format, path, error);
    if (!read.complete) {
        // Both bad-line stops become one Malformed status that names the line where reading
        // stopped.
        if (read.stop == IntelHexStop::Malformed || read.stop == IntelHexStop::NotARecord)
            return Failure(ConfigFileStatus::Malformed, format, 0,
                           "Line " + std::to_string(read.stopLine) + " of the Intel HEX file " + path +
                               " is not a valid record." + kNothingLoaded);
        // Any other incomplete stop is Incomplete; with a 386-byte record the message names
        // addresses 0 to 385.
        return Failure(ConfigFileStatus::Incomplete, format, 0,
                       "The Intel HEX file " + path + " does not hold all " + std::to_string(kConfigRecordSize) +
                           " bytes of a configuration (addresses 0 to " + std::to_string(kConfigRecordSize - 1) +
                           ")." + kNothingLoaded);
    }
    std::memcpy(&record, bytes, sizeof bytes);
    return Success(format);
}

}  // namespace

ConfigFileFormat SaveFormatForName(const std::string& path)
{
    // Only the final name is checked, so a folder ending in ".hex" has no effect.
    const std::string name = FileNameOf(path);
    if (name.size() >= 4) {
        const std::string ending = name.substr(name.size() - 4);
        // The match is case-exact in two spellings: "a.hex" and "a.HEX" give Intel HEX, "a.Hex"
        // gives Raw; a name of just ".hex" also counts.
        if (ending == ".hex" || ending == ".HEX")
            return ConfigFileFormat::IntelHex;
    }
    return ConfigFileFormat::Raw;
}

std::string CannotOpenMessage(const std::string& path, int error)
{
    // For "/cfg/a.vkp" this gives "Can't open /cfg/a.vkp", then the folder and name lines, a blank
    // line and the reason.
    return "Can't open " + path + "\nPath: " + FolderOf(path) + "\nName: " + FileNameOf(path) + "\n\n" +
           Reason(error) + ".";
}

ConfigFileResult LoadConfigFile(const std::string& path, EEConfig_tag& record, const std::function<void()>& afterRawOpen)
{
    // The choice rests on content, not name, so a raw file named ".hex" still loads raw; the
    // callback reaches only the raw reader.
    if (IsIntelHex(path.c_str()))
        return LoadIntelHex(path, record);
    return LoadRaw(path, record, afterRawOpen);
}

bool WriteConfigStream(FILE* file, ConfigFileFormat format, const EEConfig_tag& record)
{
    unsigned char bytes[kConfigRecordSize];
    std::memcpy(bytes, &record, sizeof bytes);
    if (format == ConfigFileFormat::IntelHex) {
        // Success needs the HEX writer to report the full record size and the stream to carry no
        // error flag.
        if (WriteIntelHexFile(bytes, file, kConfigRecordSize, 16, 0) != kConfigRecordSize || std::ferror(file))
            return false;
    } else if (std::fwrite(bytes, 1, sizeof bytes, file) != sizeof bytes) {
        return false;
    }
    // A failed flush counts as a failed write, so buffered bytes that never reach the file are not
    // reported as saved.
    return std::fflush(file) == 0;
}

ConfigFileResult SaveConfigFile(const std::string& path, const EEConfig_tag& record)
{
    // The format is fixed from the name before anything is written.
    const ConfigFileFormat format = SaveFormatForName(path);
    // SaveWholeFile calls the lambda with the stream it opened; format and record are captured by
    // reference and outlive the call.
    const FileSaveResult saved =
        SaveWholeFile(path, [&](FILE* file) { return WriteConfigStream(file, format, record); });
    switch (saved.status) {
    case FileSaveStatus::Saved:
        return Success(format);
    case FileSaveStatus::CannotOpen:
        return CannotOpen(format, path, saved.error);
    case FileSaveStatus::WriteFailed:
    case FileSaveStatus::RenameFailed:
    case FileSaveStatus::OpenToMore:  // copies only
        break;
    }
    // earlierContentLost picks which outcome the user reads; every non-saved status except
    // CannotOpen ends here.
    return WriteFailure(format, path, saved.error,
                        saved.earlierContentLost ? "The file was not saved whole and no longer holds its earlier content."
                                                 : "The file was not saved.");
}
