// A file's extended attributes for the tests, and POSIX access control lists
// in the form the system keeps them ("system.posix_acl_access" on a file,
// "system.posix_acl_default" on a folder), so that no tool is needed to set
// them.
#pragma once

#include <sys/xattr.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

namespace access_list {

constexpr uint16_t kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kGroup = 0x08, kMask = 0x10, kOthers = 0x20;
constexpr uint32_t kNoId = 0xFFFFFFFF;  // for the entries that name nobody

struct Entry {
    uint16_t tag;
    uint16_t permissions;  // 4 read, 2 write, 1 execute
    uint32_t id = kNoId;
};

// The list's bytes: a version, then each entry, little-endian, in the order
// of their tags and ids (the system refuses any other).
inline std::string Bytes(std::initializer_list<Entry> entries)
{
    std::string bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(2, 4);
    for (const Entry& entry : entries) {
        put(entry.tag, 2);
        put(entry.permissions, 2);
        put(entry.id, 4);
    }
    return bytes;
}

}  // namespace access_list

// Every extended attribute of the file (links followed) that this process
// may read, by name.
inline std::map<std::string, std::string> ExtendedAttributes(const std::string& path)
{
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    const ssize_t length = listxattr(path.c_str(), names.data(), names.size());
    for (size_t at = 0; length > 0 && at < static_cast<size_t>(length);) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        std::string value(65536, '\0');
        const ssize_t size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] = size < 0 ? "(unreadable)" : value.substr(0, static_cast<size_t>(size));
    }
    return attributes;
}
