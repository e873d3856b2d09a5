// The generated main window as built: every control's kind, text, choices,
// range, state, tooltip and help text, the menus, the notebook and the sizer
// members the window logic works with.
#include "event_pump.h"
#include "frame_probe.h"
#include "window_ptr.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>

#include <set>

namespace {

// The text a control shows: a text control's contents, a spin control's entry text, and the label
// for anything else. A spin's entry text can differ from its value: an empty entry still leaves
// GetValue at the minimum. That is why spins are not read through GetLabel.
wxString ShownText(wxWindow* window)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
        return text->GetValue();
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(window))
        return spin->GetTextValue();
    return window->GetLabel();
}

// Compares min, max and current value for spins and sliders. A gauge has no minimum, so for a
// gauge only rangeMax and rangeValue are compared. Example: the BEC slider entry Range(48, 84, 50)
// expects GetMin 48, GetMax 84 and GetValue 50.
void ExpectRange(const ControlExpectation& c)
{
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(c.window)) {
        EXPECT_EQ(spin->GetMin(), c.rangeMin);
        EXPECT_EQ(spin->GetMax(), c.rangeMax);
        EXPECT_EQ(spin->GetValue(), c.rangeValue);
    } else if (auto* slider = dynamic_cast<wxSlider*>(c.window)) {
        EXPECT_EQ(slider->GetMin(), c.rangeMin);
        EXPECT_EQ(slider->GetMax(), c.rangeMax);
        EXPECT_EQ(slider->GetValue(), c.rangeValue);
        // Sliders must also lie horizontally and be drawn without the min, max and value labels.
        EXPECT_TRUE(slider->HasFlag(wxSL_HORIZONTAL));
        EXPECT_FALSE(slider->HasFlag(wxSL_LABELS));
    } else if (auto* gauge = dynamic_cast<wxGauge*>(c.window)) {
        EXPECT_EQ(gauge->GetRange(), c.rangeMax);
        EXPECT_EQ(gauge->GetValue(), c.rangeValue);
        EXPECT_FALSE(gauge->IsVertical());
    } else {
        ADD_FAILURE() << "no range on this kind of control";
    }
}

// Reads every item through wxItemContainerImmutable, which both wxChoice and wxRadioBox provide.
// It then compares the whole list and the selected index, where wxNOT_FOUND expects nothing
// selected. The ASSERT returns from this function only, so ExpectControl still runs its other
// checks.
void ExpectChoices(const ControlExpectation& c)
{
    auto* items = dynamic_cast<wxItemContainerImmutable*>(c.window);
    ASSERT_NE(items, nullptr);
    std::vector<wxString> actual;
    for (unsigned i = 0; i < items->GetCount(); ++i)
        actual.push_back(items->GetString(i));
    EXPECT_EQ(actual, c.choices);
    EXPECT_EQ(items->GetSelection(), c.selection);
    if (auto* box = dynamic_cast<wxRadioBox*>(c.window)) {
        EXPECT_EQ(box->GetColumnCount(), 1u) << "radio boxes list their choices in one column";
        EXPECT_TRUE(box->HasFlag(wxRA_SPECIFY_COLS));
    }
}

// Checks one listed control against its expectation. Label, choices, range, tick state, size
// limits, widths and text-control flags are checked only when they apply to the entry or its kind.
// Enabled and shown state, tooltip and help text are compared for every entry.
void ExpectControl(const ControlExpectation& c)
{
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.window, nullptr);
    EXPECT_TRUE(c.window->IsKindOf(c.kind)) << "is a " << c.window->GetClassInfo()->GetClassName();
    if (c.hasLabel) {
        EXPECT_EQ(ShownText(c.window), c.label);
    }
    if (c.hasChoices) {
        ExpectChoices(c);
    }
    if (c.hasRange) {
        ExpectRange(c);
    }
    // IsThisEnabled and IsShown read the control's own flags, not its parents'. So they hold even
    // in tests where the frame is never shown.
    EXPECT_EQ(c.window->IsThisEnabled(), c.enabled);
    EXPECT_EQ(c.window->IsShown(), c.shown);
    // A negative ticked skips the check, 1 expects the control on, and any other value expects it
    // off.
    if (c.ticked >= 0) {
        bool on = false;
        if (auto* check = dynamic_cast<wxCheckBox*>(c.window))
            on = check->GetValue();
        else if (auto* radio = dynamic_cast<wxRadioButton*>(c.window))
            on = radio->GetValue();
        else
            ADD_FAILURE() << "not a two-state control";
        EXPECT_EQ(on, c.ticked == 1);
    }
    EXPECT_EQ(c.window->GetToolTipText(), c.tooltip);
    EXPECT_EQ(c.window->GetHelpText(), c.help);
    if (c.minSize != wxDefaultSize) {
        EXPECT_EQ(c.window->GetMinSize(), c.minSize);
    }
    if (c.maxSize != wxDefaultSize) {
        EXPECT_EQ(c.window->GetMaxSize(), c.maxSize);
    }
    // Example: WidthAtLeast(110) with a best width of 90 needs an effective min width of at least
    // 110; with a best width of 130 it needs at least 130.
    if (c.minWidth) {
        // The given width, or the toolkit's own where the text needs more.
        EXPECT_GE(c.window->GetEffectiveMinSize().x, std::max(c.minWidth, c.window->GetBestSize().x));
    }
    if (c.fixedWidth) {
        // A fixed width locks min and max width to one value: the requested width, or the natural
        // width if the text needs more. Both heights stay free. Example: FixedWidthAtLeast(30) on
        // a label with natural width 38 expects 38 for both; with natural width 25 it expects 30.
        EXPECT_EQ(c.window->GetMinSize().x, std::max(c.fixedWidth, NaturalSize(c.window).x));
        EXPECT_EQ(c.window->GetMaxSize().x, c.window->GetMinSize().x);
        EXPECT_EQ(c.window->GetMinSize().y, -1);
        EXPECT_EQ(c.window->GetMaxSize().y, -1);
    }
    if (auto* text = dynamic_cast<wxTextCtrl*>(c.window)) {
        EXPECT_EQ(text->IsMultiLine(), c.multiLine);
        EXPECT_EQ(text->IsEditable(), !c.readOnly);
    }
    if (auto* line = dynamic_cast<wxStaticLine*>(c.window)) {
        EXPECT_FALSE(line->IsVertical());
    }
}

// Every window below `parent` except static boxes, which the layout does not
// keep.
void CollectControls(wxWindow* parent, std::vector<wxWindow*>& out)
{
    // Walks the direct children; the recursion below goes only into panels, so a panel such as the
    // logo panel is collected itself and then searched.
    for (wxWindow* child : parent->GetChildren()) {
        // Top-level children, such as dialogs owned by the frame, are not part of the layout and
        // are skipped along with static boxes.
        if (child->IsTopLevel() || dynamic_cast<wxStaticBox*>(child))
            continue;
        out.push_back(child);
        if (!dynamic_cast<wxPanel*>(child))
            continue;  // composite controls keep toolkit children of their own
        CollectControls(child, out);
    }
}

}  // namespace

// Shows the frame and selects and lays out each notebook page in turn, pumping events each time.
// This way toolkit checks that run only during layout or painting get their chance to fire.
TEST(MainWindowLayout, BuildsAndLaysOutEveryPageWithoutToolkitAssertions)
{
    // Created before the frame and destroyed after it, so asserts raised while building and
    // destroying the frame are recorded too.
    AssertRecorder asserts;
    {
        OwnedWindow<FrameMembers> frame(new FrameMembers);
        frame->Show();
        for (size_t page = 0; page < frame->m_notebook->GetPageCount(); ++page) {
            frame->m_notebook->SetSelection(page);
            frame->Layout();
            PumpEvents();
        }
    }
    // The message after << is only built when the check fails, so front() is reached only with a
    // non-empty list.
    EXPECT_TRUE(asserts.Failures().empty()) << asserts.Failures().front();
}

// Checks each listed entry. It then checks that the list and the windows found under the pages and
// the frame are the same set.
TEST(MainWindowLayout, EveryControlStartsAsListed)
{
    OwnedWindow<FrameMembers> frame(new FrameMembers);
    auto controls = frame->Controls();
    for (const auto& c : controls)
        ExpectControl(c);

    // The list covers every control of the pages and the bottom row.
    std::set<wxWindow*> listed;
    for (const auto& c : controls)
        listed.insert(c.window);
    std::vector<wxWindow*> present;
    for (wxWindow* page : {frame->m_panelGeneral, frame->m_panelSpecial, frame->m_panelAdvanced, frame->m_panelLog})
        CollectControls(page, present);
    // The frame's direct children other than the notebook form the bottom row. The pages are
    // children of the notebook and were walked above.
    for (wxWindow* child : frame->GetChildren())
        if (child != frame->m_notebook && !child->IsTopLevel() && !dynamic_cast<wxStaticBox*>(child))
            present.push_back(child);
    for (wxWindow* window : present)
        EXPECT_TRUE(listed.count(window)) << "unlisted " << window->GetClassInfo()->GetClassName() << " \""
                                          << window->GetLabel() << "\"";
    // Each found window is listed, the tree walk finds each window once, and the counts match. So
    // no listed window can be missing from the layout either.
    EXPECT_EQ(present.size(), listed.size());
}

TEST(MainWindowLayout, FrameMenusAndNotebook)
{
    OwnedWindow<FrameMembers> frame(new FrameMembers);
    EXPECT_EQ(frame->GetTitle(), "Velkor Tunedesk");
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_FALSE(frame->IsShown()) << "the constructor does not show the window";
    EXPECT_EQ(frame->GetMenuBar(), frame->m_menubar);

    struct Item {
        wxMenu* menu;
        size_t menuIndex;
        wxString menuTitle;
        size_t position;
        wxString label;
        int accelKey;  // 0: none
    };
    const Item items[] = {
        {frame->m_menuFile, 0, "&File", 0, "&Load", 'L'},
        {frame->m_menuFile, 0, "&File", 1, "&Save", 'S'},
        {frame->m_menuFile, 0, "&File", 2, "E&xit", 'Q'},
        {frame->m_menuConfig, 1, "C&onfig", 0, "Connection", 0},
        {frame->m_menuHelp, 2, "&Help", 0, "&About", 0},
    };
    ASSERT_EQ(frame->m_menubar->GetMenuCount(), 3u);
    std::set<int> ids;
    for (const Item& item : items) {
        SCOPED_TRACE(item.label);
        EXPECT_EQ(frame->m_menubar->GetMenu(item.menuIndex), item.menu);
        EXPECT_EQ(frame->m_menubar->GetMenuLabel(item.menuIndex), item.menuTitle);
        wxMenuItem* entry = item.menu->FindItemByPosition(item.position);
        ASSERT_NE(entry, nullptr);
        // Item labels carry the accelerator after a tab, as in "&Load\tCtrl+L", so only the part
        // before it is compared.
        EXPECT_EQ(entry->GetItemLabel().BeforeFirst('\t'), item.label);
        EXPECT_EQ(entry->GetKind(), wxITEM_NORMAL);
        EXPECT_TRUE(entry->IsEnabled());
        EXPECT_EQ(entry->GetSubMenu(), nullptr);
        EXPECT_TRUE(entry->GetHelp().empty());
        // GetAccel returns a new entry that the caller must delete, or null when the label has no
        // accelerator; the unique_ptr owns it.
        std::unique_ptr<wxAcceleratorEntry> accel(entry->GetAccel());
        if (item.accelKey) {
            ASSERT_TRUE(accel);
            EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
            EXPECT_EQ(accel->GetKeyCode(), item.accelKey);
        } else {
            EXPECT_FALSE(accel);
        }
        ids.insert(entry->GetId());
    }
    EXPECT_EQ(ids.size(), 5u) << "every menu item has an identifier of its own";
    EXPECT_EQ(frame->m_menuFile->GetMenuItemCount(), 3u);
    EXPECT_EQ(frame->m_menuConfig->GetMenuItemCount(), 1u);
    EXPECT_EQ(frame->m_menuHelp->GetMenuItemCount(), 1u);

    const std::pair<wxPanel*, wxString> pages[] = {
        {frame->m_panelGeneral, "General"},
        {frame->m_panelSpecial, "Special"},
        {frame->m_panelAdvanced, "Advanced"},
        {frame->m_panelLog, "Log"},
    };
    ASSERT_EQ(frame->m_notebook->GetPageCount(), 4u);
    EXPECT_EQ(frame->m_notebook->GetName(), "notebook");
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(pages[i].second);
        EXPECT_EQ(frame->m_notebook->GetPage(i), pages[i].first);
        EXPECT_EQ(frame->m_notebook->GetPageText(i), pages[i].second);
        EXPECT_EQ(pages[i].first->GetName(), "panel");
        EXPECT_TRUE(pages[i].first->IsThisEnabled());
        EXPECT_TRUE(pages[i].first->HasFlag(wxTAB_TRAVERSAL));
    }
    EXPECT_EQ(frame->m_notebook->GetSelection(), 0) << "\"General\" is shown first";
}

TEST(MainWindowLayout, SizerMembersHoldTheControlsTheWindowLogicShowsAndHides)
{
    OwnedWindow<FrameMembers> frame(new FrameMembers);
    for (const SizerHolds& s : frame->Sizers()) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(s.sizer, nullptr);
        // GetItem with the recursive flag also searches nested sizers, so a window inside a row
        // sizer of m_sizerMain still counts as held by it.
        EXPECT_NE(s.sizer->GetItem(s.window, true), nullptr);
    }
    EXPECT_EQ(frame->GetSizer(), frame->m_sizerMain);
    EXPECT_EQ(frame->m_panelAdvanced->GetSizer(), frame->m_sizerAdvanced);
    EXPECT_EQ(frame->m_sizerStickValues->GetStaticBox()->GetLabel(), "Stick values");
    EXPECT_EQ(frame->m_sizerAdvancedFeatures->GetStaticBox()->GetLabel(), "Advanced Features");
    EXPECT_EQ(frame->m_sizerComOptions->GetStaticBox()->GetLabel(), "Com options");
}

TEST(MainWindowLayout, TheFourBatteryButtonsFormOneGroup)
{
    OwnedWindow<FrameMembers> frame(new FrameMembers);
    wxRadioButton* group[] = {frame->m_radioBtnAccuNixx, frame->m_radioBtnLiPo, frame->m_radioBtnLiFe,
                              frame->m_radioBtnAccuCustom};
    // Ticking each button in turn must clear the other three; a button outside the group would
    // keep its old value and fail the inner check.
    for (wxRadioButton* selected : group) {
        SCOPED_TRACE(selected->GetLabel());
        selected->SetValue(true);
        for (wxRadioButton* button : group)
            EXPECT_EQ(button->GetValue(), button == selected);
    }
}
