// The test harness itself: message boxes are answered and recorded, posted
// events arrive through the pump.
#include "event_pump.h"
#include "modal_answers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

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
    frame->CallAfter([&] { called = true; });
    EXPECT_TRUE(PumpUntil([&] { return called; }));
    frame->Destroy();
    PumpEvents();
}
