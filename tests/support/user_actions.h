// The user's hand on a window's controls: each action sets the control as the
// user would and raises the event the toolkit raises for it, on the window
// thread, so the window's own handlers run.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <string>

// Presses a button, enabled or not; returns whether a handler took the event.
bool Press(wxWindow* button);
// Presses a button as the user would: a disabled button fails the test.
void Click(wxButton* button);

void Select(wxRadioButton* button);
void Tick(wxCheckBox* box, bool ticked);
void Choose(wxRadioBox* box, int item);
void Choose(wxChoice* choice, int item);
// A new value typed into the spin (the control keeps it within its range).
void Spin(wxSpinCtrl* spin, int value);
// A new slider value and the slider's own notification.
void MoveSlider(wxSlider* slider, int value);
// The same through one of the slider's scroll events.
void ScrollSlider(wxSlider* slider, int value, wxEventType type);
// Picks a menu item by its menu's and its own label; fails the test when the
// menu bar has no such item.
void ChooseMenu(wxFrame* frame, const char* menu, const char* item);

// The text of a text control, as UTF-8.
std::string Text(const wxTextCtrl* text);
