// Record values that no item of their control stands for (a newer firmware's
// setting, or a value a GTK radio group or a check box cannot show): an
// unedited copy back keeps them byte for byte, a choice shows no selection
// meanwhile, and once the user picks an item or toggles the box, that choice is
// stored.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "case_name.h"
#include "controls_window.h"
#include "modal_answers.h"
#include "sample_records.h"

namespace {

struct UnshownValue {
    const char* name;
    uint8_t EEConfig_tag::*field;
    uint8_t value;
    // The choice that cannot show the value, and the item the user then picks;
    // a radio group or a check box has no such choice and a pick of its own.
    wxChoice* MainFrame::*choice;
    int item;
    std::function<void(TunedeskProbe&)> pick;
    // What the field holds after the pick.
    uint8_t picked;
};

void PrintTo(const UnshownValue& v, std::ostream* os)
{
    *os << v.name;
}

using W = TunedeskProbe;

const UnshownValue kUnshownValues[] = {
    {"TimingSeven", &EEConfig_tag::Timing, 7, &W::m_choiceTiming, 0, nullptr, 5},
    {"TimingFF", &EEConfig_tag::Timing, 0xFF, &W::m_choiceTiming, 4, nullptr, 1},
    {"CutOffVoltageNine", &EEConfig_tag::CutOffVoltageNr, 9, &W::m_choicePerCell, 4, nullptr, 4},
    {"InitialTorqueSix", &EEConfig_tag::InitialTorque, 6, &W::m_choiceInitialTorque, 2, nullptr, 2},
    {"SigInTypeEight", &EEConfig_tag::SigInType, 8, &W::m_choiceSigInType, 2, nullptr, 2},
    {"CellCountOne", &EEConfig_tag::LiCellCount, 1, &W::m_choiceCellCount, 3, nullptr, 6},
    {"CellCountTwo", &EEConfig_tag::LiCellCount, 2, &W::m_choiceCellCount, 0, nullptr, 0xFF},
    {"CellCountSixteen", &EEConfig_tag::LiCellCount, 16, &W::m_choiceCellCount, 12, nullptr, 15},
    {"CellCountFE", &EEConfig_tag::LiCellCount, 0xFE, &W::m_choiceCellCount, 1, nullptr, 4},
    {"FuncModeId2Three", &EEConfig_tag::FuncModeID2, 3, &W::m_choiceFuncId2, 1, nullptr, 1},
    {"FuncModeId2FF", &EEConfig_tag::FuncModeID2, 0xFF, &W::m_choiceFuncId2, 0, nullptr, 0},
    {"BatteryTypeFour", &EEConfig_tag::BattType, 4, nullptr, 0, [](W& w) { Select(w.m_radioBtnLiFe); }, 3},
    {"BatteryTypeFF", &EEConfig_tag::BattType, 0xFF, nullptr, 0, [](W& w) { Select(w.m_radioBtnAccuNixx); }, 0},
    {"GovernorModeTwo", &EEConfig_tag::DisableGovMode, 2, nullptr, 0, [](W& w) { Choose(w.m_radioBoxRpm, 0); }, 1},
    {"GovernorModeFF", &EEConfig_tag::DisableGovMode, 0xFF, nullptr, 0, [](W& w) { Choose(w.m_radioBoxRpm, 2); },
     0},
    {"AutotimingTwo", &EEConfig_tag::Autotiming, 2, nullptr, 0, [](W& w) { Tick(w.m_checkBoxAutotiming, true); },
     1},
    // Ticked and unticked again: the box shows what it showed, but now as the
    // user's choice.
    {"AutotimingFF", &EEConfig_tag::Autotiming, 0xFF, nullptr, 0,
     [](W& w) {
         Tick(w.m_checkBoxAutotiming, true);
         Tick(w.m_checkBoxAutotiming, false);
     },
     0},
};

class UnshownValueTest : public ::testing::TestWithParam<UnshownValue> {
protected:
    UnshownValueTest()
    {
        // The controls first show the sample, so each holds one of its items.
        window->ShowRecord(SampleRecord());
        record = SampleRecord();
        record.*GetParam().field = GetParam().value;
        window->ShowRecord(record);
    }

    ModalAnswers answers;
    WindowPtr window = MakeWindow();
    EEConfig_tag record;
};

} // namespace

TEST_P(UnshownValueTest, SurvivesAnUneditedCopyBack)
{
    const UnshownValue& k = GetParam();
    if (k.choice) {
        EXPECT_EQ(((*window).*k.choice)->GetSelection(), wxNOT_FOUND);
    }

    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(DifferingOffsets(record, window->m_config), std::vector<size_t>{});

    // Shown again (a load of the saved file, a read after the write) and
    // copied back once more.
    window->CopyValuesToWidgets();
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(DifferingOffsets(record, window->m_config), std::vector<size_t>{});
}

TEST_P(UnshownValueTest, TheUsersPickIsStored)
{
    const UnshownValue& k = GetParam();
    if (k.choice)
        Choose((*window).*k.choice, k.item);
    else
        k.pick(*window);
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(window->m_config.*k.field, k.picked);

    // The pick holds after the record is shown again.
    window->CopyValuesToWidgets();
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(window->m_config.*k.field, k.picked);
}

INSTANTIATE_TEST_SUITE_P(Fields, UnshownValueTest, ::testing::ValuesIn(kUnshownValues),
                         CaseName());

// A mode switch replaces the kept value with its preset, which the box shows;
// a declined one leaves the value kept.
TEST(KeptAutotiming, AModeSwitchStoresItsPresetAndThenTheUsersToggle)
{
    ModalAnswers answers;
    WindowPtr window = MakeWindow();
    EEConfig_tag record = SampleRecord();
    record.Autotiming = 1;
    window->ShowRecord(record);
    record.Autotiming = 2;
    window->ShowRecord(record);
    ASSERT_TRUE(window->m_checkBoxAutotiming->GetValue());

    answers.Answer(wxID_NO);
    Choose(window->m_radioBoxModeSetting, 4);
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(window->m_config.Autotiming, 2);

    Choose(window->m_radioBoxModeSetting, 4);
    ASSERT_EQ(window->m_config.ProgrammedMode, 0x75);
    EXPECT_FALSE(window->m_checkBoxAutotiming->GetValue());
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(window->m_config.Autotiming, 0);

    Tick(window->m_checkBoxAutotiming, true);
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(window->m_config.Autotiming, 1);
}
