// The main window on screen: each page gets the room its layout asks for, and
// a picture of each page is saved next to the test program to be looked at.
#include "event_pump.h"
#include "frame_probe.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace {

// The frame's client area as drawn (the menu bar is not part of it).
wxBitmap GrabClientArea(wxWindow* window)
{
    wxSize size = window->GetClientSize();
    wxBitmap picture(size.x, size.y);
    wxMemoryDC memory(picture);
    wxClientDC client(window);
    memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
    memory.SelectObject(wxNullBitmap);
    return picture;
}

}  // namespace

TEST(MainWindowScreenshots, EveryPageFitsTheWindowAndIsSaved)
{
    auto* frame = new FrameMembers;
    frame->Show();
    const char* names[] = {"general", "special", "advanced", "log"};
    for (size_t page = 0; page < 4; ++page) {
        SCOPED_TRACE(names[page]);
        frame->m_notebook->SetSelection(page);
        PumpFor(std::chrono::milliseconds(300));
        wxWindow* panel = frame->m_notebook->GetPage(page);
        wxSize needed = panel->GetSizer()->GetMinSize();
        wxSize given = panel->GetClientSize();
        EXPECT_GE(given.x, needed.x);
        EXPECT_GE(given.y, needed.y);

        wxBitmap picture = GrabClientArea(frame);
        ASSERT_TRUE(picture.IsOk());
        std::string path = std::string(SCREENSHOT_DIR) + "/tunedesk_page_" + names[page] + ".png";
        EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
    }
    frame->Destroy();
    PumpEvents();
}

// Texts are not cut off: every label, check box, button and choice on a page
// gets at least the size its text asks for.
TEST(MainWindowScreenshots, NoTextIsCutOff)
{
    auto* frame = new FrameMembers;
    frame->Show();
    const auto controls = frame->Controls();
    for (size_t page = 0; page < 4; ++page) {
        frame->m_notebook->SetSelection(page);
        PumpFor(std::chrono::milliseconds(100));
        for (const ControlExpectation& c : controls) {
            wxWindow* w = c.window;
            const bool hasText = dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxCheckBox*>(w) ||
                                 dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxButton*>(w) ||
                                 dynamic_cast<wxChoice*>(w) || dynamic_cast<wxRadioBox*>(w);
            if (!hasText || !w->IsShownOnScreen())
                continue;
            SCOPED_TRACE(c.name);
            const wxSize natural = NaturalSize(w);
            EXPECT_GE(w->GetSize().x, natural.x);
            EXPECT_GE(w->GetSize().y, natural.y);
        }
    }
    frame->Destroy();
    PumpEvents();
}
