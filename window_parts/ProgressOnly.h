// A window that only shows progress: what a main window becomes while its
// close waits for a write that must end whole.
#pragma once

#include <wx/window.h>

#include <vector>

// Disables every control of `window` but the `progress` controls (and the
// windows that hold them), and, for a frame, its menus with their items, so
// that no keyboard shortcut reaches them either. The progress controls stay
// enabled: the toolkit draws a disabled gauge without its bar, and neither a
// gauge nor a read-only text takes input.
void ShowProgressOnly(wxWindow& window, const std::vector<wxWindow*>& progress);
