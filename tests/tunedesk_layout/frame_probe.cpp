/*
 * Builds the tables the layout tests compare against, plus the helpers they share. Controls,
 * Connections and Sizers each read the frame's member pointers and return plain vectors: the first
 * state of every control, the routes from a control or menu item to a named handler, and which
 * sizer holds which window. SendConnectionEvent turns one route back into a real event on its
 * source, and NaturalSize measures a window's best size with no max size set. AssertRecorder swaps
 * the toolkit's assert handler for one that appends to a file-level list, so only one recorder may
 * be alive at a time.
 */
#include "frame_probe.h"

#include <wx/debug.h>

namespace {

// Converts a UTF-8 literal explicitly. A plain const char* goes through the current locale's
// conversion, which can mangle bytes such as those of "°", "µ" or "ü" in the expected texts. Every
// expected text holding such characters is passed through U.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

}  // namespace

// Lists the expected state of every control on the four pages and the bottom row, in page order.
// Each entry starts as C(name, member, class), and the chained setters switch on the checks
// ExpectControl makes: Label, Choices with the selected index, Range as min, max and value,
// Ticked, Disabled, Hidden, size limits, Tip and Help. EveryControlStartsAsListed also requires
// this list to hold the same set of windows as the pages and bottom row. So a control added to the
// layout needs an entry here, and a removed control needs its entry dropped.
std::vector<ControlExpectation> FrameMembers::Controls()
{
    using C = ControlExpectation;
    // Class-info shorthands for the entries below. ExpectControl tests them with IsKindOf, which
    // also accepts a subclass, so a control built from a class derived from wxTextCtrl still
    // matches text.
    wxClassInfo* text = CLASSINFO(wxTextCtrl);
    wxClassInfo* label = CLASSINFO(wxStaticText);
    // Spin entries use Range as min, max and value. A Label on a spin is its entry text, which can
    // differ from the value: the MaxCurrentPeaks spin expects an empty entry while its value is
    // still 1.
    wxClassInfo* spin = CLASSINFO(wxSpinCtrl);
    wxClassInfo* check = CLASSINFO(wxCheckBox);
    // Choice and radio-box entries carry Choices, which ExpectChoices reads through
    // wxItemContainerImmutable. Radio boxes are also required to list their items in one column.
    wxClassInfo* choice = CLASSINFO(wxChoice);
    wxClassInfo* radioBox = CLASSINFO(wxRadioBox);
    // Radio button entries use Ticked. Of the four battery buttons only LiPo starts ticked, and
    // another test checks that the four clear each other.
    wxClassInfo* radio = CLASSINFO(wxRadioButton);
    wxClassInfo* button = CLASSINFO(wxButton);
    // Static lines carry no label or range; ExpectControl only checks that each one lies
    // horizontally.
    wxClassInfo* line = CLASSINFO(wxStaticLine);

    // Each entry names its member as a string so SCOPED_TRACE gives readable failures. Values are
    // those the frame holds right after construction: the P-Value spin is created with 0, below
    // its minimum, and reads 1. Range on the gauge checks only the maximum and the value, because
    // a gauge has no minimum.
    return {
        // Page "General"
        C("m_radioBoxModeSetting", m_radioBoxModeSetting, radioBox).Label("Mode Setting")
            .Choices({"(Heli)Ext.-Gov.", "(Heli)Gov.", "(Heli)Gov. Store", "(Plane)Glider", "(Plane)Motor", "(Plane)F3A", "Free (Attention!)"}, 0)
            .Tip("Ext. Gov.: (e.g. V-Stabi or other FBL systems with governor)\nGov.: Normal governor mode\nGov. Store: (the gov-Store mode from the pioneer of Gov. Store (needs teached in once\nGlider: Plane with folding prop(normal brake is on)\nMotor: Normal Motor-Mode without any brake\nF3A: Special acrobatic plane mode with specalized brake"),
        C("m_staticTextBecVoltage", m_staticTextBecVoltage, label).Label("BEC Voltage"),
        C("m_sliderBecVoltage", m_sliderBecVoltage, CLASSINFO(wxSlider)).Range(48, 84, 50).MinSize(100, -1),
        C("m_textCtrlBecVoltage", m_textCtrlBecVoltage, text).Label("?,?")
            .Tip(U("BEC-Voltage, if available on this ESC, BEC Spannung falls verfügbar")),
        C("m_staticTextBecVolt", m_staticTextBecVolt, label).Label("Volt"),
        C("m_radioBoxPowerCut", m_radioBoxPowerCut, radioBox).Label("Cutoff type").Choices({"Off", "Slow down", "Cut off"}, 0)
            .Tip("power reduction type when battery is indicated low"),
        C("m_staticTextPerCell", m_staticTextPerCell, label).Label("Per cell:")
            .Tip("The voltage per cell to slow down or cut off, only if one of the Li-Type is selected"),
        C("m_choicePerCell", m_choicePerCell, choice)
            .Choices({"2.9V/2.2V", "3.0V/2.3V", "3.1V/2.4V", "3.2V/2.5V", "3.3V/2.6V", "3.4V/2.7V"}, 3)
            .Tip("The voltage per cell to slow down or cut off, only if one of the Li-Types is selected")
            .Help("The voltage per cell to slow down or cut off, only if one of the Li-Type is selected"),
        C("m_checkBoxFixedVoltage", m_checkBoxFixedVoltage, check).Label("Fixed:").Ticked(false)
            .Tip(U("Fixed voltage for power cut\nmaybe used for HV LiPo\nManuell eingestellte Abregelspannung z.B. für HV-Lipos")),
        C("m_textCtrlFixedVoltage", m_textCtrlFixedVoltage, text).Label("")
            .Tip("Fixed voltage for power cut\nmaybe used for HV LiPo"),
        C("m_staticTextFixedVoltageUnit", m_staticTextFixedVoltageUnit, label).Label("V"),
        C("m_radioBtnAccuNixx", m_radioBtnAccuNixx, radio).Label("NiXX").Ticked(false),
        C("m_radioBtnLiPo", m_radioBtnLiPo, radio).Label("LiPo").Ticked(true),
        C("m_radioBtnLiFe", m_radioBtnLiFe, radio).Label("LiFe").Ticked(false).Tip("Test"),
        C("m_staticTextCellCount", m_staticTextCellCount, label).Label("Cell count"),
        C("m_choiceCellCount", m_choiceCellCount, choice)
            .Choices({"Auto", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}, 0)
            .Tip("selects if cell-count is fixed to a number or autoetect")
            .Help("selects if cell-count is fixed to a number or autoetect"),
        C("m_radioBtnAccuCustom", m_radioBtnAccuCustom, radio).Label("Custom").Ticked(false)
            .Tip("User defined Accu e.g. HV-Lipos, then you must provide fixed cutoff voltage!"),
        C("m_staticTextTiming", m_staticTextTiming, label).Label("Timing"),
        C("m_choiceTiming", m_choiceTiming, choice).Choices({U("0°"), U("6°"), U("12°"), U("18°"), U("24°"), U("30°")}, 3)
            .MinSize(80, -1),
        C("m_checkBoxAutotiming", m_checkBoxAutotiming, check).Label("Autotiming").Ticked(false)
            .Tip(U("Automatische Timinganpassung während des Betriebs")),
        C("m_staticLineTiming", m_staticLineTiming, line),
        C("m_staticTextPwmFreq", m_staticTextPwmFreq, label).Label("PWM Freq."),
        C("m_spinCtrlPwmFreq", m_spinCtrlPwmFreq, spin).Range(8, 32, 24)
            .Tip("the lower the inductance of the motor the higer the PWM frequency"),
        C("m_staticLinePwmFreq", m_staticLinePwmFreq, line),
        C("m_checkBoxFreewheel", m_checkBoxFreewheel, check).Label("Act. freewheel").Ticked(false)
            .Tip(U("active freewheeling is allowed for partial load heat up reduction\nAktiver Freilauf zur Reduktion der Teillast-Erwärmung")),
        C("m_checkBoxRegBraking", m_checkBoxRegBraking, check).Label("Reg. braking").Ticked(false)
            .Tip(U("if selected the act. Freeweeling is alway on\nalso named regenerative brakeing\nStändig aktiver Freilaf (Achtung Laufkultur kann anders sein und unerwünschte Bremsmomente können auftreten!)")),
        C("m_staticTextFwVersion", m_staticTextFwVersion, label).Label("FW Ver.:"),
        C("m_textCtrlFwVersion", m_textCtrlFwVersion, text).Label("").Tip("firmware version"),
        C("m_staticTextType", m_staticTextType, label).Label("Type:").FixedWidthAtLeast(30),
        C("m_textCtrlType", m_textCtrlType, text).Label("").Tip("name of the product"),
        C("m_staticTextSerialNr", m_staticTextSerialNr, label).Label("Serial Nr."),
        C("m_textCtrlSerialNr", m_textCtrlSerialNr, text).Label("????").Tip("serial number"),
        C("m_staticTextState", m_staticTextState, label).Label("State"),
        C("m_textCtrlState", m_textCtrlState, text).Label("Please press connect and apply power to the BL-Controller")
            .MultiLine().MinSize(-1, 100).Tip("What's going on..."),
        C("m_staticTextMinStartPwm", m_staticTextMinStartPwm, label).Label("Min:")
            .Tip("the minimum very first first Power to start the motor"),
        C("m_spinCtrlMinStartPwm", m_spinCtrlMinStartPwm, spin).Range(0, 26, 0)
            .Tip("The minimum very first first Power to start the motor - Mindest Start-Leistung")
            .Help("The initial torque before any first start"),
        C("m_staticTextMaxStartPwm", m_staticTextMaxStartPwm, label).Label("Max:"),
        C("m_spinCtrlMaxStartPwm", m_spinCtrlMaxStartPwm, spin).Range(0, 31, 3).Tip("maximum power in startup")
            .Help("Maximal Startleistung - The maximum start-power allowed"),
        C("m_staticLineStartPwm", m_staticLineStartPwm, line),
        C("m_staticTextInitialTorque", m_staticTextInitialTorque, label).Label("Initial torque")
            .Tip("verhalten der ersten Motorbewegung nach Start"),
        C("m_choiceInitialTorque", m_choiceInitialTorque, choice).Choices({"Normal", "Smooth", "Reserved", "Smooth Slow"}, 3)
            .Tip("determines the very first motion of the motor - verhalten der ersten Motorumdrehungen im start\nSmooth: Maybe noisy, but with high Torque and smooth\nnormal: Legacy Block-Mode in Startup\nReserved: Do not use!!"),
        C("m_staticTextThrResp", m_staticTextThrResp, label).Label(""),
        C("m_choiceThrResp", m_choiceThrResp, choice).Choices({"Slow", "Middle", "Fast", "Customized"}, wxNOT_FOUND)
            .WidthAtLeast(110),
        C("m_staticTextThrRespStart", m_staticTextThrRespStart, label).Label("StartResp:").Disabled(),
        C("m_spinCtrlThrRespStart", m_spinCtrlThrRespStart, spin).Range(0, 100, 35).Disabled()
            .Tip(U("Je höher desto schneller der Hochlauf - Softstart/Startupspeed value\nhigher values results in faster response")),
        C("m_staticTextThrottleRespRun", m_staticTextThrottleRespRun, label).Label("RunResp:").Disabled(),
        C("m_spinCtrlThrottleRespRun", m_spinCtrlThrottleRespRun, spin).Range(1, 200, 70).Disabled()
            .Tip(U("Gasannahme nach dem Hochlauf, je höher desto direkter - Throttle Response AFTER\nstartup (eg. Autorotation Bailout), the higher the value the faster the response")),
        C("m_staticTextThrottleRespExpo", m_staticTextThrottleRespExpo, label).Label("FadeSpeed:").Disabled(),
        C("m_spinCtrlThrottleRespExpo", m_spinCtrlThrottleRespExpo, spin).Range(0, 250, 120).Disabled()
            .Tip("Expo-Wert der hochlaufkurve - Throttle Response Expo, the higher the value the faster value \"Run\" is reached"),
        C("m_staticTextSpinUp100", m_staticTextSpinUp100, label).Label("100%"),
        C("m_buttonShowSpinUp", m_buttonShowSpinUp, button).Label("-")
            .Tip(U("Spin up time to 100%, click here to open spin up calulator\nHochlaufzeit hier klicken für einen Hochlaufrechner")),
        C("m_panelLogo", m_panelLogo, CLASSINFO(wxPanel)).MinSize(100, 180),
        C("m_staticTextAddress", m_staticTextAddress, label),
        C("m_radioBoxBrake", m_radioBoxBrake, radioBox).Label("Brake type").Choices({"Off", "Normal", "Acro"}, 0),
        C("m_staticTextBrakeStrength", m_staticTextBrakeStrength, label).Label("Brake Strength"),
        C("m_spinCtrlBrakeStrength", m_spinCtrlBrakeStrength, spin).Range(5, 200, 5)
            .Tip("value how fast brake limit is reached"),
        C("m_staticTextBrakeBlank", m_staticTextBrakeBlank, label).Label(""),
        C("m_staticTextBrakeLimit", m_staticTextBrakeLimit, label).Label("Brake Limit"),
        C("m_spinCtrlBrakeLimit", m_spinCtrlBrakeLimit, spin).Range(0, 255, 0)
            .Tip("maximum PWM when brakeing 255 means full"),

        // Page "Special"
        C("m_radioBoxRpm", m_radioBoxRpm, radioBox).Label("RPM-Control").Choices({"Off", "Gov.(Heli) ", "Gov. store(Heli)"}, 1),
        C("m_checkBoxGovStoreTeachedIn", m_checkBoxGovStoreTeachedIn, check).Label("Gov. Store teached in").Ticked(true),
        C("m_staticTextPValue", m_staticTextPValue, label).Label("P-Value"),
        // Created with 0, below the minimum: the toolkit clamps to 1.
        C("m_spinCtrlPValue", m_spinCtrlPValue, spin).Range(1, 10, 1),
        C("m_staticTextIValue", m_staticTextIValue, label).Label("I-Value"),
        C("m_spinCtrlIValue", m_spinCtrlIValue, spin).Range(1, 10, 1),
        C("m_staticTextMotConst", m_staticTextMotConst, label).Label("Motor const.").Tip("represents the kv of the motor"),
        C("m_textCtrlMotConst", m_textCtrlMotConst, text).Label("").Disabled(),
        C("m_staticTextPGain", m_staticTextPGain, label).Label("P-Gain"),
        C("m_textCtrlPGain", m_textCtrlPGain, text).Label("").Disabled(),
        C("m_staticTextIGain", m_staticTextIGain, label).Label("I-Gain"),
        C("m_textCtrlIGain", m_textCtrlIGain, text).Label("").Disabled(),
        C("m_staticTextKpt1", m_staticTextKpt1, label).Label("Kpt1"),
        C("m_textCtrlKpt1", m_textCtrlKpt1, text).Label("").Disabled(),
        C("m_staticTextTpt1", m_staticTextTpt1, label).Label("1/T pt1"),
        C("m_spinCtrlTpt1", m_spinCtrlTpt1, spin).Label("78").Range(1, 255, 78),
        C("m_staticTextGovSpeed", m_staticTextGovSpeed, label).Label("Gov. Speed(ms)"),
        C("m_textCtrlGovSpeed", m_textCtrlGovSpeed, text).Label("").Disabled(),
        C("m_staticTextMotorPinion", m_staticTextMotorPinion, label).Label("Motor pin. tooth"),
        C("m_spinCtrlMotorPinion", m_spinCtrlMotorPinion, spin).Range(1, 255, 1)
            .Tip(U("Ritzel Zähnezahl (1 wenn kein Getriebe)")),
        C("m_staticTextMagnets", m_staticTextMagnets, label).Label("Magnets (poles)"),
        C("m_spinCtrlMagnets", m_spinCtrlMagnets, spin).Range(0, 40, 2).Tip("Motor Polpaarzahlx2"),
        C("m_staticTextMainGear", m_staticTextMainGear, label).Label("Main pin. tooth"),
        C("m_spinCtrlMainGear", m_spinCtrlMainGear, spin).Range(1, 1800, 1)
            .Tip(U("Hauptzahnrad, Anzahl Zähne (1 wenn kein Getriebe)")),
        C("m_staticLineRpm1", m_staticLineRpm1, line),
        C("m_staticLineRpm2", m_staticLineRpm2, line),
        C("m_staticTextThrottle", m_staticTextThrottle, label).Label("Throttle (%)"),
        C("m_spinCtrlThrottle", m_spinCtrlThrottle, spin).Range(0, 100, 83)
            .Tip(U("Regleröffnung für zu berechnene Drehzahl")),
        C("m_textCtrlRpm", m_textCtrlRpm, text).Label("")
            .Tip(U("For calculating RPM \"Gov. store\" must be set and teached in at 100% throttle! Otherwise the values are not correct!\nRotordrehzahl bei obenstehender Regleröffnung im aktuellen Gov. Store")),
        C("m_staticTextRpm", m_staticTextRpm, label).Label("RPM"),
        C("m_buttonRpmCalc", m_buttonRpmCalc, button).Label("Calculate").Disabled(),
        C("m_choiceTeleType", m_choiceTeleType, choice).Choices({"Velkor", "Mikado", "HoTTv4", "JetiExBUS", "MSBv2", "FW-Specific"}, 0),
        C("m_staticLineTelemetry1", m_staticLineTelemetry1, line),
        C("m_staticTextAlarmMah", m_staticTextAlarmMah, label).Label("Alarm mAh"),
        C("m_spinCtrlAlarmMah", m_spinCtrlAlarmMah, spin).Range(0, 65535, 2500)
            .Tip(U("Value for alarm (HoTT/jeti)\nWert für Alarm (HoTT/jeti)")),
        C("m_staticLineTelemetry2", m_staticLineTelemetry2, line),
        C("m_staticTextStZero", m_staticTextStZero, label).Label(U("Stick Zero(µs)")),
        C("m_spinCtrlStZero", m_spinCtrlStZero, spin).Label("1000").Range(600, 1900, 1000).Tip(U("Knüppelneutralstellung")),
        C("m_staticTextStRange", m_staticTextStRange, label).Label(U("Stick Range(µs)")),
        C("m_spinCtrlStRange", m_spinCtrlStRange, spin).Label("1000").Range(300, 1500, 1000)
            .Help("Wirksamer Gasbereich ab Neutralstellung"),
        C("m_staticTextPpmPeriod", m_staticTextPpmPeriod, label).Label("Ppm-Period(us)"),
        C("m_spinCtrlPpmPeriod", m_spinCtrlPpmPeriod, spin).Label("18000").Range(3000, 100000, 18000)
            .Tip("Impuls-Wiederholrate (Gemessen oder Manuell eingestellt) Hat bei abgeschalteter Drehzahlregelung Einfluss auf die Geschwindigkeit der Gasannahme!"),
        C("m_staticLineStick1", m_staticLineStick1, line),
        C("m_staticLineStick2", m_staticLineStick2, line),
        C("m_checkBoxReverse", m_checkBoxReverse, check).Label("Enable Reverse\n(TIDRO only)").Ticked(false).Disabled(),

        // Page "Advanced"
        C("m_staticTextMaxCurrentPeaks", m_staticTextMaxCurrentPeaks, label).Label("MaxCurrentPeaks"),
        // GTK's numeric entry refuses the "---" placeholder text and stays empty
        // until the window logic sets a value.
        C("m_spinCtrlMaxCurrentPeaks", m_spinCtrlMaxCurrentPeaks, spin).Label("").Range(1, 655, 1).Tip("Maximalstrom"),
        C("m_staticTextMaxCurrentPeaksUnit", m_staticTextMaxCurrentPeaksUnit, label).Label("A"),
        C("m_checkBoxTorqueType", m_checkBoxTorqueType, check).Label("Cur./Torque-Control").Ticked(false),
        C("m_staticTextMinCurrent", m_staticTextMinCurrent, label).Label("MinCurrent\n(@StickZero)"),
        C("m_spinCtrlMinCurrent", m_spinCtrlMinCurrent, spin).Label("").Range(1, 65536, 1)
            .Tip("Minimaler Strom der bei  variabler Drehmoment-Begrenzung zugelassen wird"),
        C("m_staticTextMinCurrentUnit", m_staticTextMinCurrentUnit, label).Label("A"),
        C("m_staticLineCurrent", m_staticLineCurrent, line),
        C("m_staticTextFineIGain", m_staticTextFineIGain, label).Label("Fine Calibration IGain"),
        C("m_spinCtrlIGain", m_spinCtrlIGain, spin).Label("0").Range(-15, 30, 0).Tip("gain-correction in A"),
        C("m_staticTextIGainPoint", m_staticTextIGainPoint, label).Label("."),
        C("m_spinCtrlIGainFract", m_spinCtrlIGainFract, spin).Label("0").Range(-99, 99, 0)
            .Tip("gain correction in 0.01 A steps"),
        C("m_staticTextIGainUnit", m_staticTextIGainUnit, label).Label("A"),
        C("m_staticTextFineIOffset", m_staticTextFineIOffset, label).Label("Fine Calibration IOffset"),
        C("m_spinCtrlIOffset", m_spinCtrlIOffset, spin).Label("0").Range(-5, 5, 0),
        C("m_staticTextIOffsetPoint", m_staticTextIOffsetPoint, label).Label("."),
        C("m_spinCtrlIOffsetFract", m_spinCtrlIOffsetFract, spin).Label("0").Range(-99, 99, 0)
            .Tip("offset correction in 0.01A steps"),
        C("m_staticTextIOffsetUnit", m_staticTextIOffsetUnit, label).Label("A"),
        C("m_staticTextAmpCalGain", m_staticTextAmpCalGain, label).Label("AmpCalGain"),
        C("m_textCtrlAmpCalGain", m_textCtrlAmpCalGain, text).Label("????"),
        C("m_staticTextPropPositioning", m_staticTextPropPositioning, label).Label("PropPositioning"),
        C("m_checkBoxPosAfterBrake", m_checkBoxPosAfterBrake, check).Label("Activate PosAfterBrake").Ticked(false).Disabled(),
        C("m_checkBoxLockSetup", m_checkBoxLockSetup, check).Label("Lock RC-Setup").Ticked(false)
            .Tip(U("Sperrt das Knüppel-Setup")),
        C("m_checkBoxBeepShort", m_checkBoxBeepShort, check).Label("Beep short").Ticked(false).Disabled(),
        C("m_staticTextSigInType", m_staticTextSigInType, label).Label("Com-Type"),
        C("m_choiceSigInType", m_choiceSigInType, choice)
            .Choices({"PPM(Std.)", "PPM(Dual.)", "SUM-PPM", "S-BUS", "SUMD", "ANALOG", "CAN"}, 0),
        C("m_staticTextId1", m_staticTextId1, label).Label("Chan1/ID1"),
        C("m_spinCtrlId1", m_spinCtrlId1, spin).Range(1, 255, 1).Disabled()
            .Tip("Adress, Channel or ID for the selected\ncommunication interface (Power-Demand)"),
        C("m_staticLineComOptions", m_staticLineComOptions, line),
        C("m_staticTextId2", m_staticTextId2, label).Label("Chan2/ID2"),
        C("m_spinCtrlId2", m_spinCtrlId2, spin).Range(1, 255, 1).Disabled()
            .Tip("Adress, Channel or ID for the selected\ncommunication interface (Alternative Funcion eg. Torque/Current-Demand"),
        C("m_staticTextFuncId2", m_staticTextFuncId2, label).Label("Func ID2"),
        C("m_choiceFuncId2", m_choiceFuncId2, choice).Choices({"OFF", "GOV-Direct", "Torque/Current"}, 0).Disabled(),
        C("m_staticTextStZeroId2", m_staticTextStZeroId2, label).Label(U("Stick Zero(µs)")),
        C("m_spinCtrlStZeroId2", m_spinCtrlStZeroId2, spin).Label("1000").Range(600, 1900, 1000).Disabled(),
        C("m_staticTextStRangeId2", m_staticTextStRangeId2, label).Label(U("Stick Range(µs)")),
        C("m_spinCtrlStRangeId2", m_spinCtrlStRangeId2, spin).Label("1000").Range(300, 1500, 1000).Disabled(),

        // Page "Log"
        C("m_staticTextRxFails", m_staticTextRxFails, label).Label("Rx-Fails"),
        C("m_textCtrlRxFails", m_textCtrlRxFails, text).Label("0"),
        C("m_staticLineFail1", m_staticLineFail1, line),
        C("m_staticTextOvertemps", m_staticTextOvertemps, label).Label("Overtemps"),
        C("m_textCtrlOvertemps", m_textCtrlOvertemps, text).Label("0"),
        C("m_staticLineFail2", m_staticLineFail2, line),
        C("m_staticTextOvercurrents", m_staticTextOvercurrents, label).Label("Overcurrents"),
        C("m_textCtrlOvercurrents", m_textCtrlOvercurrents, text).Label("0"),
        C("m_staticLineFail3", m_staticLineFail3, line),
        C("m_staticTextResets", m_staticTextResets, label).Label("Resets"),
        C("m_textCtrlResets", m_textCtrlResets, text).Label("0"),
        C("m_staticLineFail4", m_staticLineFail4, line),
        C("m_staticTextBatteryLows", m_staticTextBatteryLows, label).Label("BatteryLows"),
        C("m_textCtrlBatteryLows", m_textCtrlBatteryLows, text).Label("0"),
        C("m_staticLineFail5", m_staticLineFail5, line),
        C("m_buttonClear", m_buttonClear, button).Label("Clear"),
        C("m_staticTextHeadName", m_staticTextHeadName, label).Label("Name"),
        C("m_staticTextHeadValue", m_staticTextHeadValue, label).Label("Value"),
        C("m_staticTextHeadMin", m_staticTextHeadMin, label).Label("Min"),
        C("m_staticTextHeadMax", m_staticTextHeadMax, label).Label("Max"),
        C("m_staticTextLogBecVoltage", m_staticTextLogBecVoltage, label).Label("BEC Voltage (V)"),
        C("m_textCtrlBecVoltageValue", m_textCtrlBecVoltageValue, text).Label("0").Hidden(),
        C("m_textCtrlBecVoltageMin", m_textCtrlBecVoltageMin, text).Label("0"),
        C("m_textCtrlBecVoltageMax", m_textCtrlBecVoltageMax, text).Label("0"),
        C("m_staticTextLogBatVoltage", m_staticTextLogBatVoltage, label).Label("Bat. Voltage (V)"),
        C("m_textCtrlBatVoltageMin", m_textCtrlBatVoltageMin, text).Label("0"),
        C("m_textCtrlBatVoltageMax", m_textCtrlBatVoltageMax, text).Label("0"),
        C("m_staticTextLogSpinSpeed", m_staticTextLogSpinSpeed, label).Label("Spin-Speed"),
        C("m_choiceRpmSi", m_choiceRpmSi, choice).Choices({"Hz/2-Pol", "RPM/2-Pol", "RPM/Shaft", "RPM/Transm."}, 0),
        C("m_textCtrlSpinSpeedMin", m_textCtrlSpinSpeedMin, text).Label("0"),
        C("m_textCtrlSpinSpeedMax", m_textCtrlSpinSpeedMax, text).Label("0"),
        C("m_staticTextLogSetpoint", m_staticTextLogSetpoint, label).Label("Setpoint (%)"),
        C("m_textCtrlSetpointMin", m_textCtrlSetpointMin, text).Label("0"),
        C("m_textCtrlSetpointMax", m_textCtrlSetpointMax, text).Label("0"),
        C("m_staticTextLogPwm", m_staticTextLogPwm, label).Label("PWM (%)"),
        C("m_textCtrlPwmMin", m_textCtrlPwmMin, text).Label("0"),
        C("m_textCtrlPwmMax", m_textCtrlPwmMax, text).Label("0"),
        C("m_staticTextLogTempAmp", m_staticTextLogTempAmp, label).Label(U("Temp. AMP (°C)")),
        C("m_textCtrlTempAmpMin", m_textCtrlTempAmpMin, text).Label("0"),
        C("m_textCtrlTempAmpMax", m_textCtrlTempAmpMax, text).Label("0"),
        C("m_staticTextLogCurPrim", m_staticTextLogCurPrim, label).Label("CurPrim(A)"),
        C("m_textCtrlCurPrimMin", m_textCtrlCurPrimMin, text).Label("0"),
        C("m_textCtrlCurPrimMax", m_textCtrlCurPrimMax, text).Label("0"),
        C("m_staticTextLogMahConsumed", m_staticTextLogMahConsumed, label).Label("mAh Consumed"),
        C("m_textCtrlMahConsumed", m_textCtrlMahConsumed, text).Label("0"),
        C("m_buttonReset", m_buttonReset, button).Label("Reset"),
        C("m_staticTextLogAccuRi", m_staticTextLogAccuRi, label).Label(U("Max. Accu Ri mΩ")),
        C("m_textCtrlAccuRi", m_textCtrlAccuRi, text).Label(""),
        C("m_staticTextLastMessage", m_staticTextLastMessage, label).Label("Last Message"),
        C("m_textCtrlLastMessage", m_textCtrlLastMessage, text).Label("NO_ERROR_NO_WARNING").ReadOnly(),

        // Bottom row
        C("m_buttonRead", m_buttonRead, button).Label("Read").Disabled(),
        C("m_buttonConnect", m_buttonConnect, button).Label("Connect"),
        C("m_buttonWrite", m_buttonWrite, button).Label("Write").Disabled(),
        C("m_checkBoxUserView", m_checkBoxUserView, check).Label("User view").Ticked(false),
        C("m_gaugeProgress", m_gaugeProgress, CLASSINFO(wxGauge)).Range(0, 100, 0),
        C("m_textCtrlConnection", m_textCtrlConnection, text).Label(""),
    };
}

// Lists the event routes of the window. Each route holds the object the event goes through, the
// identifier it carries, its type, the event class needed to build it, and the handler's name as
// text. Menu routes go through the frame itself, with the identifier of the item at a fixed
// position in its menu. Control routes go through the control with its own identifier. Handler
// names may repeat across routes; for instance both freewheel check boxes name
// OnCheckBoxFreewheelClicked.
std::vector<Connection> FrameMembers::Connections()
{
    using K = Connection::Kind;
    // Menu items are not windows, so their events are routed through the frame, captured as this.
    // The item is looked up by position and must exist there. Example: menu(m_menuFile, 2, ...)
    // takes the identifier of "E&xit", the third File item.
    auto menu = [this](wxMenu* m, size_t pos, const char* handler) {
        // The identifier is read from the built item, so the route carries whatever id the menu
        // was created with rather than a value fixed here.
        return Connection{this, m->FindItemByPosition(pos)->GetId(), wxEVT_MENU, K::Command, handler};
    };
    // A control's route uses the control's own identifier. The Kind the caller passes must match
    // the event type: Spin for wxEVT_SPINCTRL, Scroll for the wxEVT_SCROLL_ types, Command for the
    // rest.
    auto on = [](wxWindow* w, wxEventType type, K kind, const char* handler) {
        return Connection{w, w->GetId(), type, kind, handler};
    };
    // The BEC slider is listed once per scroll event type, nine in all, each naming onBecSlider,
    // so every way of moving the thumb has a route to the same handler.
    return {
        menu(m_menuFile, 0, "OnMenuLoadClicked"),
        menu(m_menuFile, 1, "OnMenuSaveClicked"),
        menu(m_menuFile, 2, "OnMenuExitClicked"),
        menu(m_menuConfig, 0, "OnMenuConnection"),
        menu(m_menuHelp, 0, "OnMenuAbout"),
        on(m_radioBoxModeSetting, wxEVT_RADIOBOX, K::Command, "OnRadioModeChanged"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_TOP, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_BOTTOM, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_LINEUP, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_LINEDOWN, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_PAGEUP, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_PAGEDOWN, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_THUMBTRACK, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_THUMBRELEASE, K::Scroll, "onBecSlider"),
        on(m_sliderBecVoltage, wxEVT_SCROLL_CHANGED, K::Scroll, "onBecSlider"),
        on(m_radioBoxPowerCut, wxEVT_RADIOBOX, K::Command, "OnRadioBoxPowerCutClicked"),
        on(m_checkBoxFixedVoltage, wxEVT_CHECKBOX, K::Command, "OnCheckBoxFixedVoltageClicked"),
        on(m_textCtrlFixedVoltage, wxEVT_TEXT, K::Command, "OnTextCtrlFixedVoltage"),
        on(m_radioBtnAccuNixx, wxEVT_RADIOBUTTON, K::Command, "OnRadioButtonAccuNixxClicked"),
        on(m_radioBtnLiPo, wxEVT_RADIOBUTTON, K::Command, "OnRadioButtonLiPoClicked"),
        on(m_radioBtnLiFe, wxEVT_RADIOBUTTON, K::Command, "OnRadioButtonLiFeClicked"),
        on(m_radioBtnAccuCustom, wxEVT_RADIOBUTTON, K::Command, "OnRadioButtonAccuCustomClicked"),
        on(m_choiceTiming, wxEVT_CHOICE, K::Command, "OnChoiceTimingSelected"),
        on(m_checkBoxAutotiming, wxEVT_CHECKBOX, K::Command, "OnCheckBoxAutotimingClicked"),
        on(m_spinCtrlPwmFreq, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlPwmFreqUpdated"),
        on(m_checkBoxFreewheel, wxEVT_CHECKBOX, K::Command, "OnCheckBoxFreewheelClicked"),
        on(m_checkBoxRegBraking, wxEVT_CHECKBOX, K::Command, "OnCheckBoxFreewheelClicked"),
        on(m_spinCtrlMinStartPwm, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlMinStartPwmUpdated"),
        on(m_spinCtrlMaxStartPwm, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlMaxStartPwmUpdated"),
        on(m_choiceThrResp, wxEVT_CHOICE, K::Command, "OnChoiceThrRespSelected"),
        on(m_spinCtrlThrRespStart, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlThrRespStartUpdated"),
        on(m_spinCtrlThrottleRespRun, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlThrottleRespRunUpdated"),
        on(m_spinCtrlThrottleRespExpo, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlThrottleRespExpoUpdated"),
        on(m_buttonShowSpinUp, wxEVT_BUTTON, K::Command, "OnShowSpinUpClicked"),
        on(m_radioBoxBrake, wxEVT_RADIOBOX, K::Command, "OnRadioBoxBrakeClicked"),
        on(m_radioBoxRpm, wxEVT_RADIOBOX, K::Command, "OnRadioBoxRpmClicked"),
        on(m_checkBoxGovStoreTeachedIn, wxEVT_CHECKBOX, K::Command, "onGovStoreTeachedInClicked"),
        on(m_textCtrlMotConst, wxEVT_TEXT, K::Command, "OnTextCtrlMotConstUpdated"),
        on(m_spinCtrlTpt1, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlPwmFreqUpdated"),
        on(m_buttonRpmCalc, wxEVT_BUTTON, K::Command, "OnButtonRpmCalcClicked"),
        on(m_choiceTeleType, wxEVT_CHOICE, K::Command, "onChoiceTeleType"),
        on(m_spinCtrlStZero, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlStZeroUpdated"),
        on(m_spinCtrlStRange, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlRangeUpdated"),
        on(m_spinCtrlPpmPeriod, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlRangeUpdated"),
        on(m_checkBoxReverse, wxEVT_CHECKBOX, K::Command, "OnCheckBoxRevClicked"),
        on(m_checkBoxTorqueType, wxEVT_CHECKBOX, K::Command, "OnTorqueTypeChoice"),
        on(m_spinCtrlIGain, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlIGainUpdated"),
        on(m_spinCtrlIGainFract, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlIGainFractUpdated"),
        on(m_spinCtrlIOffset, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlIOffsetUpdated"),
        on(m_spinCtrlIOffsetFract, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlIOffsetFractUpdated"),
        on(m_checkBoxLockSetup, wxEVT_CHECKBOX, K::Command, "OnCheckBoxLockSetupClicked"),
        on(m_checkBoxBeepShort, wxEVT_CHECKBOX, K::Command, "OnCheckBoxBeepShortClicked"),
        on(m_choiceSigInType, wxEVT_CHOICE, K::Command, "OnSigInTypeChoice"),
        on(m_spinCtrlStZeroId2, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlStZeroUpdated"),
        on(m_spinCtrlStRangeId2, wxEVT_SPINCTRL, K::Spin, "OnSpinCtrlRangeUpdated"),
        on(m_buttonClear, wxEVT_BUTTON, K::Command, "OnButtonClearClicked"),
        on(m_choiceRpmSi, wxEVT_CHOICE, K::Command, "onChoiceRpmSi"),
        on(m_buttonReset, wxEVT_BUTTON, K::Command, "onButtonResetClicked"),
        on(m_buttonRead, wxEVT_BUTTON, K::Command, "OnButtonReadClicked"),
        on(m_buttonConnect, wxEVT_BUTTON, K::Command, "OnButtonConnectClicked"),
        on(m_buttonWrite, wxEVT_BUTTON, K::Command, "OnButtonWriteClicked"),
        on(m_checkBoxUserView, wxEVT_CHECKBOX, K::Command, "OnCheckBoxUserViewClicked"),
    };
}

// Pairs each sizer member with a window that must sit inside it, directly or in a nested sizer;
// the name is repeated per row only for SCOPED_TRACE. One window may appear under several sizers
// to pin down nesting. m_checkBoxTorqueType is checked in both m_sizerCurrentLimits and
// m_sizerTorqueControl, and m_spinCtrlStRangeId2 in both m_sizerAdvanced and m_sizerComOptions.
std::vector<SizerHolds> FrameMembers::Sizers()
{
    // m_sizerMain appears twice, since both the notebook and the Connect button must be found in
    // it. The recursive lookup in the test lets the button sit in a nested row sizer.
    return {
        {"m_sizerMain", m_sizerMain, m_notebook},
        {"m_sizerMain", m_sizerMain, m_buttonConnect},
        {"m_sizerUserView", m_sizerUserView, m_checkBoxUserView},
        {"m_sizerProgress", m_sizerProgress, m_gaugeProgress},
        {"m_sizerPwmFreq", m_sizerPwmFreq, m_staticTextPwmFreq},
        {"m_sizerPwmFreq", m_sizerPwmFreq, m_spinCtrlPwmFreq},
        {"m_sizerPwmFreq", m_sizerPwmFreq, m_staticLinePwmFreq},
        {"m_sizerPwmFreq", m_sizerPwmFreq, m_checkBoxFreewheel},
        {"m_sizerBrakeLimit", m_sizerBrakeLimit, m_staticTextBrakeLimit},
        {"m_sizerBrakeLimit", m_sizerBrakeLimit, m_spinCtrlBrakeLimit},
        {"m_sizerGovParams", m_sizerGovParams, m_textCtrlMotConst},
        {"m_sizerGovParams", m_sizerGovParams, m_spinCtrlTpt1},
        {"m_sizerGovParams", m_sizerGovParams, m_textCtrlGovSpeed},
        {"m_sizerStickValues", m_sizerStickValues, m_spinCtrlStZero},
        {"m_sizerStickValues", m_sizerStickValues, m_spinCtrlPpmPeriod},
        {"m_sizerStickValues", m_sizerStickValues, m_checkBoxReverse},
        {"m_sizerAdvanced", m_sizerAdvanced, m_spinCtrlStRangeId2},
        {"m_sizerCurrentLimits", m_sizerCurrentLimits, m_spinCtrlMaxCurrentPeaks},
        {"m_sizerCurrentLimits", m_sizerCurrentLimits, m_checkBoxTorqueType},
        {"m_sizerCurrentLimits", m_sizerCurrentLimits, m_spinCtrlMinCurrent},
        {"m_sizerTorqueControl", m_sizerTorqueControl, m_checkBoxTorqueType},
        {"m_sizerMinCurrent", m_sizerMinCurrent, m_staticTextMinCurrent},
        {"m_sizerMinCurrent", m_sizerMinCurrent, m_staticTextMinCurrentUnit},
        {"m_sizerFineCalibration", m_sizerFineCalibration, m_staticTextFineIGain},
        {"m_sizerFineCalibration", m_sizerFineCalibration, m_spinCtrlIOffsetFract},
        {"m_sizerFineCalibration", m_sizerFineCalibration, m_textCtrlAmpCalGain},
        {"m_sizerAdvancedFeatures", m_sizerAdvancedFeatures, m_checkBoxBeepShort},
        {"m_sizerComOptions", m_sizerComOptions, m_choiceSigInType},
        {"m_sizerComOptions", m_sizerComOptions, m_spinCtrlStRangeId2},
    };
}

// Measures the size a window asks for with no max size set, then puts the old max size back.
// ExpectControl compares a fixed-width control's min width with the larger of the requested width
// and this natural width. Measuring with the real max in place could give back the fixed width
// itself instead of what the text needs.
wxSize NaturalSize(wxWindow* window)
{
    const wxSize max = window->GetMaxSize();
    // Clearing the max size keeps a max width that equals the min width from capping what
    // GetBestSize reports.
    window->SetMaxSize(wxDefaultSize);
    // The best size is cached, so the cache is dropped before the read below to make it recompute
    // with the max size cleared.
    window->InvalidateBestSize();
    const wxSize natural = window->GetBestSize();
    // Restores the max size and drops the cache again, so no size measured without the limit stays
    // cached for the layout or for later checks.
    window->SetMaxSize(max);
    window->InvalidateBestSize();
    return natural;
}

// Sends one route's event the way the toolkit would. The event is built with the route's type and
// identifier, its event object is set to the source, and the source's current event handler
// processes it, so handlers pushed onto that window see it first. Returns what ProcessEvent
// returns: true when some handler took the event and did not skip it.
bool SendConnectionEvent(const Connection& connection)
{
    // Shared by every branch so each event class gets the same event object and the same routing.
    auto send = [&](wxEvent& event) {
        event.SetEventObject(connection.source);
        return connection.source->GetEventHandler()->ProcessEvent(event);
    };
    // Spin and scroll types need their own event classes. Handlers bound for wxEVT_SPINCTRL or a
    // wxEVT_SCROLL_ type receive a wxSpinEvent or wxScrollEvent, so a plain wxCommandEvent would
    // give them the wrong class.
    switch (connection.kind) {
    case Connection::Kind::Spin: {
        wxSpinEvent event(connection.type, connection.id);
        return send(event);
    }
    case Connection::Kind::Scroll: {
        wxScrollEvent event(connection.type, connection.id);
        return send(event);
    }
    // Command leaves the switch, and the wxCommandEvent below is built. Menu, button, check box,
    // choice, radio and text routes all take this path.
    case Connection::Kind::Command:
        break;
    }
    wxCommandEvent event(connection.type, connection.id);
    return send(event);
}

namespace {

// Failure lines collected by RecordAssert. The handler is a plain function pointer with no user
// data, so the list lives at file level and is shared by the handler and every AssertRecorder.
std::vector<std::string> g_assertFailures;
// The handler that was in place before the live AssertRecorder, put back by its destructor. A
// second recorder created meanwhile would overwrite it with RecordAssert, so the original would
// never be restored.
wxAssertHandler_t g_previousAssertHandler = nullptr;

void RecordAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    g_assertFailures.push_back((file + ":" + wxString::Format("%d", line) + " " + cond + " " + msg).ToStdString());
}

}  // namespace

// Starts from an empty list, so Failures reports only what happened while this recorder was alive.
// wxSetAssertHandler returns the handler it replaces, and the destructor restores it.
AssertRecorder::AssertRecorder()
{
    g_assertFailures.clear();
    g_previousAssertHandler = wxSetAssertHandler(RecordAssert);
}

// After this, asserts go to the earlier handler again. The list is not cleared here, so lines
// recorded so far stay until the next recorder is created.
AssertRecorder::~AssertRecorder() { wxSetAssertHandler(g_previousAssertHandler); }

// Returns the shared list by reference. A caller holding on to it sees later additions and the
// clearing done by the next recorder's constructor.
const std::vector<std::string>& AssertRecorder::Failures() const { return g_assertFailures; }
