/*
 * Checks the byte layout of the link's records against fixed wire offsets. Each test fills a
 * record, either through its fields or by copying raw bytes into it, takes its byte image with
 * BytesOf, and compares slices of that image with expected bytes. Multi-byte values are expected
 * low byte first, so the tests also pin a little-endian image in which no padding moves a field.
 */
#include "Records.h"
#include "record_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Copies count bytes starting at offset. There is no range check, so the caller must keep offset +
// count within bytes.size().
std::vector<uint8_t> At(const std::vector<uint8_t>& bytes, size_t offset, size_t count)
{
    return std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + count);
}

}  // namespace

TEST(RecordLayoutTest, ParameterRecordFieldsSitAtTheirWireOffsets)
{
    EEConfig_tag r;
    // Zeroing first makes every field not set below, and any padding, hold zero rather than
    // leftover stack bytes.
    memset(&r, 0, sizeof r);
    r.Id = 0xFA;
    r.StickRange = 1000;
    r.CurrentGain = 0x1234;
    // -2 in a 16-bit field is 0xFFFE, stored as FE FF; likewise -10 further down becomes F6 FF.
    r.CalIGain = -2;
    r.TorqueMin = 0xA1B2;
    r.mAhLimit = 0xFFFF;
    r.TempAmpMinDigits = -10;
    r.mAhPrim = 0x0102;
    r.ProgrammedMode = 0x72;
    r.Signature = 0xFAB1;
    r.CRC = 0xC0C0;
    const auto b = BytesOf(r);
    EXPECT_EQ(At(b, 0, 1), (std::vector<uint8_t>{0xFA}));
    // 1000 is 0x03E8, so its low byte E8 comes first at offset 4.
    EXPECT_EQ(At(b, 4, 2), (std::vector<uint8_t>{0xE8, 0x03}));
    EXPECT_EQ(At(b, 46, 2), (std::vector<uint8_t>{0x34, 0x12}));
    EXPECT_EQ(At(b, 66, 2), (std::vector<uint8_t>{0xFE, 0xFF}));
    EXPECT_EQ(At(b, 74, 2), (std::vector<uint8_t>{0xB2, 0xA1}));
    EXPECT_EQ(At(b, 122, 2), (std::vector<uint8_t>{0xFF, 0xFF}));
    EXPECT_EQ(At(b, 136, 2), (std::vector<uint8_t>{0xF6, 0xFF}));
    EXPECT_EQ(At(b, 156, 2), (std::vector<uint8_t>{0x02, 0x01}));
    EXPECT_EQ(At(b, 251, 1), (std::vector<uint8_t>{0x72}));
    // Signature and CRC sit side by side: 0xFAB1 at 382 and 0xC0C0 at 384, each low byte first, so
    // one 4-byte slice checks both.
    EXPECT_EQ(At(b, 382, 4), (std::vector<uint8_t>{0xB1, 0xFA, 0xC0, 0xC0}));
}

TEST(RecordLayoutTest, ReservedRangesTravelUnchanged)
{
    // Bytes in through a copy of the wire image come out the same, reserved
    // ranges (43, 76..121, 158..250, 252..381) included.
    std::vector<uint8_t> wire(sizeof(EEConfig_tag));
    for (size_t i = 0; i < wire.size(); ++i)
        wire[i] = static_cast<uint8_t>(i * 13 + 1);
    EEConfig_tag r;
    memcpy(&r, wire.data(), wire.size());
    EXPECT_EQ(r.Reserved43, wire[43]);
    EXPECT_EQ(r.Reserved76[0], wire[76]);
    // Reserved76 covers 76..121, so its index 45 must be offset 121, the last byte of that range.
    EXPECT_EQ(r.Reserved76[45], wire[121]);
    EXPECT_EQ(r.Reserved158[0], wire[158]);
    EXPECT_EQ(r.Reserved158[92], wire[250]);
    EXPECT_EQ(r.Reserved252[0], wire[252]);
    EXPECT_EQ(r.Reserved252[129], wire[381]);
    // The whole image must come back unchanged, not only the sampled bytes.
    EXPECT_EQ(BytesOf(r), wire);
}

TEST(RecordLayoutTest, HeadersAndChipIdentityByteOffsets)
{
    Boot_Header_tag hw;
    memset(&hw, 0, sizeof hw);
    // 0x04030201 stored low byte first gives bytes 1, 2, 3, 4 at offsets 0..3.
    hw.ID = 0x04030201;
    hw.Size = 0x8000;
    hw.PSize = 0x2211;
    hw.CRC = 0x4433;
    // AmpOffs -1 fills offsets 40..41 with FF FF, and AmpGain 0xBEEF follows at 42..43 as EF BE,
    // so one slice checks both.
    hw.AmpOffs = -1;
    hw.AmpGain = 0xBEEF;
    const auto h = BytesOf(hw);
    EXPECT_EQ(At(h, 0, 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    // Size is a 4-byte field: 0x8000 reads 00 80 00 00.
    EXPECT_EQ(At(h, 28, 4), (std::vector<uint8_t>{0x00, 0x80, 0, 0}));
    EXPECT_EQ(At(h, 32, 2), (std::vector<uint8_t>{0x11, 0x22}));
    EXPECT_EQ(At(h, 38, 2), (std::vector<uint8_t>{0x33, 0x44}));
    EXPECT_EQ(At(h, 40, 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xEF, 0xBE}));

    FW_Header_tag fw;
    memset(&fw, 0, sizeof fw);
    fw.Version = 103228;  // 0x0001933C
    fw.EESize = 386;
    fw.Reserved[7] = 0x77;
    const auto f = BytesOf(fw);
    EXPECT_EQ(At(f, 12, 4), (std::vector<uint8_t>{0x3C, 0x93, 0x01, 0x00}));
    EXPECT_EQ(At(f, 34, 2), (std::vector<uint8_t>{0x82, 0x01}));
    EXPECT_EQ(f[47], 0x77);

    // The six fields fill 16 bytes in declaration order (2, 2, 4, 4, 2 and 2 bytes). Their values
    // are chosen so the image reads 1 through 16.
    device_id_tag id{0x0201, 0x0403, 0x08070605, 0x0C0B0A09, 0x0E0D, 0x100F};
    std::vector<uint8_t> expected;
    for (uint8_t i = 1; i <= 16; ++i)
        expected.push_back(i);
    EXPECT_EQ(BytesOf(id), expected);
}
