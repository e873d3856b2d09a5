/*
 * Checks which of a closing window's controls and menus are enabled, either once through
 * expectations or at every event through an event filter. The filter holds weak references so that
 * destroyed controls are skipped, and records the text of each enabled item once. The filter stays
 * registered from the watch's construction until its destruction.
 */
#include "closing_window_checks.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <algorithm>

void ExpectShowsProgressOnly(const std::vector<wxWindow*>& progress, const std::vector<wxWindow*>& inputs,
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

EnabledInputWatch::EnabledInputWatch(const std::vector<wxWindow*>& inputs, wxMenuBar* menus) : m_menus(menus)
{
    for (wxWindow* input : inputs)
        m_inputs.emplace_back(input);
    // From here on FilterEvent runs before each event the application handles; the destructor
    // removes the filter again.
    wxEvtHandler::AddFilter(this);
}

EnabledInputWatch::~EnabledInputWatch()
{
    wxEvtHandler::RemoveFilter(this);
}

int EnabledInputWatch::FilterEvent(wxEvent&)
{
    // A window's weak references are cleared only at the end of its
    // destruction, and events come meanwhile: one that is no longer whole
    // casts to null.
    for (const wxWeakRef<wxWindow>& reference : m_inputs) {
        auto* input = dynamic_cast<wxWindow*>(reference.get());
        if (input && input->IsEnabled())
            Note(input->GetName() + " " + input->GetLabel());
    }
    if (auto* menus = dynamic_cast<wxMenuBar*>(m_menus.get())) {
        for (size_t menu = 0; menu < menus->GetMenuCount(); ++menu) {
            if (menus->IsEnabledTop(menu))
                Note("menu " + menus->GetMenuLabelText(menu));
            for (wxMenuItem* item : menus->GetMenu(menu)->GetMenuItems()) {
                if (!item->IsSeparator() && item->IsEnabled())
                    Note("menu item " + item->GetItemLabelText());
            }
        }
    }
    // Event_Skip lets every event go on to be handled as usual; the watch only looks.
    return Event_Skip;
}

void EnabledInputWatch::Note(const wxString& what)
{
    const std::string text = what.utf8_string();
    // The linear search keeps the order of first sighting; an item seen enabled again at later
    // events adds nothing.
    if (std::find(m_seen.begin(), m_seen.end(), text) == m_seen.end())
        m_seen.push_back(text);
}
