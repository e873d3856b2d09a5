// Which battery and cut-off controls the user can use after each choice.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "case_name.h"
#include "controls_window.h"
#include "sample_records.h"

namespace {

// A snapshot of the battery page: each control's own enabled flag, whether Fixed is ticked, and
// which battery button is selected.
struct BatteryControls {
    bool cellCount;
    bool perCell;
    bool fixedEnabled;
    bool fixedTicked;
    bool fixedText;
    bool nixxLiPoLiFe;  // the three buttons share their state
    bool custom;
    bool cellCountLabel;
    wxRadioButton* selected;

    // All nine fields must match, including the selected button compared by pointer, so a wrong
    // selection fails even when every flag agrees.
    bool operator==(const BatteryControls& o) const
    {
        return cellCount == o.cellCount && perCell == o.perCell && fixedEnabled == o.fixedEnabled &&
               fixedTicked == o.fixedTicked && fixedText == o.fixedText && nixxLiPoLiFe == o.nixxLiPoLiFe &&
               custom == o.custom && cellCountLabel == o.cellCountLabel && selected == o.selected;
    }
};

// Lets a failed comparison print readable flags, naming the selected button by its label, or
// "none" when no button is selected.
std::ostream& operator<<(std::ostream& os, const BatteryControls& b)
{
    return os << "cells " << b.cellCount << ", per cell " << b.perCell << ", Fixed: " << b.fixedEnabled
              << (b.fixedTicked ? " ticked" : " unticked") << ", fixed text " << b.fixedText << ", NiXX/LiPo/LiFe "
              << b.nixxLiPoLiFe << ", Custom " << b.custom << ", cell label " << b.cellCountLabel << ", selected "
              << (b.selected ? b.selected->GetLabel().utf8_string() : std::string("none"));
}

// IsThisEnabled reads each control's own flag, not its parents', so the result does not depend on
// page state. LiPo and LiFe are checked against NiXX, which lets one field stand for all three.
BatteryControls Observe(const TunedeskProbe& w)
{
    const bool nixx = w.m_radioBtnAccuNixx->IsThisEnabled();
    EXPECT_EQ(w.m_radioBtnLiPo->IsThisEnabled(), nixx);
    EXPECT_EQ(w.m_radioBtnLiFe->IsThisEnabled(), nixx);
    wxRadioButton* selected = nullptr;
    // If more than one button were ticked, the last in this order would be reported.
    for (wxRadioButton* b : {w.m_radioBtnAccuNixx, w.m_radioBtnLiPo, w.m_radioBtnLiFe, w.m_radioBtnAccuCustom})
        if (b->GetValue())
            selected = b;
    return {w.m_choiceCellCount->IsThisEnabled(),
            w.m_choicePerCell->IsThisEnabled(),
            w.m_checkBoxFixedVoltage->IsThisEnabled(),
            w.m_checkBoxFixedVoltage->GetValue(),
            w.m_textCtrlFixedVoltage->IsThisEnabled(),
            nixx,
            w.m_radioBtnAccuCustom->IsThisEnabled(),
            w.m_staticTextCellCount->IsThisEnabled(),
            selected};
}

// The four records the cases start from.
enum class Shown { LiPo, NiXX, Custom222, Custom45 };

// BattType 0 is taken for NiXX and 2 for custom. BattLimit is in hundredths of a volt: 222 shows
// as "22.20" and 45 as "4.50".
EEConfig_tag Record(Shown shown)
{
    EEConfig_tag r = SampleRecord();  // LiPo, cut-off "Slow down"
    switch (shown) {
    case Shown::LiPo: break;
    case Shown::NiXX: r.BattType = 0; break;
    case Shown::Custom222: r.BattType = 2; r.BattLimit = 222; break;
    case Shown::Custom45: r.BattType = 2; r.BattLimit = 45; break;
    }
    return r;
}

// One case: the record shown first, the user action that follows, and the expected controls.
struct BatteryCase {
    const char* name;
    Shown shown;
    std::function<void(TunedeskProbe&)> act;
    // The expected state; `selected` names the button by a function of the window.
    std::function<BatteryControls(const TunedeskProbe&)> expected;
};

// Prints only the name, so a failure names its case.
std::ostream& operator<<(std::ostream& os, const BatteryCase& k)
{
    return os << k.name;
}

class BatteryMatrix : public ::testing::TestWithParam<BatteryCase> {};

using W = const TunedeskProbe&;

} // namespace

// The window is new for each case, so no state carries over between cases.
TEST_P(BatteryMatrix, EnablesTheControlsThatFitTheChoice)
{
    const BatteryCase& k = GetParam();
    WindowPtr w = MakeWindow();
    w->ShowRecord(Record(k.shown));
    k.act(*w);
    EXPECT_EQ(Observe(*w), k.expected(*w));
}

// The expected fields follow BatteryControls' order: cells, per cell, Fixed enabled, Fixed ticked,
// fixed text, NiXX/LiPo/LiFe, Custom, cell label, selected. A custom record disables the cell
// choices and the NiXX group, while choosing Custom by hand leaves the group enabled.
INSTANTIATE_TEST_SUITE_P(
    Actions, BatteryMatrix,
    ::testing::Values(
        BatteryCase{"LiPoRecordShown", Shown::LiPo, [](TunedeskProbe&) {},
                    [](W w) { return BatteryControls{true, true, false, false, false, true, true, true, w.m_radioBtnLiPo}; }},
        BatteryCase{"CustomRecordShown", Shown::Custom222, [](TunedeskProbe&) {},
                    [](W w) { return BatteryControls{false, false, true, true, true, false, true, true, w.m_radioBtnAccuCustom}; }},
        BatteryCase{"LiPoRecordAfterCustomRecord", Shown::Custom222,
                    [](TunedeskProbe& w) { w.ShowRecord(Record(Shown::LiPo)); },
                    [](W w) { return BatteryControls{true, true, false, false, false, true, true, true, w.m_radioBtnLiPo}; }},
        BatteryCase{"NiXXSelected", Shown::LiPo, [](TunedeskProbe& w) { Select(w.m_radioBtnAccuNixx); },
                    [](W w) { return BatteryControls{false, false, false, false, false, true, true, true, w.m_radioBtnAccuNixx}; }},
        BatteryCase{"LiFeSelectedAfterNiXX", Shown::NiXX, [](TunedeskProbe& w) { Select(w.m_radioBtnLiFe); },
                    [](W w) { return BatteryControls{true, true, false, false, false, true, true, true, w.m_radioBtnLiFe}; }},
        BatteryCase{"CustomSelected", Shown::LiPo, [](TunedeskProbe& w) { Select(w.m_radioBtnAccuCustom); },
                    [](W w) { return BatteryControls{false, false, true, true, true, true, true, true, w.m_radioBtnAccuCustom}; }},
        BatteryCase{"FixedUnticked", Shown::Custom222, [](TunedeskProbe& w) { Tick(w.m_checkBoxFixedVoltage, false); },
                    [](W w) { return BatteryControls{true, true, true, false, false, true, true, true, w.m_radioBtnLiPo}; }},
        BatteryCase{"FixedUntickedAfterCustomSelected", Shown::LiPo,
                    [](TunedeskProbe& w) {
                        // Unticking Fixed after choosing Custom falls back to LiPo, the same as
                        // unticking it on a custom record.
                        Select(w.m_radioBtnAccuCustom);
                        Tick(w.m_checkBoxFixedVoltage, false);
                    },
                    [](W w) { return BatteryControls{true, true, true, false, false, true, true, true, w.m_radioBtnLiPo}; }},
        BatteryCase{"FixedTickedAgain", Shown::Custom222,
                    [](TunedeskProbe& w) {
                        // Ticking Fixed again returns to the custom record's state, with the NiXX
                        // group disabled once more.
                        Tick(w.m_checkBoxFixedVoltage, false);
                        Tick(w.m_checkBoxFixedVoltage, true);
                    },
                    [](W w) { return BatteryControls{false, false, true, true, true, false, true, true, w.m_radioBtnAccuCustom}; }},
        BatteryCase{"CutOffOffWithCustomRecord", Shown::Custom222,
                    [](TunedeskProbe& w) { Choose(w.m_radioBoxPowerCut, 0); },
                    [](W w) { return BatteryControls{false, false, false, true, false, false, true, false, w.m_radioBtnAccuCustom}; }},
        // The record decides, not the button the user selected.
        BatteryCase{"CutOffOffWithLiPoRecordAndCustomSelected", Shown::LiPo,
                    [](TunedeskProbe& w) {
                        // Here cut-off "Off" leaves the cell count enabled and disables only the
                        // per-cell choice.
                        Select(w.m_radioBtnAccuCustom);
                        Choose(w.m_radioBoxPowerCut, 0);
                    },
                    [](W w) { return BatteryControls{true, false, true, true, true, true, true, true, w.m_radioBtnAccuCustom}; }},
        BatteryCase{"CutOffSlowDownWithCustomRecord", Shown::Custom45,
                    [](TunedeskProbe& w) { Choose(w.m_radioBoxPowerCut, 1); },
                    [](W w) { return BatteryControls{true, false, true, true, true, true, true, true, w.m_radioBtnAccuCustom}; }},
        BatteryCase{"CutOffOffAfterCustomRecordWasDisabled", Shown::Custom222,
                    [](TunedeskProbe& w) {
                        // Choosing cut-off 2 after "Off" enables the NiXX group and the cell count
                        // again, with Custom still selected.
                        Choose(w.m_radioBoxPowerCut, 0);
                        Choose(w.m_radioBoxPowerCut, 2);
                    },
                    [](W w) { return BatteryControls{true, false, true, true, true, true, true, true, w.m_radioBtnAccuCustom}; }}),
    CaseName());

// A custom battery's limit of 6 V or less is shown as cut-off "Off"; above,
// the record's cut-off type is kept.
TEST(BatteryRecord, CustomLimitDecidesTheCutOffChoice)
{
    // A limit of 45 (4.50 V) is at most 6 V, so cut-off shows "Off" (selection 0). A limit of 222
    // with PowerCutOffType 1 shows selection 2, and m_customBattery is 1 until a LiPo record sets
    // it back to 0.
    WindowPtr w = MakeWindow();
    w->ShowRecord(Record(Shown::Custom45));
    EXPECT_EQ(w->m_radioBoxPowerCut->GetSelection(), 0);
    EXPECT_EQ(Text(w->m_textCtrlFixedVoltage), "4.50");

    EEConfig_tag r = Record(Shown::Custom222);
    r.PowerCutOffType = 1;
    w->ShowRecord(r);
    EXPECT_EQ(w->m_radioBoxPowerCut->GetSelection(), 2);
    EXPECT_EQ(Text(w->m_textCtrlFixedVoltage), "22.20");
    EXPECT_EQ(w->m_customBattery, 1);

    w->ShowRecord(Record(Shown::LiPo));
    EXPECT_EQ(w->m_customBattery, 0);
}
