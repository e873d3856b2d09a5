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

namespace {

void Raise(wxWindow* control, wxCommandEvent& event)
{
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

} // namespace

void Select(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetInt(1);
    Raise(button, event);
}

void Tick(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(ticked ? 1 : 0);
    Raise(box, event);
}

void Choose(wxRadioBox* box, int item)
{
    box->SetSelection(item);
    wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
    event.SetInt(item);
    Raise(box, event);
}

void Choose(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(item);
    Raise(choice, event);
}

void Spin(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetPosition(spin->GetValue());
    Raise(spin, event);
}

void Press(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    Raise(button, event);
}

std::string Text(const wxTextCtrl* text)
{
    return text->GetValue().utf8_string();
}
