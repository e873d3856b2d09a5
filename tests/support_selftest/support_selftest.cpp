// The test harness itself: message boxes are answered and recorded, posted
// events arrive through the pump, drawn text is measured.
#include "case_name.h"
#include "event_pump.h"
#include "modal_answers.h"
#include "rendered_contrast.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

// wxID_NO is scripted for the first box and the second, an OK box, comes back as wxOK; both are
// recorded in order with message, caption and style.
TEST(TestHarness, AnswersMessageBoxesAndRecordsThem)
{
    ModalAnswers answers;
    answers.Answer(wxID_NO);
    int first = wxMessageBox("Do you really want to Exit?", "Exit", wxYES_NO | wxICON_QUESTION);
    int second = wxMessageBox("Done", "Info", wxOK | wxICON_INFORMATION);
    EXPECT_EQ(first, wxNO);
    EXPECT_EQ(second, wxOK);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].message, "Do you really want to Exit?");
    EXPECT_EQ(answers.Shown()[0].caption, "Exit");
    EXPECT_TRUE(answers.Shown()[0].style & wxICON_QUESTION);
}

TEST(TestHarness, PumpDeliversQueuedEvents)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    bool called = false;
    // CallAfter queues the lambda on the event loop, so it runs only once PumpUntil drains events.
    frame->CallAfter([&] { called = true; });
    EXPECT_TRUE(PumpUntil([&] { return called; }));
    frame->Destroy();
    // Pumping after Destroy lets the frame's deferred deletion finish before the next test.
    PumpEvents();
}

namespace {

struct ContrastCase {
    const char* name;
    wxColour text;  // invalid: the theme's
    wxColour background;
    bool disabled;
    bool readable;
};

class DrawnContrast : public testing::TestWithParam<ContrastCase> {};

}  // namespace

// The measure finds text and background in what the toolkit draws, and tells
// grey text on a saturated colour from dark text on it.
TEST_P(DrawnContrast, TellsReadableText)
{
    const ContrastCase& c = GetParam();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    auto* text = new wxTextCtrl(frame, wxID_ANY, "Connection Failed!!!!\nPlease check connections", wxDefaultPosition,
                                wxSize(240, 80), wxTE_MULTILINE);
    text->SetBackgroundColour(c.background);
    if (c.text.IsOk())
        text->SetForegroundColour(c.text);
    text->Enable(!c.disabled);
    frame->Show();
    // Showing and pumping lets the control paint before its pixels are read.
    PumpEvents();

    const TextContrast drawn = MeasureTextContrast(RenderedImage(text));
    EXPECT_EQ(drawn.background, c.background) << drawn.background.GetAsString(wxC2S_HTML_SYNTAX);
    // A case passes when the measured ratio falls on the same side of kReadableContrast as its
    // readable flag.
    EXPECT_EQ(drawn.ratio >= kReadableContrast, c.readable) << drawn.ratio;
    frame->Destroy();
    PumpEvents();
}

// The two disabled cases on the same background differ only in whether black text colour is set,
// so together they check that the measure tells the theme's grey disabled text from black text.
INSTANTIATE_TEST_SUITE_P(
    Colours, DrawnContrast,
    testing::Values(ContrastCase{"ThemeTextOnWhite", wxColour(), wxColour(255, 255, 255), false, true},
                    ContrastCase{"DisabledOnFailureColour", wxColour(), wxColour(255, 63, 0), true, false},
                    ContrastCase{"BlackDisabledOnFailureColour", wxColour(0, 0, 0), wxColour(255, 63, 0), true, true},
                    ContrastCase{"YellowOnWhite", wxColour(255, 255, 0), wxColour(255, 255, 255), false, false}),
    CaseName());
