// The keyboard focus of a window on the test's display: which control holds
// it, and Tab pressed as the user presses it.
#pragma once

#include <wx/toplevel.h>

// The innermost window of `top` whose toolkit widget holds the keyboard focus
// or contains the widget that does; nullptr when none does. wxWindow::FindFocus
// cannot stand in for it: GTK gives a choice's focus to an inner button of its
// own that the toolkit does not report.
wxWindow* FocusedWindow(wxTopLevelWindow* top);

// Brings `top` to the front with the display's keyboard focus; false when it
// did not get it (keys pressed now would reach another window).
bool TakeKeyboardFocus(wxTopLevelWindow* top);

// Presses a key (WXK_TAB, WXK_DOWN, ...) with the given modifiers on the
// display and waits until the focus has moved; returns the window that holds
// it then.
wxWindow* PressKey(wxTopLevelWindow* top, int key, int modifiers = wxMOD_NONE);

// Tab, or Shift+Tab when `backward`.
wxWindow* PressTab(wxTopLevelWindow* top, bool backward = false);
