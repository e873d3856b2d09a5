#include "closing_window_checks.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/window.h>

void ExpectShowsProgressOnly(std::initializer_list<wxWindow*> progress, std::initializer_list<wxWindow*> inputs,
                             wxMenuBar* menus)
{
    for (wxWindow* control : progress)
        EXPECT_TRUE(control->IsEnabled()) << control->GetName();
    for (wxWindow* control : inputs)
        EXPECT_FALSE(control->IsEnabled()) << control->GetName();
    for (size_t menu = 0; menu < menus->GetMenuCount(); ++menu) {
        EXPECT_FALSE(menus->IsEnabledTop(menu)) << menu;
        for (wxMenuItem* item : menus->GetMenu(menu)->GetMenuItems())
            EXPECT_FALSE(item->IsEnabled()) << item->GetItemLabelText();
    }
}
