/*
 * Moves values between the configuration window's controls and a ControlValues by walking a
 * ControlTable that each call builds from the window. ReadControls copies every bound control into
 * a fresh ControlValues. WriteControls compares a before and an after value member by member and
 * touches only the controls whose member differs. It therefore relies on before matching what the
 * controls show, since a control whose member is equal in both is left as it is even if it shows
 * something else. The hundredths spins, choices, radio boxes, enabled groups and battery buttons
 * each have their own rules for reading and writing.
 */
#include "ControlsBinding.h"

#include "ControlTable.h"
#include "Velkor_ConfigMainFrame.h"

namespace {

wxString FromUtf8(const std::string& text)
{
    // Strings in ControlValues hold UTF-8, so text such as "Ü" survives a round trip through a
    // control.
    return wxString::FromUTF8(text.c_str());
}

std::string ToUtf8(const wxString& text)
{
    // utf8_string is the inverse of FromUtf8, so text read and then written back is unchanged.
    return text.utf8_string();
}

// A page that is disabled disables its controls in appearance only; what the
// window set for a control is its own state.
bool OwnEnabledState(const wxWindow* window)
{
    // IsEnabled would also report false for a control on a disabled page, and that state would
    // then be read as the control's own.
    return window->IsThisEnabled();
}

} // namespace

// The window is const here, but the stored control pointers are not, which lets WriteControls
// change the controls through the same table.
ControlTable::ControlTable(const Velkor_ConfigMainFrame& f)
{
    using C = ControlValues;
    texts = {
        {"textCtrlBecVoltage", &C::textCtrlBecVoltage, f.m_textCtrlBecVoltage},
        {"textCtrlFixedVoltage", &C::textCtrlFixedVoltage, f.m_textCtrlFixedVoltage},
        {"textCtrlMotConst", &C::textCtrlMotConst, f.m_textCtrlMotConst},
        {"textCtrlPGain", &C::textCtrlPGain, f.m_textCtrlPGain},
        {"textCtrlIGain", &C::textCtrlIGain, f.m_textCtrlIGain},
        {"textCtrlKpt1", &C::textCtrlKpt1, f.m_textCtrlKpt1},
        {"textCtrlGovSpeed", &C::textCtrlGovSpeed, f.m_textCtrlGovSpeed},
        {"textCtrlRpm", &C::textCtrlRpm, f.m_textCtrlRpm},
        {"textCtrlAmpCalGain", &C::textCtrlAmpCalGain, f.m_textCtrlAmpCalGain},
        {"textCtrlRxFails", &C::textCtrlRxFails, f.m_textCtrlRxFails},
        {"textCtrlOvertemps", &C::textCtrlOvertemps, f.m_textCtrlOvertemps},
        {"textCtrlOvercurrents", &C::textCtrlOvercurrents, f.m_textCtrlOvercurrents},
        {"textCtrlResets", &C::textCtrlResets, f.m_textCtrlResets},
        {"textCtrlBatteryLows", &C::textCtrlBatteryLows, f.m_textCtrlBatteryLows},
        {"textCtrlBecVoltageMin", &C::textCtrlBecVoltageMin, f.m_textCtrlBecVoltageMin},
        {"textCtrlBecVoltageMax", &C::textCtrlBecVoltageMax, f.m_textCtrlBecVoltageMax},
        {"textCtrlBatVoltageMin", &C::textCtrlBatVoltageMin, f.m_textCtrlBatVoltageMin},
        {"textCtrlBatVoltageMax", &C::textCtrlBatVoltageMax, f.m_textCtrlBatVoltageMax},
        {"textCtrlSpinSpeedMin", &C::textCtrlSpinSpeedMin, f.m_textCtrlSpinSpeedMin},
        {"textCtrlSpinSpeedMax", &C::textCtrlSpinSpeedMax, f.m_textCtrlSpinSpeedMax},
        {"textCtrlSetpointMin", &C::textCtrlSetpointMin, f.m_textCtrlSetpointMin},
        {"textCtrlSetpointMax", &C::textCtrlSetpointMax, f.m_textCtrlSetpointMax},
        {"textCtrlPwmMin", &C::textCtrlPwmMin, f.m_textCtrlPwmMin},
        {"textCtrlPwmMax", &C::textCtrlPwmMax, f.m_textCtrlPwmMax},
        {"textCtrlTempAmpMin", &C::textCtrlTempAmpMin, f.m_textCtrlTempAmpMin},
        {"textCtrlTempAmpMax", &C::textCtrlTempAmpMax, f.m_textCtrlTempAmpMax},
        {"textCtrlCurPrimMin", &C::textCtrlCurPrimMin, f.m_textCtrlCurPrimMin},
        {"textCtrlCurPrimMax", &C::textCtrlCurPrimMax, f.m_textCtrlCurPrimMax},
        {"textCtrlMahConsumed", &C::textCtrlMahConsumed, f.m_textCtrlMahConsumed},
        {"textCtrlAccuRi", &C::textCtrlAccuRi, f.m_textCtrlAccuRi},
        {"textCtrlLastMessage", &C::textCtrlLastMessage, f.m_textCtrlLastMessage},
    };
    labels = {
        {"staticTextAmpCalGain", &C::staticTextAmpCalGain, f.m_staticTextAmpCalGain},
    };
    spins = {
        {"spinCtrlPwmFreq", &C::spinCtrlPwmFreq, f.m_spinCtrlPwmFreq},
        {"spinCtrlMinStartPwm", &C::spinCtrlMinStartPwm, f.m_spinCtrlMinStartPwm},
        {"spinCtrlMaxStartPwm", &C::spinCtrlMaxStartPwm, f.m_spinCtrlMaxStartPwm},
        {"spinCtrlThrRespStart", &C::spinCtrlThrRespStart, f.m_spinCtrlThrRespStart},
        {"spinCtrlThrottleRespRun", &C::spinCtrlThrottleRespRun, f.m_spinCtrlThrottleRespRun},
        {"spinCtrlThrottleRespExpo", &C::spinCtrlThrottleRespExpo, f.m_spinCtrlThrottleRespExpo},
        {"spinCtrlBrakeStrength", &C::spinCtrlBrakeStrength, f.m_spinCtrlBrakeStrength},
        {"spinCtrlBrakeLimit", &C::spinCtrlBrakeLimit, f.m_spinCtrlBrakeLimit},
        {"spinCtrlPValue", &C::spinCtrlPValue, f.m_spinCtrlPValue},
        {"spinCtrlIValue", &C::spinCtrlIValue, f.m_spinCtrlIValue},
        {"spinCtrlTpt1", &C::spinCtrlTpt1, f.m_spinCtrlTpt1},
        {"spinCtrlMotorPinion", &C::spinCtrlMotorPinion, f.m_spinCtrlMotorPinion},
        {"spinCtrlMagnets", &C::spinCtrlMagnets, f.m_spinCtrlMagnets},
        {"spinCtrlMainGear", &C::spinCtrlMainGear, f.m_spinCtrlMainGear},
        {"spinCtrlThrottle", &C::spinCtrlThrottle, f.m_spinCtrlThrottle},
        {"spinCtrlAlarmMah", &C::spinCtrlAlarmMah, f.m_spinCtrlAlarmMah},
        {"spinCtrlStZero", &C::spinCtrlStZero, f.m_spinCtrlStZero},
        {"spinCtrlStRange", &C::spinCtrlStRange, f.m_spinCtrlStRange},
        {"spinCtrlPpmPeriod", &C::spinCtrlPpmPeriod, f.m_spinCtrlPpmPeriod},
        {"spinCtrlMaxCurrentPeaks", &C::spinCtrlMaxCurrentPeaks, f.m_spinCtrlMaxCurrentPeaks},
        {"spinCtrlMinCurrent", &C::spinCtrlMinCurrent, f.m_spinCtrlMinCurrent},
        {"spinCtrlId1", &C::spinCtrlId1, f.m_spinCtrlId1},
        {"spinCtrlId2", &C::spinCtrlId2, f.m_spinCtrlId2},
        // The integer parts come before their hundredths, whose range they set.
        {"spinCtrlIGain", &C::spinCtrlIGain, f.m_spinCtrlIGain},
        {"spinCtrlIOffset", &C::spinCtrlIOffset, f.m_spinCtrlIOffset},
    };
    // These are read and written in their own loop after the spins, so each integer part is
    // handled before its hundredths, whose lower end it sets.
    hundredths = {
        {"spinCtrlIGainFract", &C::spinCtrlIGainFract, &C::spinCtrlIGainFractMin, f.m_spinCtrlIGainFract},
        {"spinCtrlIOffsetFract", &C::spinCtrlIOffsetFract, &C::spinCtrlIOffsetFractMin, f.m_spinCtrlIOffsetFract},
    };
    sliders = {
        {"sliderBecVoltage", &C::sliderBecVoltage, f.m_sliderBecVoltage},
    };
    choices = {
        {"choicePerCell", &C::choicePerCell, f.m_choicePerCell},
        {"choiceCellCount", &C::choiceCellCount, f.m_choiceCellCount},
        {"choiceTiming", &C::choiceTiming, f.m_choiceTiming},
        {"choiceInitialTorque", &C::choiceInitialTorque, f.m_choiceInitialTorque},
        {"choiceThrResp", &C::choiceThrResp, f.m_choiceThrResp},
        {"choiceTeleType", &C::choiceTeleType, f.m_choiceTeleType},
        {"choiceSigInType", &C::choiceSigInType, f.m_choiceSigInType},
        {"choiceFuncId2", &C::choiceFuncId2, f.m_choiceFuncId2},
        {"choiceRpmSi", &C::choiceRpmSi, f.m_choiceRpmSi},
    };
    radioBoxes = {
        {"radioBoxModeSetting", &C::radioBoxModeSetting, f.m_radioBoxModeSetting},
        {"radioBoxPowerCut", &C::radioBoxPowerCut, f.m_radioBoxPowerCut},
        {"radioBoxBrake", &C::radioBoxBrake, f.m_radioBoxBrake},
        {"radioBoxRpm", &C::radioBoxRpm, f.m_radioBoxRpm},
    };
    checkBoxes = {
        {"checkBoxFixedVoltage", &C::checkBoxFixedVoltage, f.m_checkBoxFixedVoltage},
        {"checkBoxAutotiming", &C::checkBoxAutotiming, f.m_checkBoxAutotiming},
        {"checkBoxFreewheel", &C::checkBoxFreewheel, f.m_checkBoxFreewheel},
        {"checkBoxRegBraking", &C::checkBoxRegBraking, f.m_checkBoxRegBraking},
        {"checkBoxGovStoreTeachedIn", &C::checkBoxGovStoreTeachedIn, f.m_checkBoxGovStoreTeachedIn},
        {"checkBoxTorqueType", &C::checkBoxTorqueType, f.m_checkBoxTorqueType},
        {"checkBoxLockSetup", &C::checkBoxLockSetup, f.m_checkBoxLockSetup},
        {"checkBoxBeepShort", &C::checkBoxBeepShort, f.m_checkBoxBeepShort},
    };
    // One member drives a whole group; reading looks only at the first window of each list, and
    // writing sets every window in it.
    enabled = {
        {"becEnabled", &C::becEnabled,
         {f.m_sliderBecVoltage, f.m_staticTextBecVoltage, f.m_textCtrlBecVoltage, f.m_staticTextLogBecVoltage,
          f.m_textCtrlBecVoltageMin, f.m_textCtrlBecVoltageMax}},
        {"choicePerCellEnabled", &C::choicePerCellEnabled, {f.m_choicePerCell}},
        {"checkBoxFixedVoltageEnabled", &C::checkBoxFixedVoltageEnabled, {f.m_checkBoxFixedVoltage}},
        {"textCtrlFixedVoltageEnabled", &C::textCtrlFixedVoltageEnabled, {f.m_textCtrlFixedVoltage}},
        {"radioBtnsNixxLiPoLiFeEnabled", &C::radioBtnsNixxLiPoLiFeEnabled,
         {f.m_radioBtnAccuNixx, f.m_radioBtnLiPo, f.m_radioBtnLiFe}},
        {"radioBtnAccuCustomEnabled", &C::radioBtnAccuCustomEnabled, {f.m_radioBtnAccuCustom}},
        {"staticTextCellCountEnabled", &C::staticTextCellCountEnabled, {f.m_staticTextCellCount}},
        {"choiceCellCountEnabled", &C::choiceCellCountEnabled, {f.m_choiceCellCount}},
        {"choiceTimingEnabled", &C::choiceTimingEnabled, {f.m_choiceTiming}},
        {"checkBoxRegBrakingEnabled", &C::checkBoxRegBrakingEnabled, {f.m_checkBoxRegBraking}},
        {"spinCtrlBrakeStrengthEnabled", &C::spinCtrlBrakeStrengthEnabled, {f.m_spinCtrlBrakeStrength}},
        {"spinCtrlBrakeLimitEnabled", &C::spinCtrlBrakeLimitEnabled, {f.m_spinCtrlBrakeLimit}},
        {"govTextsEnabled", &C::govTextsEnabled,
         {f.m_textCtrlMotConst, f.m_textCtrlPGain, f.m_textCtrlIGain, f.m_textCtrlKpt1, f.m_textCtrlGovSpeed}},
        {"spinCtrlTpt1Enabled", &C::spinCtrlTpt1Enabled, {f.m_spinCtrlTpt1}},
        {"buttonRpmCalcEnabled", &C::buttonRpmCalcEnabled, {f.m_buttonRpmCalc}},
        {"spinCtrlMinCurrentEnabled", &C::spinCtrlMinCurrentEnabled, {f.m_spinCtrlMinCurrent}},
        {"multiChannelEnabled", &C::multiChannelEnabled,
         {f.m_spinCtrlId1, f.m_spinCtrlId2, f.m_choiceFuncId2, f.m_spinCtrlStRangeId2, f.m_spinCtrlStZeroId2}},
    };
    // The buttons are listed by the battery type each stands for, so a type maps to a button and a
    // checked button maps back to a type.
    accuButtons = {
        {AccuType::NiXX, f.m_radioBtnAccuNixx},
        {AccuType::LiPo, f.m_radioBtnLiPo},
        {AccuType::Custom, f.m_radioBtnAccuCustom},
        {AccuType::LiFe, f.m_radioBtnLiFe},
    };
}

ControlValues ReadControls(const Velkor_ConfigMainFrame& frame)
{
    const ControlTable t(frame);
    ControlValues c;
    for (const auto& b : t.texts)
        c.*b.value = ToUtf8(b.control->GetValue());
    for (const auto& b : t.labels)
        c.*b.value = ToUtf8(b.control->GetLabel());
    for (const auto& b : t.spins)
        c.*b.value = b.control->GetValue();
    for (const auto& b : t.hundredths) {
        c.*b.value = b.control->GetValue();
        // The current lower end is read along with the value, so a later write can tell whether
        // the range has to change.
        c.*b.rangeMin = b.control->GetMin();
    }
    for (const auto& b : t.sliders)
        c.*b.value = b.control->GetValue();
    for (const auto& b : t.choices)
        c.*b.value = b.control->GetSelection();
    for (const auto& b : t.radioBoxes)
        c.*b.value = b.control->GetSelection();
    for (const auto& b : t.checkBoxes)
        c.*b.value = b.control->GetValue();
    for (const auto& b : t.enabled)
        c.*b.value = OwnEnabledState(b.windows.front());
    // If no button is checked, accuType keeps the default from ControlValues; if more than one is
    // checked, the last one in the table wins.
    for (const auto& [type, button] : t.accuButtons)
        if (button->GetValue())
            c.accuType = type;
    return c;
}

void WriteControls(Velkor_ConfigMainFrame& frame, const ControlValues& before, const ControlValues& after)
{
    const ControlTable t(frame);
    // The lambda takes a member pointer of any type, so the same test works for the string, int
    // and bool members.
    auto changed = [&](auto member) { return before.*member != after.*member; };

    // ChangeValue is used instead of SetValue because in wxWidgets ChangeValue sends no
    // text-change event, so writing the texts does not call the update handlers.
    for (const auto& b : t.texts)
        if (changed(b.value))
            b.control->ChangeValue(FromUtf8(after.*b.value));
    for (const auto& b : t.labels)
        if (changed(b.value))
            b.control->SetLabel(FromUtf8(after.*b.value));
    for (const auto& b : t.spins)
        if (changed(b.value))
            b.control->SetValue(after.*b.value);
    for (const auto& b : t.hundredths) {
        // The range first, so that a negative value is not cut off by the
        // range that the previous integer part left; a narrower range may
        // have moved the value, so it is set again.
        if (changed(b.rangeMin)) {
            // The upper end is always 99. For example, if rangeMin goes from 0 to -99 and the
            // value to -40, setting the value first would clamp it to 0, so the range is set
            // first.
            b.control->SetRange(after.*b.rangeMin, 99);
            // The value is set even when it is unchanged, because the new range may have clamped
            // what the control held.
            b.control->SetValue(after.*b.value);
        } else if (changed(b.value)) {
            b.control->SetValue(after.*b.value);
        }
    }
    for (const auto& b : t.sliders)
        if (changed(b.value))
            b.control->SetValue(after.*b.value);
    for (const auto& b : t.choices) {
        const int item = after.*b.value;
        // A choice accepts wxNOT_FOUND (-1), which clears its selection; an index at or above the
        // item count is skipped, and the control keeps its old selection.
        if (changed(b.value) && item >= wxNOT_FOUND && item < static_cast<int>(b.control->GetCount()))
            b.control->SetSelection(item);
    }
    for (const auto& b : t.radioBoxes) {
        const int item = after.*b.value;
        // A radio box is limited to 0 up to the count, so -1 is skipped here, unlike for a choice.
        if (changed(b.value) && item >= 0 && item < static_cast<int>(b.control->GetCount()))
            b.control->SetSelection(item);
    }
    for (const auto& b : t.checkBoxes)
        if (changed(b.value))
            b.control->SetValue(after.*b.value);
    for (const auto& b : t.enabled)
        if (changed(b.value))
            for (wxWindow* w : b.windows)
                w->Enable(after.*b.value);
    // Only the button for the new type is set to true; none is set to false here, and a type with
    // no button in the table changes nothing.
    if (before.accuType != after.accuType)
        for (const auto& [type, button] : t.accuButtons)
            if (type == after.accuType)
                button->SetValue(true);
}
