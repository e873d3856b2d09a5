// The updater's application: shows the main window and, when started with an
// update file, takes that file and starts connecting at once.
#include "MainFrame.h"
#include "resources.h"

#include <wx/app.h>
#include <wx/image.h>

class MyApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

bool MyApp::OnInit()
{
    wxInitAllImageHandlers();

    FW_MainFrame* frame = new FW_MainFrame(nullptr);
    frame->SetIcon(LoadFrameIcon());
    SetTopWindow(frame);
    frame->Show(true);

    if (argc > 1)
        frame->SetFilePath(argv[1], true);
    return true;
}

int MyApp::OnExit()
{
    return 0;
}

wxIMPLEMENT_APP(MyApp);
