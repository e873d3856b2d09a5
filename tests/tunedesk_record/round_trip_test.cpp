#include <gtest/gtest.h>

#include <functional>

#include "ControlsToRecord.h"
#include "LogValues.h"
#include "RecordToControls.h"
#include "sample_records.h"

namespace {

struct RoundTripCase {
    const char* name;
    std::function<void(EEConfig_tag&)> edit;
    // The fields that showing and copying back may change.
    std::vector<size_t> changed;
};

std::ostream& operator<<(std::ostream& os, const RoundTripCase& k)
{
    return os << k.name;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

} // namespace

// A record shown and copied back without an edit changes exactly the fields
// listed, and never a reserved byte.
TEST_P(RoundTrip, UneditedRecordChangesOnlyTheDerivedFields)
{
    const RoundTripCase& k = GetParam();
    EEConfig_tag rec = SampleRecord();
    k.edit(rec);
    const EEConfig_tag before = rec;

    ControlValues c;
    ShownRecordState state;
    RecordToControls(rec, c, state);
    ControlsToRecord(c, rec);

    EXPECT_EQ(DifferingOffsets(before, rec), Join({k.changed}));

    // A second pass changes nothing more.
    const EEConfig_tag once = rec;
    RecordToControls(rec, c, state);
    ControlsToRecord(c, rec);
    EXPECT_EQ(DifferingOffsets(once, rec), std::vector<size_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    Records, RoundTrip,
    ::testing::Values(
        RoundTripCase{"Governor", [](EEConfig_tag&) {}, {}},
        RoundTripCase{"TaughtStoreExt256",
                      [](EEConfig_tag& r) {
                          r.KMotor = 5;
                          r.KMotorExt = 256;
                      },
                      {}},
        RoundTripCase{"TaughtStoreExt257",
                      [](EEConfig_tag& r) {
                          r.KMotor = 7;
                          r.KMotorExt = 257;
                      },
                      {}},
        RoundTripCase{"GovernorWithOldStoreConstant", [](EEConfig_tag& r) { r.KMotorExt = 1; }, {}},
        RoundTripCase{"NewStore",
                      [](EEConfig_tag& r) {
                          r.ProgrammedMode = 0x73;
                          r.KMotor = 1;
                          r.KMotorExt = 1;
                          r.DilaPattern = 1;
                      },
                      {}},
        RoundTripCase{"GovernorOff",
                      [](EEConfig_tag& r) {
                          r.ProgrammedMode = 0x71;
                          r.DisableGovMode = 1;
                          r.KMotor = 5;
                          r.KMotorExt = 256;
                      },
                      {}},
        RoundTripCase{"CustomBattery",
                      [](EEConfig_tag& r) {
                          r.BattType = 2;
                          r.BattLimit = 222;
                      },
                      {}},
        RoundTripCase{"CustomBatteryCutOffOff",
                      [](EEConfig_tag& r) {
                          r.BattType = 2;
                          r.BattLimit = 45;
                      },
                      {}},
        RoundTripCase{"NoBec", [](EEConfig_tag& r) { r.BecVoltage = 0; }, {}},
        RoundTripCase{"PlaneWithAcroBrake",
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
        RoundTripCase{"TorqueControlAndCalibration",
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
        RoundTripCase{"UnknownCutOffType", [](EEConfig_tag& r) { r.PowerCutOffType = 5; }, {}},
        // What the copy derives or normalises.
        RoundTripCase{"LockSetupOtherThanLocked", [](EEConfig_tag& r) { r.LockSetup = 0xFF; },
                      FIELD_BYTES(LockSetup)},
        RoundTripCase{"LoggedMessageIsReplaced", [](EEConfig_tag& r) { r.DilaPattern = 3; },
                      FIELD_BYTES(DilaPattern)},
        RoundTripCase{"GainsFollowTheLevels",
                      [](EEConfig_tag& r) {
                          r.PGain = 127;
                          r.DGain = 0;
                          r.IGain = 7;
                      },
                      Join({FIELD_BYTES(PGain), FIELD_BYTES(DGain), FIELD_BYTES(IGain)})},
        RoundTripCase{"NoCurrentLimit", [](EEConfig_tag& r) { r.CurrentLimit = 0; }, FIELD_BYTES(CurrentLimit)},
        RoundTripCase{"OddTelemetryValue", [](EEConfig_tag& r) { r.Telemrie = 0; }, FIELD_BYTES(Telemrie)},
        RoundTripCase{"ReadRecordGetsTheMarker", [](EEConfig_tag& r) { r.CRC = 0x1234; }, FIELD_BYTES(CRC)},
        RoundTripCase{"OldPpmMarker", [](EEConfig_tag& r) { r.PpmPeriod = 769; }, FIELD_BYTES(PpmPeriod)}));
