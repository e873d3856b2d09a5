// How an update file goes to the controller: which part of the file is the
// image and how large the records are, chosen from the file's firmware
// version and the boot loader's version.
#pragma once

#include "Records.h"

enum class FirmwareWriteCase {
    OldFileFormat,    // image from byte 36 on, 16-byte records
    SmallRecords,     // boot loader 0 to 3: image after the 4096-byte header, 16-byte records
    LargeRecords,     // boot loader 4 to 10: image after the header, 2048-byte records
    BootLoaderTooNew, // nothing is sent
};

struct FirmwareWritePlan {
    FirmwareWriteCase writeCase;
    int skip;        // bytes at the start of the file that are not sent
    int recordSize;  // image bytes per record
    int maxSize;     // largest image the boot loader takes
};

constexpr unsigned int kFirmwareTargetAddress = 0x1000;

// Files up to this version carry the short header of the first file format.
constexpr uint32_t kLastOldFormatVersion = 102000;

// One boot loader reads every file as the current format: identifier 0,
// serial number 1, and 0xFFFF0000 in its Crypt/CRC words.
bool IsSpecialBootLoader(const Boot_Header_tag& boot);

FirmwareWritePlan PlanFirmwareWrite(const FW_Header_tag& file, const Boot_Header_tag& boot);
