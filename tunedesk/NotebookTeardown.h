// A notebook that goes away with its window.
#pragma once

#include <wx/notebook.h>

// Hides the notebook's tabs, for a notebook about to be destroyed. The
// toolkit's accessibility layer asks each page that leaves the notebook for
// its tab label after the page has left; whenever an assistive-technology
// client listens (a screen reader, a desktop's accessibility services), each
// page then prints a Gtk-CRITICAL about gtk_notebook_get_tab_label as the
// window is destroyed. A notebook without tabs has no labels to ask for.
void HideTabsBeforeTeardown(wxNotebook& notebook);
