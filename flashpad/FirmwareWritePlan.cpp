/*
 * Picks the write case in a fixed order. An old-format file wins unless the boot loader is the
 * special one. After that, the low 16 bits of the boot loader version choose the record size.
 */
#include "FirmwareWritePlan.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kOldFormatSkip = 36;
constexpr int kHeaderAreaSize = 4096;
constexpr int kSmallRecord = 16;
constexpr int kLargeRecord = 2048;
constexpr int kDefaultMaxImage = 0x8000;  // a boot loader that names no size

}  // namespace

bool IsSpecialBootLoader(const Boot_Header_tag& boot)
{
    return boot.ID == 0 && boot.SN == 1 && boot.Crypt == 0x0000 && boot.CRC == 0xFFFF;
}

FirmwareWritePlan PlanFirmwareWrite(const FW_Header_tag& file, const Boot_Header_tag& boot)
{
    // A Size of 0 falls back to 0x8000. Larger values are clamped to INT_MAX so that they fit the
    // int field.
    const int maxSize = boot.Size == 0 ? kDefaultMaxImage : static_cast<int>(std::min<uint32_t>(boot.Size, INT_MAX));
    const unsigned bootLoaderVersion = boot.Version & 0xFFFF;

    if (file.Version <= kLastOldFormatVersion && !IsSpecialBootLoader(boot))
        return {FirmwareWriteCase::OldFileFormat, kOldFormatSkip, kSmallRecord, maxSize};
    if (bootLoaderVersion <= 3)
        return {FirmwareWriteCase::SmallRecords, kHeaderAreaSize, kSmallRecord, maxSize};
    if (bootLoaderVersion <= 10)
        return {FirmwareWriteCase::LargeRecords, kHeaderAreaSize, kLargeRecord, maxSize};
    // Boot loader version 11 and up: skip and record size are 0.
    return {FirmwareWriteCase::BootLoaderTooNew, 0, 0, maxSize};
}
