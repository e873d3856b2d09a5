/*
 * Builds the pieces of a simulated update: a file name from the controller's serial number and
 * identifier, a code pattern, and an image whose header copies the controller's firmware header
 * with identity, version and total size set. The update file puts that header in an area padded
 * with 0xFF, then the whole image.
 */
#include "sim_update_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace escsim {

std::string UpdateFileName(const State& controller, const std::string& prefix)
{
    char name[48];
    // The identifier prints as ten zero-padded upper-case hex digits: 0x1A2B becomes 0000001A2B.
    std::snprintf(name, sizeof name, "%d#%10.10X.vkf", static_cast<int>(controller.hw.SN),
                  static_cast<unsigned>(controller.hw.ID));
    return prefix + name;
}

Bytes PatternImage(size_t size)
{
    Bytes image(size);
    // Without the i / 7 term the bytes would repeat every 256; with it, i = 8 gives 1048 + 1 =
    // 1049, low byte 0x19.
    for (size_t i = 0; i < size; ++i)
        image[i] = static_cast<uint8_t>((i * 131 + i / 7) & 0xFF);
    return image;
}

Bytes FirmwareImage(const State& controller, uint32_t version, const Bytes& code)
{
    FW_Header_tag header = controller.fw;
    header.ID = controller.hw.ID;
    header.SN = controller.hw.SN;
    header.Version = version;
    header.Size = static_cast<uint32_t>(sizeof header + code.size());

    Bytes image(sizeof header);
    std::memcpy(image.data(), &header, sizeof header);
    image.insert(image.end(), code.begin(), code.end());
    return image;
}

Bytes UpdateFile(const Bytes& image)
{
    Bytes file(kUpdateHeaderArea, 0xFF);
    std::copy_n(image.begin(), std::min(image.size(), sizeof(FW_Header_tag)), file.begin());
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

uint32_t NewerVersion(const State& controller)
{
    return controller.fw.Version + 1700;
}

}  // namespace escsim
