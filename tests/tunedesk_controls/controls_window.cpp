#include "controls_window.h"

void ControlsWindow::ShowRecord(const EEConfig_tag& record)
{
    m_config = record;
    CopyValuesToWidgets();
}

WindowPtr MakeWindow()
{
    WindowPtr window(new ControlsWindow);
    window->EnableAllPanels(true);
    // Message boxes take the window as their parent only when it is shown.
    window->Show();
    return window;
}
