/*
 * Simulates user input by first setting each control's value directly, then building the event the
 * toolkit would raise for that change and handing it to the control's own event handler
 * synchronously, so the window's handlers run before the call returns. Setting the value first
 * means handlers that read the control back see the new value.
 */
#include "user_actions.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

namespace {

bool Raise(wxWindow* control, wxEvent& event)
{
    event.SetEventObject(control);
    // ProcessEvent reports whether some handler took the event; setting the event object lets
    // handlers find the control through GetEventObject.
    return control->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

bool Press(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    return Raise(button, event);
}

void Click(wxButton* button)
{
    // ASSERT in a void function returns at once, so a disabled button is never pressed.
    ASSERT_TRUE(button->IsEnabled()) << button->GetLabel();
    Press(button);
}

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
    // An out-of-range item, such as -1 for no selection, sends the event without a string.
    if (item >= 0 && static_cast<unsigned>(item) < choice->GetCount())
        event.SetString(choice->GetString(item));
    Raise(choice, event);
}

void Spin(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    // The event carries the value the spin kept after clamping to its range, not the one
    // requested.
    event.SetPosition(spin->GetValue());
    Raise(spin, event);
}

void MoveSlider(wxSlider* slider, int value)
{
    slider->SetValue(value);
    wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
    event.SetInt(value);
    Raise(slider, event);
}

void ScrollSlider(wxSlider* slider, int value, wxEventType type)
{
    slider->SetValue(value);
    wxScrollEvent event(type, slider->GetId(), value, wxHORIZONTAL);
    Raise(slider, event);
}

void ChooseMenu(wxFrame* frame, const char* menu, const char* item)
{
    const int id = frame->GetMenuBar()->FindMenuItem(menu, item);
    ASSERT_NE(id, wxNOT_FOUND) << menu << " > " << item;
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
}

std::string Text(const wxTextCtrl* text)
{
    return text->GetValue().utf8_string();
}
