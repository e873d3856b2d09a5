// Program start of tunedesk: --help, --version and a refused command line are
// answered before the toolkit starts (no display needed); then image
// handlers, the main window with its icon, shown as the top window; the
// toolkit's event loop runs until it is closed.
#include "App.h"

#include "ProgramStart.h"
#include "Velkor_ConfigMainFrame.h"
#include "resources.h"

#include <wx/image.h>

namespace {

const ProgramUsage kUsage = {
    "tunedesk",
    "Usage: tunedesk [OPTION]...\n"
    "The configuration program for brushless motor speed controllers (ESCs): it\n"
    "connects to a controller through the serial port that comm.cfg in the\n"
    "current directory names, shows the controller's parameters for editing,\n"
    "saves and loads them as files and writes them back. Start it in the\n"
    "directory where it should keep comm.cfg.\n",
    0,
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(MyApp);

bool MyApp::OnInit()
{
    CommandLine line;
    if (!TakeCommandLine(*this, kUsage, line))
        return false;

    wxInitAllImageHandlers();
    auto* frame = new Velkor_ConfigMainFrame(nullptr);
    frame->SetIcons(LoadFrameIcon());
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, kUsage);
}
