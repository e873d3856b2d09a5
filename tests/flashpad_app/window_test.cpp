// The window as it opens, and the menu and Quit handlers.
#include "app_fixture.h"

#include "ComThread.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

int OpenDialogs()
{
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        count += dynamic_cast<wxDialog*>(window) != nullptr && !window->IsBeingDeleted();
    return count;
}

}  // namespace

TEST_F(FlashpadAppTest, OpensIdleAndUnconnected)
{
    OpenWindow();
    EXPECT_EQ(frame->GetTitle(), "FW-Updater");
    EXPECT_EQ(frame->m_bootHeader.SN, 0xFFFFFFF1u);
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
    EXPECT_FALSE(frame->m_checkBoxSaveConfig->GetValue());
    EXPECT_FALSE(frame->m_menuItemLoad->IsEnabled());
    for (wxTextCtrl* text : {frame->m_textCtrlProgress, frame->m_textCtrlActualVersion, frame->m_textCtrlUpdateVersion,
                             frame->m_textCtrlSerialNumber, frame->m_textCtrlType})
        EXPECT_FALSE(text->IsEditable());
    EXPECT_EQ(frame->m_panelLogo->GetChildren().size(), 1u);  // the logo
    EXPECT_TRUE(frame->Idle());
}

// The log is a few lines high at the start; a user who enlarges the window
// to read a long text gets the room for the log, in both directions, and
// gives it back when making the window small again.
TEST_F(FlashpadAppTest, TheLogTakesTheRoomTheWindowIsGiven)
{
    OpenWindow();
    const wxSize windowAtStart = frame->GetSize();
    const wxSize logAtStart = frame->m_textCtrlProgress->GetSize();
    EXPECT_EQ(logAtStart, wxSize(180, 115));
    const wxSize type = frame->m_textCtrlType->GetSize();

    frame->SetSize(windowAtStart + wxSize(300, 200));
    ASSERT_TRUE(PumpUntil([&] { return frame->m_textCtrlProgress->GetSize() != logAtStart; }));
    const wxSize enlarged = frame->m_textCtrlProgress->GetSize();
    EXPECT_GE(enlarged.x, logAtStart.x + 250) << enlarged.x;
    EXPECT_GE(enlarged.y, logAtStart.y + 150) << enlarged.y;
    EXPECT_EQ(frame->m_textCtrlType->GetSize(), type);
    EXPECT_LT(frame->m_textCtrlProgress->GetRect().GetRight(), frame->m_textCtrlType->GetRect().GetLeft());
    EXPECT_LT(frame->m_textCtrlProgress->GetScreenRect().GetBottom(), frame->m_textCtrlFileName->GetScreenRect().GetTop());

    frame->SetSize(windowAtStart);
    ASSERT_TRUE(PumpUntil([&] { return frame->m_textCtrlProgress->GetSize() == logAtStart; }))
        << frame->m_textCtrlProgress->GetSize().x << "x" << frame->m_textCtrlProgress->GetSize().y;
}

TEST_F(FlashpadAppTest, ExitAndQuitAskFirst)
{
    OpenWindow();
    boxes->Answer(wxID_NO);
    ChooseMenu(frame, "File", "Exit");
    boxes->Answer(wxID_NO);
    Press(frame->m_buttonQuit);
    PumpEvents();

    ASSERT_EQ(boxes->Shown().size(), 2u);
    for (const ShownDialog& shown : boxes->Shown()) {
        EXPECT_EQ(shown.message, "Do you really want to Exit?");
        EXPECT_EQ(shown.caption, "Exit");
        EXPECT_TRUE(shown.style & wxICON_QUESTION);
        EXPECT_FALSE(shown.hasParent);
    }
    PumpEvents();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(gAbortWorkerThread.load(), 0);  // no job ran: nothing left to stop

    boxes->Answer(wxID_YES);
    ChooseMenu(frame, "File", "Exit");
    EXPECT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(10)));
    frame = nullptr;
}

TEST_F(FlashpadAppTest, QuitWhileWaitingForTheControllerEndsTheWait)
{
    ConnectToAControllerStillOff();
    Press(frame->m_buttonQuit);  // Yes: closes; the window waits for the job
    PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(10));
    EXPECT_TRUE(wxTopLevelWindows.empty());
    frame = nullptr;
}

// As File > Exit answered No: the connect goes on waiting and connects once
// the controller answers.
TEST_F(FlashpadAppTest, QuitAnsweredNoLeavesTheWaitForTheController)
{
    ConnectToAControllerStillOff();
    boxes->Answer(wxID_NO);
    Press(frame->m_buttonQuit);
    PumpFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(frame->IsWorkerRunning());
    EXPECT_EQ(gAbortWorkerThread.load(), 0);
    sim->PowerOn();
    ASSERT_TRUE(Settle(300, 30000));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->m_connected) << Log();
}

TEST_F(FlashpadAppTest, HelpAndConnectionMenus)
{
    OpenWindow();
    ChooseMenu(frame, "Help", "SpecialInfo");
    EXPECT_TRUE(boxes->Shown().empty());

    ChooseMenu(frame, "Help", "About");
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message, "flashpad");

    const int before = OpenDialogs();
    ChooseMenu(frame, "Config", "Connection");
    ChooseMenu(frame, "Config", "Connection");
    EXPECT_EQ(OpenDialogs(), before + 2);
    for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<wxDialog*>(window))
            window->Destroy();
    }
}
