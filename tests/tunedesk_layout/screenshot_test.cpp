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
