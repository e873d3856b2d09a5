// Takes a picture of the updater's window for a look by eye; not part of the
// test run:
//   xvfb-run -a flashpad_window_picture
// writes flashpad_window.png, or the file that FLASHPAD_WINDOW_PICTURE names.
#include "code.h"
#include "event_pump.h"
#include "resources.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/statbmp.h>

#include <cstdlib>

namespace {

class PictureFrame : public MainFrame {
public:
    PictureFrame()
        : MainFrame(nullptr, wxID_ANY, "FW-Updater", wxDefaultPosition, wxSize(-1, -1), wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
    {
        // The window logic puts the logo here.
        new wxStaticBitmap(m_panelLogo, wxID_ANY, LoadLogoBitmap());
    }
};

TEST(WindowPicture, Take)
{
    auto* frame = new PictureFrame;
    frame->Move(0, 0);
    frame->Show();
    PumpFor(std::chrono::milliseconds(500));

    const wxRect rect = frame->GetScreenRect();
    wxBitmap shot(rect.width, rect.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    const char* path = std::getenv("FLASHPAD_WINDOW_PICTURE");
    EXPECT_TRUE(shot.SaveFile(path ? path : "flashpad_window.png", wxBITMAP_TYPE_PNG));
    frame->Destroy();
    PumpEvents();
}

}  // namespace
