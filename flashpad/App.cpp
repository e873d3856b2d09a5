// The updater's application: answers --help, --version and a refused command
// line before the toolkit starts (no display needed), then shows the main
// window and, when started with an update file, takes that file and starts
// connecting at once.
#include "MainFrame.h"
#include "ProgramStart.h"
#include "resources.h"

#include <wx/app.h>
#include <wx/image.h>

namespace {

const ProgramUsage kUsage = {
    "flashpad",
    "Usage: flashpad [OPTION]... [[--] UPDATE_FILE]\n"
    "The firmware updater for brushless motor speed controllers (ESCs): it\n"
    "connects to a controller through the serial port that comm.cfg in the\n"
    "current directory names, backs up the controller's parameters, writes the\n"
    "firmware of an update file (.vkf) and writes the parameters back. Start it\n"
    "in the directory where it should keep comm.cfg and the backups.\n"
    "\n"
    "Given UPDATE_FILE, it takes that file and starts connecting at once. Put --\n"
    "before a file name that begins with '-'.\n",
    1,
};

}  // namespace

class MyApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

bool MyApp::OnInit()
{
    CommandLine line;
    if (!TakeCommandLine(*this, kUsage, line))
        return false;

    wxInitAllImageHandlers();

    FW_MainFrame* frame = new FW_MainFrame(nullptr);
    frame->SetIcons(LoadFrameIcon());
    SetTopWindow(frame);
    frame->Show(true);

    if (!line.operands.empty())
        frame->SetFilePath(argv[line.operands.front() + 1], true);
    return true;
}

int MyApp::OnExit()
{
    return 0;
}

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, kUsage);
}
