// The four records the controller exchanges with the PC. Each is a packed
// little-endian byte image: the in-memory form is exactly the wire form, so a
// record is received, stored in a file and sent back by copying its bytes.
// Unnamed byte ranges are reserved and travel unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the records are used in place and need a little-endian host");

#pragma pack(push, 1)

// Aligned as their widest fields need, so that every field of a record held
// anywhere sits at a naturally aligned address; the byte layout is unchanged.
struct alignas(2) EEConfig_tag {
    uint8_t Id;                    // 0xFA in a valid record
    uint8_t SetupStatus;
    uint16_t PpmPeriod;            // receiver signal period, microseconds
    uint16_t StickRange;           // microseconds
    uint16_t StickZero;            // microseconds
    uint8_t BrakePwm;
    uint8_t BattType;              // 0 NiXX, 1 LiPo, 2 custom, 3 LiFe
    uint8_t SoftAccel;
    uint8_t MinStartPwm;
    uint8_t MaxStartPwm;
    uint8_t Timing;
    uint8_t Autotiming;
    uint8_t BeepSilentNot;
    uint8_t PGainFilt;
    uint8_t PGainFilter;
    uint8_t PwmFreq;
    uint8_t FreeRunDemand;
    uint16_t BattLimit;            // 0.1 V
    uint16_t ReserveNeu;
    uint8_t KMotor;                // governor-store state, above 1 = taught in
    uint8_t DisableGovMode;
    uint8_t PGain;
    uint8_t IGain;
    uint8_t DGain;
    uint8_t BrownOutResets;
    uint8_t TempHigh;
    uint8_t TxDropout;
    uint8_t OverCurrent;
    uint8_t BattLow;
    uint8_t SyncLost;
    uint8_t ID1;
    uint8_t ActFreewThres;
    uint8_t ID2;
    uint8_t DataSetVersion;
    uint8_t LockSetup;             // 0xFE = receiver setup locked
    uint8_t MaxPwmTicksPerRev;
    uint8_t GovTmrTicks;
    uint8_t SoftPower;
    uint8_t Reserved43;
    uint8_t LiCellCount;           // 0 or 0xFF = automatic
    uint8_t BrakeLimit;            // 0xFF = normal brake
    uint16_t CurrentGain;
    uint8_t DilaPattern;
    uint8_t CutOffVoltageNr;
    uint8_t PowerCutOffType;       // 1 = cut off, else slow down
    uint8_t MagnetPoles;
    uint8_t SoftBlending;
    uint8_t SigInType;
    uint16_t StickRangeID2;
    uint16_t StickZeroID2;
    uint8_t EnaID2;
    uint8_t FuncModeID2;
    uint16_t KMotorExt;
    uint16_t CurrentLimit;         // 0.01 A
    uint8_t BecVoltage;            // 0.1 V, 0 = no BEC
    uint8_t CalKey;
    int16_t CalIGain;              // hundredths
    int16_t CalIOffset;            // hundredths
    uint8_t InitialTorque;
    uint8_t CurGov;
    uint16_t TorqueMax;            // 0.01 A
    uint16_t TorqueMin;            // 0.01 A
    uint8_t Reserved76[46];
    uint16_t mAhLimit;             // 10 mAh
    uint8_t Telemrie;
    uint8_t PinionTooths;
    uint16_t MainGearTooths;
    // Log values, filled by the controller; a pair whose minimum lies above
    // its maximum holds no values yet.
    uint16_t VoltageBattMinDigits; // 0.01 V
    uint16_t VoltageBattMaxDigits;
    uint16_t PrimCurrentMinDigits; // 0.01 A
    uint16_t PrimCurrentMaxDigits;
    int16_t TempAmpMinDigits;      // degrees Celsius + 40
    int16_t TempAmpMaxDigits;
    uint16_t FreqMinDigits;        // 0.1 Hz of a 2-pole motor
    uint16_t FreqMaxDigits;
    uint16_t SetpointMinDigits;    // percent
    uint16_t SetpointMaxDigits;
    uint16_t PowerAmpMinDigits;    // 16384 = 100 percent
    uint16_t PowerAmpMaxDigits;
    uint16_t VoltageBECMinDigits;  // millivolts
    uint16_t VoltageBECMaxDigits;
    uint16_t mAhPrim;              // 10 mAh
    uint8_t Reserved158[93];
    uint8_t ProgrammedMode;        // 0x71..0x76 presets, 0x7F free; bit 7 = sticks not taught
    uint8_t Reserved252[130];
    uint16_t Signature;            // 0xFAB1 in a current record
    uint16_t CRC;                  // record marker, 0xC0C0 before every write and save
};

struct alignas(4) Boot_Header_tag {
    uint32_t ID;                   // hardware identifier
    uint32_t SN;                   // serial number
    uint32_t COMP;
    uint32_t Version;              // low 16 bits: boot-loader version
    uint32_t Type;
    uint32_t Variant;
    uint32_t Offset;
    uint32_t Size;                 // largest firmware image, 0 = 0x8000
    uint16_t PSize;
    uint16_t ETC;
    uint16_t Crypt;
    uint16_t CRC;
    int16_t AmpOffs;
    uint16_t AmpGain;
};

struct alignas(4) FW_Header_tag {
    uint32_t ID;
    uint32_t SN;
    uint32_t COMP;
    uint32_t Version;              // shown as "%u.%5.5u" of /100000 and %100000
    uint32_t Type;
    uint32_t Variant;
    uint32_t Offset;
    uint32_t Size;
    uint16_t PSize;
    uint16_t EESize;
    uint16_t Crypt;
    uint16_t CRC;
    uint8_t Reserved[8];
};

struct alignas(4) device_id_tag {
    uint16_t ID0;
    uint16_t ID1;
    uint32_t ID2;
    uint32_t ID3;
    uint16_t Size;
    uint16_t Own;
};

#pragma pack(pop)

constexpr uint8_t kRecordIdValid = 0xFA;
constexpr uint16_t kRecordSignatureCurrent = 0xFAB1;
constexpr uint16_t kRecordMarker = 0xC0C0;
constexpr uint8_t kDataSetVersion = 5;

// A consistent parameter record: valid marker byte, a plausible stick range
// and a current gain that is set.
inline bool IsConsistentRecord(const EEConfig_tag& r)
{
    return r.Id == kRecordIdValid && r.StickRange >= 150 && r.StickRange <= 3000 && r.CurrentGain != 0;
}

// A firmware belongs to a controller when identifier and serial number match.
inline bool FirmwareBelongsTo(const FW_Header_tag& fw, const Boot_Header_tag& hw)
{
    return fw.ID == hw.ID && fw.SN == hw.SN;
}

static_assert(sizeof(EEConfig_tag) == 386, "parameter record size");
static_assert(sizeof(Boot_Header_tag) == 44, "hardware header size");
static_assert(sizeof(FW_Header_tag) == 48, "firmware header size");
static_assert(sizeof(device_id_tag) == 16, "chip identity size");
static_assert(alignof(EEConfig_tag) == 2 && alignof(Boot_Header_tag) == 4 && alignof(FW_Header_tag) == 4 &&
                  alignof(device_id_tag) == 4,
              "records keep their fields naturally aligned");

#define RECORD_AT(rec, field, off) static_assert(offsetof(rec, field) == (off), #rec "::" #field)
RECORD_AT(EEConfig_tag, Id, 0); RECORD_AT(EEConfig_tag, SetupStatus, 1);
RECORD_AT(EEConfig_tag, PpmPeriod, 2); RECORD_AT(EEConfig_tag, StickRange, 4);
RECORD_AT(EEConfig_tag, StickZero, 6); RECORD_AT(EEConfig_tag, BrakePwm, 8);
RECORD_AT(EEConfig_tag, BattType, 9); RECORD_AT(EEConfig_tag, SoftAccel, 10);
RECORD_AT(EEConfig_tag, MinStartPwm, 11); RECORD_AT(EEConfig_tag, MaxStartPwm, 12);
RECORD_AT(EEConfig_tag, Timing, 13); RECORD_AT(EEConfig_tag, Autotiming, 14);
RECORD_AT(EEConfig_tag, BeepSilentNot, 15); RECORD_AT(EEConfig_tag, PGainFilt, 16);
RECORD_AT(EEConfig_tag, PGainFilter, 17); RECORD_AT(EEConfig_tag, PwmFreq, 18);
RECORD_AT(EEConfig_tag, FreeRunDemand, 19); RECORD_AT(EEConfig_tag, BattLimit, 20);
RECORD_AT(EEConfig_tag, ReserveNeu, 22); RECORD_AT(EEConfig_tag, KMotor, 24);
RECORD_AT(EEConfig_tag, DisableGovMode, 25); RECORD_AT(EEConfig_tag, PGain, 26);
RECORD_AT(EEConfig_tag, IGain, 27); RECORD_AT(EEConfig_tag, DGain, 28);
RECORD_AT(EEConfig_tag, BrownOutResets, 29); RECORD_AT(EEConfig_tag, TempHigh, 30);
RECORD_AT(EEConfig_tag, TxDropout, 31); RECORD_AT(EEConfig_tag, OverCurrent, 32);
RECORD_AT(EEConfig_tag, BattLow, 33); RECORD_AT(EEConfig_tag, SyncLost, 34);
RECORD_AT(EEConfig_tag, ID1, 35); RECORD_AT(EEConfig_tag, ActFreewThres, 36);
RECORD_AT(EEConfig_tag, ID2, 37); RECORD_AT(EEConfig_tag, DataSetVersion, 38);
RECORD_AT(EEConfig_tag, LockSetup, 39); RECORD_AT(EEConfig_tag, MaxPwmTicksPerRev, 40);
RECORD_AT(EEConfig_tag, GovTmrTicks, 41); RECORD_AT(EEConfig_tag, SoftPower, 42);
RECORD_AT(EEConfig_tag, Reserved43, 43); RECORD_AT(EEConfig_tag, LiCellCount, 44);
RECORD_AT(EEConfig_tag, BrakeLimit, 45); RECORD_AT(EEConfig_tag, CurrentGain, 46);
RECORD_AT(EEConfig_tag, DilaPattern, 48); RECORD_AT(EEConfig_tag, CutOffVoltageNr, 49);
RECORD_AT(EEConfig_tag, PowerCutOffType, 50); RECORD_AT(EEConfig_tag, MagnetPoles, 51);
RECORD_AT(EEConfig_tag, SoftBlending, 52); RECORD_AT(EEConfig_tag, SigInType, 53);
RECORD_AT(EEConfig_tag, StickRangeID2, 54); RECORD_AT(EEConfig_tag, StickZeroID2, 56);
RECORD_AT(EEConfig_tag, EnaID2, 58); RECORD_AT(EEConfig_tag, FuncModeID2, 59);
RECORD_AT(EEConfig_tag, KMotorExt, 60); RECORD_AT(EEConfig_tag, CurrentLimit, 62);
RECORD_AT(EEConfig_tag, BecVoltage, 64); RECORD_AT(EEConfig_tag, CalKey, 65);
RECORD_AT(EEConfig_tag, CalIGain, 66); RECORD_AT(EEConfig_tag, CalIOffset, 68);
RECORD_AT(EEConfig_tag, InitialTorque, 70); RECORD_AT(EEConfig_tag, CurGov, 71);
RECORD_AT(EEConfig_tag, TorqueMax, 72); RECORD_AT(EEConfig_tag, TorqueMin, 74);
RECORD_AT(EEConfig_tag, Reserved76, 76); RECORD_AT(EEConfig_tag, mAhLimit, 122);
RECORD_AT(EEConfig_tag, Telemrie, 124); RECORD_AT(EEConfig_tag, PinionTooths, 125);
RECORD_AT(EEConfig_tag, MainGearTooths, 126);
RECORD_AT(EEConfig_tag, VoltageBattMinDigits, 128); RECORD_AT(EEConfig_tag, VoltageBattMaxDigits, 130);
RECORD_AT(EEConfig_tag, PrimCurrentMinDigits, 132); RECORD_AT(EEConfig_tag, PrimCurrentMaxDigits, 134);
RECORD_AT(EEConfig_tag, TempAmpMinDigits, 136); RECORD_AT(EEConfig_tag, TempAmpMaxDigits, 138);
RECORD_AT(EEConfig_tag, FreqMinDigits, 140); RECORD_AT(EEConfig_tag, FreqMaxDigits, 142);
RECORD_AT(EEConfig_tag, SetpointMinDigits, 144); RECORD_AT(EEConfig_tag, SetpointMaxDigits, 146);
RECORD_AT(EEConfig_tag, PowerAmpMinDigits, 148); RECORD_AT(EEConfig_tag, PowerAmpMaxDigits, 150);
RECORD_AT(EEConfig_tag, VoltageBECMinDigits, 152); RECORD_AT(EEConfig_tag, VoltageBECMaxDigits, 154);
RECORD_AT(EEConfig_tag, mAhPrim, 156); RECORD_AT(EEConfig_tag, Reserved158, 158);
RECORD_AT(EEConfig_tag, ProgrammedMode, 251); RECORD_AT(EEConfig_tag, Reserved252, 252);
RECORD_AT(EEConfig_tag, Signature, 382); RECORD_AT(EEConfig_tag, CRC, 384);

RECORD_AT(Boot_Header_tag, ID, 0); RECORD_AT(Boot_Header_tag, SN, 4);
RECORD_AT(Boot_Header_tag, COMP, 8); RECORD_AT(Boot_Header_tag, Version, 12);
RECORD_AT(Boot_Header_tag, Type, 16); RECORD_AT(Boot_Header_tag, Variant, 20);
RECORD_AT(Boot_Header_tag, Offset, 24); RECORD_AT(Boot_Header_tag, Size, 28);
RECORD_AT(Boot_Header_tag, PSize, 32); RECORD_AT(Boot_Header_tag, ETC, 34);
RECORD_AT(Boot_Header_tag, Crypt, 36); RECORD_AT(Boot_Header_tag, CRC, 38);
RECORD_AT(Boot_Header_tag, AmpOffs, 40); RECORD_AT(Boot_Header_tag, AmpGain, 42);

RECORD_AT(FW_Header_tag, ID, 0); RECORD_AT(FW_Header_tag, SN, 4);
RECORD_AT(FW_Header_tag, COMP, 8); RECORD_AT(FW_Header_tag, Version, 12);
RECORD_AT(FW_Header_tag, Type, 16); RECORD_AT(FW_Header_tag, Variant, 20);
RECORD_AT(FW_Header_tag, Offset, 24); RECORD_AT(FW_Header_tag, Size, 28);
RECORD_AT(FW_Header_tag, PSize, 32); RECORD_AT(FW_Header_tag, EESize, 34);
RECORD_AT(FW_Header_tag, Crypt, 36); RECORD_AT(FW_Header_tag, CRC, 38);
RECORD_AT(FW_Header_tag, Reserved, 40);

RECORD_AT(device_id_tag, ID0, 0); RECORD_AT(device_id_tag, ID1, 2);
RECORD_AT(device_id_tag, ID2, 4); RECORD_AT(device_id_tag, ID3, 8);
RECORD_AT(device_id_tag, Size, 12); RECORD_AT(device_id_tag, Own, 14);
#undef RECORD_AT
