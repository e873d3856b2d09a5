#include "NotebookTeardown.h"

#include <dlfcn.h>

void HideTabsBeforeTeardown(wxNotebook& notebook)
{
#ifdef __WXGTK__
    // wxWidgets offers no call for the tabs' visibility: the toolkit's own is
    // looked up in the running program, so that the build needs no toolkit
    // headers of its own.
    using SetShowTabs = void (*)(void* notebook, int show);
    static const auto setShowTabs = reinterpret_cast<SetShowTabs>(dlsym(RTLD_DEFAULT, "gtk_notebook_set_show_tabs"));
    if (setShowTabs && notebook.GetHandle())
        setShowTabs(notebook.GetHandle(), 0);
#else
    (void)notebook;
#endif
}
