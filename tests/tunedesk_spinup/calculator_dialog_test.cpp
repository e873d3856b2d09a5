#include "case_name.h"
#include "DialogSpinUpCalculator.h"
#include "SpinUpWidget.h"
#include "dialog_probe.h"
#include "event_pump.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>

namespace {

class CalculatorDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        dialog = new DialogSpinUpCalculator(nullptr);
        c = FindCalculatorControls(dialog);
        ASSERT_TRUE(c.start && c.run && c.fade && c.governor && c.range && c.period && c.ok && c.cancel && c.graph);
    }
    void TearDown() override
    {
        dialog->Destroy();
        PumpEvents();
    }

    AssertsFailTest asserts;
    DialogSpinUpCalculator* dialog = nullptr;
    CalculatorControls c;
};

TEST_F(CalculatorDialogTest, ControlsAsBuilt)
{
    EXPECT_EQ(dialog->GetTitle(), wxT("Velkor ESC Spin-Up calculator"));
    struct { wxSlider* slider; int value, min, max; } sliders[] = {
        {c.start, 1, 0, 100}, {c.run, 15, 1, 200}, {c.fade, 210, 0, 250}};
    for (const auto& s : sliders) {
        EXPECT_EQ(s.slider->GetId(), 1000);
        EXPECT_EQ(s.slider->GetValue(), s.value);
        EXPECT_EQ(s.slider->GetMin(), s.min);
        EXPECT_EQ(s.slider->GetMax(), s.max);
        EXPECT_TRUE(s.slider->IsEnabled());
    }
    // Only the sliders are the user's; the rest shows what the main window passed in.
    EXPECT_TRUE(c.governor->GetValue());
    EXPECT_FALSE(c.governor->IsEnabled());
    EXPECT_FALSE(c.range->IsEnabled());
    EXPECT_FALSE(c.period->IsEnabled());
    EXPECT_EQ(c.range->GetMax(), 1600);
    EXPECT_EQ(c.period->GetMax(), 65535);

    SpinUpWidget* graph = c.graph;
    EXPECT_EQ(graph->GetSize().GetHeight(), 405);
}

TEST_F(CalculatorDialogTest, SettersAndGettersCarryTheValues)
{
    dialog->SetStartValue(35);
    dialog->SetRunValue(70);
    dialog->SetFadeValue(120);
    dialog->SetRange(1500);
    dialog->SetPpmPeriod(20000);
    dialog->SetGovMode(false);
    EXPECT_EQ(dialog->GetStartValue(), 35);
    EXPECT_EQ(dialog->GetRunValue(), 70);
    EXPECT_EQ(dialog->GetFadeValue(), 120);
    EXPECT_EQ(dialog->GetRange(), 1500);
    EXPECT_EQ(dialog->GetPpmPeriod(), 20000);
    EXPECT_FALSE(dialog->GetGovMode());

    // A main-window period beyond the spin's range arrives as its maximum.
    dialog->SetPpmPeriod(100000);
    EXPECT_EQ(dialog->GetPpmPeriod(), 65535);
}

// The run slider never stays below the start slider, whichever one moves and
// however the slider reports it; the fade slider is independent.
struct SliderMove {
    const char* name;
    int start, run, fade;   // before the move
    int which;              // 0 start, 1 run, 2 fade
    int to;
    wxEventType how;        // 0: the slider's command event; else a scroll event of the run slider
    int startAfter, runAfter, fadeAfter;
};

class SliderCoupling : public CalculatorDialogTest, public testing::WithParamInterface<SliderMove> {};

TEST_P(SliderCoupling, RunFollowsStart)
{
    const SliderMove& m = GetParam();
    dialog->SetStartValue(m.start);
    dialog->SetRunValue(m.run);
    dialog->SetFadeValue(m.fade);
    wxSlider* moved[] = {c.start, c.run, c.fade};
    if (m.how == 0)
        MoveSlider(moved[m.which], m.to);
    else
        ScrollSlider(moved[m.which], m.to, m.how);
    EXPECT_EQ(c.start->GetValue(), m.startAfter);
    EXPECT_EQ(c.run->GetValue(), m.runAfter);
    EXPECT_EQ(c.fade->GetValue(), m.fadeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SliderCoupling,
    testing::Values(
        SliderMove{"StartAboveRunPushesRun", 10, 20, 100, 0, 60, 0, 60, 60, 100},
        SliderMove{"StartBelowRunLeavesRun", 10, 20, 100, 0, 5, 0, 5, 20, 100},
        SliderMove{"RunBelowStartSpringsBack", 20, 40, 100, 1, 5, 0, 20, 20, 100},
        SliderMove{"RunThumbBelowStartSpringsBack", 20, 40, 100, 1, 5, wxEVT_SCROLL_THUMBTRACK, 20, 20, 100},
        SliderMove{"RunLineDownToStartStays", 20, 40, 100, 1, 20, wxEVT_SCROLL_LINEDOWN, 20, 20, 100},
        SliderMove{"RunAboveStartStays", 20, 40, 100, 1, 150, 0, 20, 150, 100},
        SliderMove{"FadeIsIndependent", 50, 50, 100, 2, 0, 0, 50, 50, 0}),
    CaseName());

// The real modal loop: OK and cancel end it with the toolkit's codes, and so
// does closing the window (as cancel).
TEST_F(CalculatorDialogTest, ButtonsEndTheModalLoop)
{
    struct { const char* name; std::function<void()> act; int code; } cases[] = {
        {"OK", [this] { Press(c.ok); }, 5100},
        {"cancel", [this] { Press(c.cancel); }, 5101},
        {"close", [this] { dialog->Close(); }, 5101},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        wxTheApp->CallAfter(k.act);
        EXPECT_EQ(dialog->ShowModal(), k.code);
        EXPECT_FALSE(dialog->IsModal());
    }
}

// Pixels of the drawn graph for start 4, run 45, FadeSpeed 248, range 1000 in
// a governor mode: the red ramp reaches 100 % at x 112, the blue bail-out at 44.
TEST_F(CalculatorDialogTest, GraphPixels)
{
    dialog->SetStartValue(4);
    dialog->SetRunValue(45);
    dialog->SetFadeValue(248);
    dialog->SetRange(1000);
    dialog->SetGovMode(true);
    SpinUpWidget* graph = c.graph;

    wxBitmap bitmap(300, 405, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        graph->DrawGraph(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    auto isWhite = [&](int x, int y) {
        return image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 200 && image.GetBlue(x, y) > 200;
    };
    auto isRed = [&](int x, int y) {
        return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
    };
    auto isBlue = [&](int x, int y) {
        return image.GetBlue(x, y) > 150 && image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80;
    };
    auto rightmost = [&](auto test) {
        int last = -1;
        for (int x = 0; x < image.GetWidth(); ++x)
            for (int y = 0; y < image.GetHeight(); ++y)
                if (test(x, y))
                    last = x;
        return last;
    };

    // Marker lines from the top down to y 308, and nothing white beneath them
    // in the marker columns except text.
    for (int y : {0, 150, 300}) {
        EXPECT_TRUE(isWhite(112, y)) << "spin-up marker at y " << y;
        EXPECT_TRUE(isWhite(44, y)) << "bail-out marker at y " << y;
    }
    EXPECT_FALSE(isWhite(112, 315));
    EXPECT_FALSE(isWhite(60, 150));

    // The red curve starts at the bottom left and ends one column right of its
    // marker; the blue one likewise.
    EXPECT_TRUE(isRed(2, 398) || isRed(3, 398));
    const int redEnd = rightmost(isRed);
    EXPECT_GE(redEnd, 112);
    EXPECT_LE(redEnd, 114);
    const int blueEnd = rightmost(isBlue);
    EXPECT_GE(blueEnd, 44);
    EXPECT_LE(blueEnd, 46);
}

// The widget's own step model: a start of 0 counts as 1 with the tick time doubled.
TEST_F(CalculatorDialogTest, WidgetModelDoublesTheTickForStartZero)
{
    SpinUpWidget* graph = c.graph;
    double time = 0;
    EXPECT_EQ(graph->EvaluateSpinUp(0, 8, 200, 1000, 0.05f, time), 431);
    EXPECT_NEAR(time, 43.1, 1e-4);
}

}  // namespace
