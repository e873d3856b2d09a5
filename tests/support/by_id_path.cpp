/*
 * Makes a symbolic link whose whole path is exactly the requested length, padding the serial part
 * with letters A to Z in turn until head, serial and tail fill it; any failure yields an empty
 * string.
 */
#include "by_id_path.h"

#include <filesystem>
#include <system_error>

std::string MakeByIdPath(const std::string& folder, const std::string& device, std::size_t length)
{
    const std::string byId = folder + "/serial/by-id";
    const std::string head = byId + "/usb-Velkor_USB_Link_";
    const std::string tail = "-if00-port0";
    // The +1 leaves room for at least one serial character.
    if (head.size() + tail.size() + 1 > length)
        return "";
    // The adapter's serial number fills the name up to the length.
    std::string serial;
    while (head.size() + serial.size() + tail.size() < length)
        serial += static_cast<char>('A' + serial.size() % 26);
    const std::string path = head + serial + tail;
    std::error_code error;
    std::filesystem::create_directories(byId, error);
    if (error)
        return "";
    std::filesystem::create_symlink(device, path, error);
    return error ? "" : path;
}
