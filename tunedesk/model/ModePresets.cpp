/*
 * Turns a mode radio item into preset field values and into the plan of questions and notices the
 * window follows, and maps ProgrammedMode codes to radio items. ApplyPresetFields builds each mode
 * in layers: the values all preset modes share, then the helicopter or plane group, then the
 * mode's own fields, so later assignments win. PlanModeSwitch only reads the record. It uses the
 * current mode code to decide which notice, if any, goes with the switch.
 */
#include "ModePresets.h"

#include "PresetTable.h"

namespace {

// Copies one throttle-response row of kPresetTable into the record's three soft-start fields.
void SetThrottle(EEConfig_tag& r, const ThrottlePreset& t)
{
    r.SoftAccel = t.SoftAccel;
    r.SoftPower = t.SoftPower;
    r.SoftBlending = t.SoftBlending;
}

// Values every mode but the free one writes.
void ApplyCommon(EEConfig_tag& r)
{
    // Runs first in both the helicopter and the plane group, before any mode-specific field is
    // written.
    r.BattType = 1;
    r.Timing = 2;
    r.Autotiming = 0;
    r.PwmFreq = 18;
    r.LockSetup = 0xFF;
    r.MaxPwmTicksPerRev = 30;
    r.LiCellCount = 0xFF;
    r.CutOffVoltageNr = 2;
}

// The caller picks the throttle row: row 3 for the external governor, row 1 for both governor
// modes.
void ApplyHelicopter(EEConfig_tag& r, const ThrottlePreset& t)
{
    ApplyCommon(r);
    SetThrottle(r, t);
    r.BrakePwm = 0;
    r.MinStartPwm = 0;
    r.MaxStartPwm = 10;
    r.PGainFilt = 40;
    r.PGainFilter = 78;
    r.PGain = 130;
    r.IGain = 6;
    r.DGain = 0;
    r.GovTmrTicks = 23;
    r.PowerCutOffType = 0;
    r.InitialTorque = 1;
}

void ApplyPlane(EEConfig_tag& r)
{
    ApplyCommon(r);
    // Row 5 is the plane "Middle" triple. Brake strength, cut-off type and initial torque are left
    // to each plane case.
    SetThrottle(r, kPresetTable.throttle[5]);
    r.MinStartPwm = 1;
    r.MaxStartPwm = 32;
    r.BeepSilentNot = 0xFF;
    r.FreeRunDemand = 1;
    r.DisableGovMode = 1;
    r.DilaPattern = 0;
}

} // namespace

int ModeIndexOfCode(uint8_t programmedMode)
{
    // Only the low three bits count, so the not-taught bit is ignored. For example 0x71 gives 0,
    // 0x7F gives 6 (the free item), 0xF2 gives 1, and a code ending in 0 gives -1.
    return (programmedMode & 7) - 1;
}

bool SticksNotTaught(uint8_t programmedMode)
{
    return (programmedMode & kSticksNotTaughtBit) != 0;
}

bool IsHelicopterModeCode(uint8_t programmedMode)
{
    return programmedMode >= 0x71 && programmedMode <= 0x73;
}

bool IsModeItem(int item)
{
    return item >= 0 && item <= kFreeModeItem;
}

void ApplyPresetFields(EEConfig_tag& r, int item)
{
    // The free item and any other value fall to the default, leaving the record as it is.
    // ProgrammedMode itself is never written here.
    switch (item) {
    case 0:  // external governor
        ApplyHelicopter(r, kPresetTable.throttle[3]);
        // Later, RpmControlSelection reads DisableGovMode 1 as item 0, and ShowFreewheel reads
        // FreeRunDemand 1 as freewheel without regenerative braking.
        r.FreeRunDemand = 1;
        r.DisableGovMode = 1;
        r.DilaPattern = 0;
        break;
    case 1:  // governor
        ApplyHelicopter(r, kPresetTable.throttle[1]);
        r.FreeRunDemand = 3;
        r.KMotor = 0;
        r.KMotorExt = 0;
        r.DisableGovMode = 0;
        r.DilaPattern = 0;
        break;
    case 2:  // governor store, back to the not-taught state
        ApplyHelicopter(r, kPresetTable.throttle[1]);
        r.FreeRunDemand = 3;
        // A KMotor of 1 is not above 1, so the window shows the Gov. Store values as not taught.
        r.KMotor = 1;
        r.KMotorExt = 1;
        r.DisableGovMode = 0;
        r.DilaPattern = 1;
        break;
    case 3:  // glider
        ApplyPlane(r);
        // The brake radio box reads these as strength 50 with limit 0xFF, which is item 1. F3A's
        // limit of 200 gives item 2, and motor's strength 0 gives item 0.
        r.BrakePwm = 50;
        r.BrakeLimit = 0xFF;
        r.PowerCutOffType = 1;
        r.InitialTorque = 0;
        break;
    case 4:  // motor
        ApplyPlane(r);
        r.BrakePwm = 0;
        r.PowerCutOffType = 0;
        r.InitialTorque = 1;
        break;
    case 5:  // F3A
        ApplyPlane(r);
        r.BrakePwm = 50;
        r.BrakeLimit = 200;
        r.PowerCutOffType = 0;
        r.InitialTorque = 1;
        break;
    default:
        break;
    }
}

ModeSwitchPlan PlanModeSwitch(const EEConfig_tag& rec, int item)
{
    ModeSwitchPlan plan;
    // An item outside 0 to 6 returns the default plan: not valid, with no question and no notice.
    if (!IsModeItem(item))
        return plan;
    plan.valid = true;
    const uint8_t current = rec.ProgrammedMode;
    // Helicopter presets need the throttle positions taught again unless the
    // controller comes from a mode that uses the same ones.
    const bool throttleKnown = IsHelicopterModeCode(current) || current == 0x75;  // or "(Plane)Motor"
    switch (item) {
    case 0:
        plan.question = ModeQuestions::kExtGov;
        break;
    case 1:
        plan.question = ModeQuestions::kGov;
        break;
    case 2:
        // A KMotorExt above 1 swaps the usual preset question for the reset question.
        plan.question = rec.KMotorExt > 1 ? ModeQuestions::kGovStoreReset : ModeQuestions::kGovStore;
        break;
    case 3:
        plan.question = ModeQuestions::kGlider;
        // The brake notice is skipped only when the controller is already in glider mode (0x74);
        // F3A below does the same with 0x76.
        if (current != 0x74)
            plan.notice = ModeNotices::kBrake;
        plan.noticeAfterFields = true;
        break;
    case 4:
        plan.question = ModeQuestions::kMotor;
        break;
    case 5:
        plan.question = ModeQuestions::kF3A;
        if (current != 0x76)
            plan.notice = ModeNotices::kBrake;
        break;
    case kFreeModeItem:
        plan.notice = ModeNotices::kFree;
        break;
    }
    // The helicopter cases set no notice above, so this throttle notice is their only one.
    if (item <= 2 && !throttleKnown)
        plan.notice = ModeNotices::kThrottle;
    return plan;
}

bool ModeChangeRefused(uint8_t programmedMode, int item)
{
    // Item 0 is always allowed, even while the not-taught bit is set.
    return SticksNotTaught(programmedMode) && item != 0;
}

std::optional<int> ModeSelectionToRestore(int modeIndex)
{
    // A mode index of -1, from a code whose low bits are 0, has no item to return to.
    if (!IsModeItem(modeIndex))
        return std::nullopt;
    return modeIndex;
}
