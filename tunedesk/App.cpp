// Program start of tunedesk: image handlers, the main window with its icon,
// shown as the top window; the toolkit's event loop runs until it is closed.
#include "App.h"

#include "Velkor_ConfigMainFrame.h"
#include "resources.h"

#include <wx/image.h>

wxIMPLEMENT_APP(MyApp);

bool MyApp::OnInit()
{
    wxInitAllImageHandlers();
    auto* frame = new Velkor_ConfigMainFrame(nullptr);
    frame->SetIcon(LoadFrameIcon());
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}
