/*
 * Builds the parameter records the tests load, show and save, and compares records byte by byte.
 * Each builder clears the whole record before setting fields, so padding and unset fields are zero
 * and two records built the same way compare equal with memcmp. DifferingOffsets lists the bytes
 * in which two records differ, in ascending order, and FIELD_BYTES with Join builds the same kind
 * of list from field names, so a test can compare the two with ==. RecordVariants holds the table
 * of named edits to SampleRecord, each with the bytes a round trip is expected to change.
 */
#include "sample_records.h"

#include <algorithm>
#include <stdexcept>

EEConfig_tag SampleRecord()
{
    EEConfig_tag r;
    // Clears padding too: SameRecord and DifferingOffsets compare every byte of the object,
    // padding included.
    std::memset(&r, 0, sizeof r);
    r.Id = kRecordIdValid;
    r.SetupStatus = 3;
    r.PpmPeriod = 20000;
    r.StickRange = 800;
    r.StickZero = 1100;
    r.BrakePwm = 0;
    r.BattType = 1;
    r.SoftAccel = 2;
    r.MinStartPwm = 0;
    r.MaxStartPwm = 10;
    r.Timing = 2;
    r.Autotiming = 0;
    r.BeepSilentNot = 1;
    r.PGainFilt = 38;
    r.PGainFilter = 78;
    r.PwmFreq = 18;
    r.FreeRunDemand = 3;
    r.BattLimit = 0;
    // Reserved and spare fields get nonzero values, so a copy that zeroes them shows in the byte
    // comparison.
    r.ReserveNeu = 0x1234;
    r.KMotor = 0;
    r.DisableGovMode = 0;
    r.PGain = 130;
    r.IGain = 6;
    r.DGain = 38;
    r.BrownOutResets = 2;
    r.TempHigh = 1;
    r.TxDropout = 7;
    r.OverCurrent = 0;
    r.BattLow = 4;
    r.SyncLost = 9;
    r.ID1 = 1;
    r.ActFreewThres = 17;
    r.ID2 = 2;
    r.DataSetVersion = kDataSetVersion;
    r.LockSetup = 0;
    r.MaxPwmTicksPerRev = 30;
    r.GovTmrTicks = 23;
    r.SoftPower = 20;
    r.LiCellCount = 0xFF;
    r.BrakeLimit = 0xFF;
    r.CurrentGain = 1234;
    r.DilaPattern = 0;
    r.CutOffVoltageNr = 2;
    r.PowerCutOffType = 0;
    r.MagnetPoles = 5;
    r.SoftBlending = 22;
    r.SigInType = 0;
    r.StickRangeID2 = 900;
    r.StickZeroID2 = 1050;
    r.EnaID2 = 1;
    r.FuncModeID2 = 0;
    r.KMotorExt = 0;
    r.CurrentLimit = 15000;
    r.BecVoltage = 51;
    r.CalKey = 0x5A;
    r.CalIGain = -150;
    r.CalIOffset = 25;
    r.InitialTorque = 1;
    r.CurGov = 0;
    r.TorqueMax = 12000;
    r.TorqueMin = 2000;
    r.mAhLimit = 250;
    r.Telemrie = 3;
    r.PinionTooths = 12;
    r.MainGearTooths = 120;
    r.VoltageBattMinDigits = 2210;
    r.VoltageBattMaxDigits = 2500;
    r.PrimCurrentMinDigits = 100;
    r.PrimCurrentMaxDigits = 5100;
    r.TempAmpMinDigits = 55;
    r.TempAmpMaxDigits = 110;
    r.FreqMinDigits = 1234;
    r.FreqMaxDigits = 2345;
    r.SetpointMinDigits = 0;
    r.SetpointMaxDigits = 100;
    r.PowerAmpMinDigits = 0;
    r.PowerAmpMaxDigits = 16384;
    r.VoltageBECMinDigits = 5010;
    r.VoltageBECMaxDigits = 5120;
    r.mAhPrim = 180;
    r.ProgrammedMode = 0x72;
    r.Signature = kRecordSignatureCurrent;
    r.CRC = kRecordMarker;
    r.Reserved43 = 0xA5;
    // Each reserved array gets its own sequence, so bytes that move within or between arrays
    // change the comparison: 0x80, 0x81, ... here; 3, 0x14, 0x25, ... below; 0xFF, 0xFE, ... last,
    // each wrapping modulo 256.
    for (size_t i = 0; i < sizeof r.Reserved76; ++i)
        r.Reserved76[i] = static_cast<uint8_t>(0x80 + i);
    for (size_t i = 0; i < sizeof r.Reserved158; ++i)
        r.Reserved158[i] = static_cast<uint8_t>(0x11 * i + 3);
    for (size_t i = 0; i < sizeof r.Reserved252; ++i)
        r.Reserved252[i] = static_cast<uint8_t>(0xFF - i);
    return r;
}

EEConfig_tag PlausibleRecord(uint8_t programmedMode)
{
    EEConfig_tag r;
    // Same clearing as SampleRecord: everything not set below stays zero, Signature included.
    std::memset(&r, 0, sizeof r);
    r.Id = 0xFA;
    r.StickRange = 1000;
    r.StickZero = 1100;
    r.CurrentGain = 100;
    r.BrakePwm = 7;
    r.BrakeLimit = 9;
    r.KMotor = 3;
    r.KMotorExt = 1;
    r.ProgrammedMode = programmedMode;
    r.CRC = 0xC0C0;
    return r;
}

EEConfig_tag OtherRecord()
{
    // Differs from PlausibleRecord in stick range (1500 against 1000), brake (33 against 7) and
    // signature (0x1357 against 0), and in the mode unless that is 0x75.
    EEConfig_tag r = PlausibleRecord(0x75);
    r.StickRange = 1500;
    r.BrakePwm = 33;
    r.Signature = 0x1357;
    return r;
}

bool SameRecord(const EEConfig_tag& a, const EEConfig_tag& b)
{
    // Compares every byte, padding included, which is why the builders clear the record first.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<size_t> DifferingOffsets(const EEConfig_tag& a, const EEConfig_tag& b)
{
    const auto* pa = reinterpret_cast<const uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const uint8_t*>(&b);
    std::vector<size_t> offsets;
    // Offsets come out in ascending order, each once, so they compare directly with a Join result.
    for (size_t i = 0; i < sizeof(EEConfig_tag); ++i)
        if (pa[i] != pb[i])
            offsets.push_back(i);
    return offsets;
}

std::vector<size_t> FieldBytes(size_t offset, size_t size)
{
    std::vector<size_t> bytes;
    // FieldBytes(8, 2) gives {8, 9}; a size of 0 gives an empty list.
    for (size_t i = 0; i < size; ++i)
        bytes.push_back(offset + i);
    return bytes;
}

std::vector<size_t> Join(std::initializer_list<std::vector<size_t>> parts)
{
    std::vector<size_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    // Sorting and dropping repeats makes the result independent of part order and overlaps: {{4,
    // 5}, {2, 3}, {5}} gives {2, 3, 4, 5}.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

std::ostream& operator<<(std::ostream& os, const RecordVariant& v)
{
    // Prints only the name, so a test parameter shows up by it in output.
    return os << v.name;
}

const std::vector<RecordVariant>& RecordVariants()
{
    // Built once, on the first call, and kept until exit, so references to it stay valid. The
    // "Governor" entry has no edit: the sample record itself must come back unchanged. Entries
    // before the comment below expect no changed bytes; those after list the fields the copy
    // rewrites.
    static const std::vector<RecordVariant> variants{
        RecordVariant{"Governor", [](EEConfig_tag&) {}, {}},
        RecordVariant{"TaughtStoreExt256",
                      [](EEConfig_tag& r) {
                          r.KMotor = 5;
                          // This entry and the next differ in KMotor and in the low bit of
                          // KMotorExt; both must come back unchanged.
                          r.KMotorExt = 256;
                      },
                      {}},
        RecordVariant{"TaughtStoreExt257",
                      [](EEConfig_tag& r) {
                          r.KMotor = 7;
                          r.KMotorExt = 257;
                      },
                      {}},
        RecordVariant{"GovernorWithOldStoreConstant", [](EEConfig_tag& r) { r.KMotorExt = 1; }, {}},
        RecordVariant{"NewStore",
                      [](EEConfig_tag& r) {
                          r.ProgrammedMode = 0x73;
                          r.KMotor = 1;
                          r.KMotorExt = 1;
                          r.DilaPattern = 1;
                      },
                      {}},
        RecordVariant{"GovernorOff",
                      [](EEConfig_tag& r) {
                          r.ProgrammedMode = 0x71;
                          r.DisableGovMode = 1;
                          r.KMotor = 5;
                          r.KMotorExt = 256;
                      },
                      {}},
        RecordVariant{"CustomBattery",
                      [](EEConfig_tag& r) {
                          r.BattType = 2;
                          r.BattLimit = 222;
                      },
                      {}},
        RecordVariant{"CustomBatteryCutOffOff",
                      [](EEConfig_tag& r) {
                          r.BattType = 2;
                          r.BattLimit = 45;
                      },
                      {}},
        RecordVariant{"NoBec", [](EEConfig_tag& r) { r.BecVoltage = 0; }, {}},
        RecordVariant{"PlaneWithAcroBrake",
                      [](EEConfig_tag& r) {
                          r.ProgrammedMode = 0x76;
                          r.DisableGovMode = 1;
                          r.BrakePwm = 50;
                          r.BrakeLimit = 200;
                          r.SoftAccel = 17;
                          r.SoftPower = 35;
                          r.SoftBlending = 14;
                          r.PowerCutOffType = 1;
                          r.FreeRunDemand = 1;
                          r.Autotiming = 1;
                          r.LiCellCount = 6;
                      },
                      {}},
        RecordVariant{"TorqueControlAndCalibration",
                      [](EEConfig_tag& r) {
                          r.CurGov = 1;
                          r.TorqueMax = 15000;
                          r.TorqueMin = 2000;
                          r.CalIGain = -50;
                          r.CalIOffset = -250;
                          r.SigInType = 3;
                          r.ID1 = 5;
                          r.FuncModeID2 = 2;
                          r.Telemrie = 0xFF;
                          r.LockSetup = 0xFE;
                          r.BeepSilentNot = 0;
                      },
                      {}},
        RecordVariant{"UnknownCutOffType", [](EEConfig_tag& r) { r.PowerCutOffType = 5; }, {}},
        RecordVariant{"ValuesNoItemStandsFor",
                      [](EEConfig_tag& r) {
                          // Each value here must come through unchanged: the entry lists no
                          // changed bytes.
                          r.Timing = 7;
                          r.CutOffVoltageNr = 9;
                          r.InitialTorque = 6;
                          r.SigInType = 8;
                          r.LiCellCount = 16;
                          r.FuncModeID2 = 3;
                          r.BattType = 4;
                          r.DisableGovMode = 2;
                          r.KMotor = 1;
                          r.Autotiming = 2;
                      },
                      {}},
        // What the copy derives or normalises.
        RecordVariant{"LockSetupOtherThanLocked", [](EEConfig_tag& r) { r.LockSetup = 0xFF; },
                      FIELD_BYTES(LockSetup)},
        RecordVariant{"LoggedMessageIsReplaced", [](EEConfig_tag& r) { r.DilaPattern = 3; },
                      FIELD_BYTES(DilaPattern)},
        RecordVariant{"GainsFollowTheLevels",
                      [](EEConfig_tag& r) {
                          // All three edited gain fields are expected to be rewritten by the copy.
                          r.PGain = 127;
                          r.DGain = 0;
                          r.IGain = 7;
                      },
                      Join({FIELD_BYTES(PGain), FIELD_BYTES(DGain), FIELD_BYTES(IGain)})},
        RecordVariant{"NoCurrentLimit", [](EEConfig_tag& r) { r.CurrentLimit = 0; }, FIELD_BYTES(CurrentLimit)},
        RecordVariant{"OddTelemetryValue", [](EEConfig_tag& r) { r.Telemrie = 0; }, FIELD_BYTES(Telemrie)},
        RecordVariant{"ReadRecordGetsTheMarker", [](EEConfig_tag& r) { r.CRC = 0x1234; }, FIELD_BYTES(CRC)},
        RecordVariant{"OldPpmMarker", [](EEConfig_tag& r) { r.PpmPeriod = 769; }, FIELD_BYTES(PpmPeriod)}
    };
    return variants;
}

std::vector<RecordVariant> RecordVariants(std::initializer_list<const char*> names)
{
    std::vector<RecordVariant> picked;
    for (const char* name : names) {
        // The table is built on the first call only, so looking it up for each name costs no more
        // than the search.
        const auto& all = RecordVariants();
        // Names compare by text, not by pointer, and the first match is taken.
        auto it = std::find_if(all.begin(), all.end(), [&](const RecordVariant& v) { return std::string(v.name) == name; });
        if (it == all.end())
            throw std::invalid_argument(std::string("no record variant ") + name);
        // Copies in the order given; a name given twice is copied twice.
        picked.push_back(*it);
    }
    return picked;
}
