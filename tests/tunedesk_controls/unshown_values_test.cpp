// Record values that no item of their control stands for (a newer firmware's
// setting, or a value a GTK radio group cannot show): an unedited copy back
// keeps them byte for byte, a choice shows no selection meanwhile, and once
// the user picks an item, that item is stored.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "controls_window.h"
#include "modal_answers.h"
#include "sample_records.h"

namespace {

struct UnshownValue {
    const char* name;
    uint8_t EEConfig_tag::*field;
    uint8_t value;
    // The choice that cannot show the value; nullptr for a radio group.
    std::function<wxChoice*(ControlsWindow&)> choice;
    // The user picks an item of that control, which stores `picked`.
    std::function<void(ControlsWindow&)> pick;
    uint8_t picked;
};

void PrintTo(const UnshownValue& v, std::ostream* os)
{
    *os << v.name;
}

const UnshownValue kUnshownValues[] = {
    {"TimingSeven", &EEConfig_tag::Timing, 7, [](ControlsWindow& w) { return w.m_choiceTiming; },
     [](ControlsWindow& w) { Choose(w.m_choiceTiming, 0); }, 5},
    {"TimingFF", &EEConfig_tag::Timing, 0xFF, [](ControlsWindow& w) { return w.m_choiceTiming; },
     [](ControlsWindow& w) { Choose(w.m_choiceTiming, 4); }, 1},
    {"CutOffVoltageNine", &EEConfig_tag::CutOffVoltageNr, 9, [](ControlsWindow& w) { return w.m_choicePerCell; },
     [](ControlsWindow& w) { Choose(w.m_choicePerCell, 4); }, 4},
    {"InitialTorqueSix", &EEConfig_tag::InitialTorque, 6,
     [](ControlsWindow& w) { return w.m_choiceInitialTorque; },
     [](ControlsWindow& w) { Choose(w.m_choiceInitialTorque, 2); }, 2},
    {"SigInTypeEight", &EEConfig_tag::SigInType, 8, [](ControlsWindow& w) { return w.m_choiceSigInType; },
     [](ControlsWindow& w) { Choose(w.m_choiceSigInType, 2); }, 2},
    {"CellCountOne", &EEConfig_tag::LiCellCount, 1, [](ControlsWindow& w) { return w.m_choiceCellCount; },
     [](ControlsWindow& w) { Choose(w.m_choiceCellCount, 3); }, 6},
    {"CellCountTwo", &EEConfig_tag::LiCellCount, 2, [](ControlsWindow& w) { return w.m_choiceCellCount; },
     [](ControlsWindow& w) { Choose(w.m_choiceCellCount, 0); }, 0xFF},
    {"CellCountSixteen", &EEConfig_tag::LiCellCount, 16, [](ControlsWindow& w) { return w.m_choiceCellCount; },
     [](ControlsWindow& w) { Choose(w.m_choiceCellCount, 12); }, 15},
    {"CellCountFE", &EEConfig_tag::LiCellCount, 0xFE, [](ControlsWindow& w) { return w.m_choiceCellCount; },
     [](ControlsWindow& w) { Choose(w.m_choiceCellCount, 1); }, 4},
    {"FuncModeId2Three", &EEConfig_tag::FuncModeID2, 3, [](ControlsWindow& w) { return w.m_choiceFuncId2; },
     [](ControlsWindow& w) { Choose(w.m_choiceFuncId2, 1); }, 1},
    {"FuncModeId2FF", &EEConfig_tag::FuncModeID2, 0xFF, [](ControlsWindow& w) { return w.m_choiceFuncId2; },
     [](ControlsWindow& w) { Choose(w.m_choiceFuncId2, 0); }, 0},
    {"BatteryTypeFour", &EEConfig_tag::BattType, 4, nullptr,
     [](ControlsWindow& w) { Select(w.m_radioBtnLiFe); }, 3},
    {"BatteryTypeFF", &EEConfig_tag::BattType, 0xFF, nullptr,
     [](ControlsWindow& w) { Select(w.m_radioBtnAccuNixx); }, 0},
    {"GovernorModeTwo", &EEConfig_tag::DisableGovMode, 2, nullptr,
     [](ControlsWindow& w) { Choose(w.m_radioBoxRpm, 0); }, 1},
    {"GovernorModeFF", &EEConfig_tag::DisableGovMode, 0xFF, nullptr,
     [](ControlsWindow& w) { Choose(w.m_radioBoxRpm, 2); }, 0},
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
        EXPECT_EQ(k.choice(*window)->GetSelection(), wxNOT_FOUND);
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
    k.pick(*window);
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(window->m_config.*k.field, k.picked);

    // The pick holds after the record is shown again.
    window->CopyValuesToWidgets();
    window->CopyWidgetValuesToConfig();
    EXPECT_EQ(window->m_config.*k.field, k.picked);
}

INSTANTIATE_TEST_SUITE_P(Fields, UnshownValueTest, ::testing::ValuesIn(kUnshownValues),
                         [](const auto& info) { return std::string(info.param.name); });
