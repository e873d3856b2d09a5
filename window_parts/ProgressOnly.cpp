/*
 * Recursively disables every window except the kept ones and their ancestors, then, for a frame,
 * every menu item and menu title.
 */
#include "ProgressOnly.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

void DisableAllBut(wxWindow& window, const std::vector<wxWindow*>& keep)
{
    for (wxWindow* child : window.GetChildren()) {
        if (std::find(keep.begin(), keep.end(), child) != keep.end())
            continue;
        // A child that holds a kept window stays enabled, because disabling it would disable the
        // kept window too; its own children are visited instead.
        const bool holdsKept =
            std::any_of(keep.begin(), keep.end(), [child](wxWindow* kept) { return child->IsDescendant(kept); });
        if (holdsKept)
            DisableAllBut(*child, keep);
        else
            child->Disable();
    }
}

// A menu disabled as a whole still runs its items' shortcuts.
void DisableMenus(wxMenuBar& menus)
{
    for (size_t i = 0; i < menus.GetMenuCount(); ++i) {
        for (wxMenuItem* item : menus.GetMenu(i)->GetMenuItems()) {
            if (!item->IsSeparator())
                item->Enable(false);
        }
        // Greys out the title of the menu as well, after its items.
        menus.EnableTop(i, false);
    }
}

}  // namespace

void ShowProgressOnly(wxWindow& window, const std::vector<wxWindow*>& progress)
{
    DisableAllBut(window, progress);
    if (auto* frame = dynamic_cast<wxFrame*>(&window)) {
        if (wxMenuBar* menus = frame->GetMenuBar())
            DisableMenus(*menus);
    }
}
