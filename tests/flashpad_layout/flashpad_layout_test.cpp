// The updater's window layout: every control and menu item as the user meets
// it, the eight handler connections, and the geometry the sizers produce.
#include "event_pump.h"
#include "flashpad_probe.h"
#include "sizer_outline.h"
#include "user_actions.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A toolkit assertion (for instance a sizer flag that 3.2 rejects) fails the test.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE() << "toolkit assertion at " << file << ":" << line << " in " << func << ": " << cond << " " << msg;
}

// Tests read the frame's controls and menus, such as m_buttonConnect, through this type. The
// constructor passes a null parent, any id, the title, the default position, a size of (-1, -1) so
// the toolkit picks the size, and the default frame style with tab traversal.
class LayoutProbe : public MainFrameMembers<MainFrame> {
public:
    LayoutProbe()
        : MainFrameMembers(nullptr, wxID_ANY, "FW-Updater", wxDefaultPosition, wxSize(-1, -1), wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
    {
    }
};

// Records which handler an event reached, and whether the layout's own body
// skipped the event.
class RecordingFrame : public LayoutProbe {
public:
    // Handler names in order of arrival, one entry per call, so an event bound twice would show up
    // as two entries.
    std::vector<std::string> calls;
    // Kept in step with calls: for each call, whether MainFrame's own handler body called Skip().
    std::vector<bool> skippedByLayout;

protected:
    // GetSkipped is read before Skip(false) resets it, so the recorded flag shows what the base
    // body did. The reset then marks the event handled, so it goes no further.
    void Record(const char* name, wxCommandEvent& event)
    {
        calls.push_back(name);
        skippedByLayout.push_back(event.GetSkipped());
        event.Skip(false);
    }
    // Each override clears the skip flag before calling MainFrame's handler, so a true recorded
    // afterwards can only have been set by that handler's body.
    void OnMenuLoadClicked(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnMenuLoadClicked(e); Record("OnMenuLoadClicked", e); }
    void OnMenuExitClicked(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnMenuExitClicked(e); Record("OnMenuExitClicked", e); }
    void OnMenuConnection(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnMenuConnection(e); Record("OnMenuConnection", e); }
    void OnMenuAbout(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnMenuAbout(e); Record("OnMenuAbout", e); }
    void OnMenuSpecialInfo(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnMenuSpecialInfo(e); Record("OnMenuSpecialInfo", e); }
    void OnButtonConnectClicked(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnButtonConnectClicked(e); Record("OnButtonConnectClicked", e); }
    void OnButtonUpdateClicked(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnButtonUpdateClicked(e); Record("OnButtonUpdateClicked", e); }
    void OnButtonExitClicked(wxCommandEvent& e) override { e.Skip(false); MainFrame::OnButtonExitClicked(e); Record("OnButtonExitClicked", e); }
};

// Builds one fresh frame per test, so state left in one test's frame never reaches the next.
template <class Frame>
class FrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The handler is installed before the frame is built, so assertions raised inside the
        // constructor also fail the test.
        wxSetAssertHandler(FailOnAssert);
        frame = new Frame;
    }
    void TearDown() override
    {
        // A top-level window's Destroy only queues it for deletion. Pumping events runs the
        // deletion while FailOnAssert is still installed, so assertions raised during teardown
        // still count.
        frame->Destroy();
        PumpEvents();
        wxSetDefaultAssertHandler();
    }
    // After Destroy the toolkit deletes the frame, so the fixture never calls delete on it.
    Frame* frame = nullptr;
};

using LayoutTest = FrameTest<LayoutProbe>;
using HandlerTest = FrameTest<RecordingFrame>;

// ---------------------------------------------------------------------------
// Controls

struct ControlCase {
    const char* member;
    // An accessor instead of a stored pointer, because the table is static and built once, while
    // every test has its own frame.
    std::function<wxWindow*(LayoutProbe&)> get;
    // Checked with IsKindOf, so a control of a derived class also passes.
    wxClassInfo* kind;
    const char* text;  // label, or initial text of a text control (UTF-8)
    // Two entries expect a disabled control: m_panelLogo and m_textCtrlFileName.
    bool enabled;
    const char* tooltip;  // UTF-8, empty for none
    wxSize minSize;       // -1 where the toolkit decides
};

// Fifteen controls, read by both the attribute test and the geometry test. The table is built on
// first call and shared by both afterwards.
const std::vector<ControlCase>& Controls()
{
    static const std::vector<ControlCase> cases = {
        {"m_buttonConnect", [](LayoutProbe& f) { return f.m_buttonConnect; }, wxCLASSINFO(wxButton), "Connect", true,
         "Anclicken und dann Spannung an den Regler anschließen - click and connect device with battery", {90, -1}},
        {"m_buttonUpdate", [](LayoutProbe& f) { return f.m_buttonUpdate; }, wxCLASSINFO(wxButton), "Update", true,
         "Start Update", {90, -1}},
        {"m_buttonQuit", [](LayoutProbe& f) { return f.m_buttonQuit; }, wxCLASSINFO(wxButton), "Quit", true,
         "beendet das Programm  - leave the tool", {90, -1}},
        {"m_checkBoxSaveConfig", [](LayoutProbe& f) { return f.m_checkBoxSaveConfig; }, wxCLASSINFO(wxCheckBox),
         "Save config(vkp)", true, "Save the parameters of the device to restore it after update", {-1, -1}},
        {"m_textCtrlSerialNumber", [](LayoutProbe& f) { return f.m_textCtrlSerialNumber; }, wxCLASSINFO(wxTextCtrl), "",
         true, "", {180, -1}},
        {"m_textCtrlProgress", [](LayoutProbe& f) { return f.m_textCtrlProgress; }, wxCLASSINFO(wxTextCtrl), "", true, "",
         {180, 115}},
        {"m_staticTextType", [](LayoutProbe& f) { return f.m_staticTextType; }, wxCLASSINFO(wxStaticText), "Type", true, "",
         {-1, -1}},
        {"m_textCtrlType", [](LayoutProbe& f) { return f.m_textCtrlType; }, wxCLASSINFO(wxTextCtrl), "", true, "", {90, -1}},
        {"m_staticTextUpdateVersion", [](LayoutProbe& f) { return f.m_staticTextUpdateVersion; },
         wxCLASSINFO(wxStaticText), "Update Version", true, "", {-1, -1}},
        {"m_textCtrlUpdateVersion", [](LayoutProbe& f) { return f.m_textCtrlUpdateVersion; }, wxCLASSINFO(wxTextCtrl),
         "----------", true, "", {90, -1}},
        {"m_staticTextActualVersion", [](LayoutProbe& f) { return f.m_staticTextActualVersion; },
         wxCLASSINFO(wxStaticText), "Actual Version", true, "", {-1, -1}},
        {"m_textCtrlActualVersion", [](LayoutProbe& f) { return f.m_textCtrlActualVersion; }, wxCLASSINFO(wxTextCtrl), "",
         true, "", {90, -1}},
        {"m_panelLogo", [](LayoutProbe& f) { return f.m_panelLogo; }, wxCLASSINFO(wxPanel), "", false, "", {100, -1}},
        {"m_textCtrlFileName", [](LayoutProbe& f) { return f.m_textCtrlFileName; }, wxCLASSINFO(wxTextCtrl),
         "No Open File", false, "", {302, 25}},
        {"m_gaugeProgress", [](LayoutProbe& f) { return f.m_gaugeProgress; }, wxCLASSINFO(wxGauge), "", true, "",
         {-1, 25}},
    };
    return cases;
}

// Text controls are compared by their value and other controls by their label, so
// m_textCtrlUpdateVersion yields "----------". Panels and gauges yield an empty string. The
// wxTextCtrl test comes first, so a text control never reaches GetLabel.
wxString TextOf(wxWindow* w)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(w))
        return text->GetValue();
    if (dynamic_cast<wxPanel*>(w) || dynamic_cast<wxGauge*>(w))
        return "";
    return w->GetLabel();
}

TEST_F(LayoutTest, EveryControlHasItsKindTextStateAndTooltip)
{
    for (const auto& c : Controls()) {
        SCOPED_TRACE(c.member);
        wxWindow* w = c.get(*frame);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->IsKindOf(c.kind)) << w->GetClassInfo()->GetClassName();
        // Every control must be a direct child of m_panelMain and not of a static box. The
        // box-containment test relies on this, because it compares the rectangles of siblings.
        EXPECT_EQ(w->GetParent(), frame->m_panelMain);
        EXPECT_EQ(TextOf(w).utf8_string(), c.text);
        EXPECT_EQ(w->IsEnabled(), c.enabled);
        // GetToolTipText gives an empty string when no tooltip is set, which is why the table uses
        // "" for none.
        EXPECT_EQ(w->GetToolTipText().utf8_string(), c.tooltip);
        // A -1 skips that axis. For example, the gauge {-1, 25} checks only a minimum height of
        // 25.
        if (c.minSize.x != -1) {
            EXPECT_EQ(w->GetMinSize().x, c.minSize.x);
        }
        if (c.minSize.y != -1) {
            EXPECT_EQ(w->GetMinSize().y, c.minSize.y);
        }
        // Editability does not depend on the enabled state, so the disabled file-name control must
        // be editable too.
        if (auto* text = dynamic_cast<wxTextCtrl*>(w)) {
            EXPECT_TRUE(text->IsEditable());
        }
    }
}

TEST_F(LayoutTest, ControlsStartInTheirInitialState)
{
    EXPECT_TRUE(frame->m_checkBoxSaveConfig->IsChecked());
    EXPECT_TRUE(frame->m_textCtrlProgress->IsMultiLine());
    EXPECT_TRUE(frame->m_textCtrlSerialNumber->IsSingleLine());
    EXPECT_EQ(frame->m_gaugeProgress->GetRange(), 100);
    EXPECT_EQ(frame->m_gaugeProgress->GetValue(), 0);
    EXPECT_FALSE(frame->m_gaugeProgress->IsVertical());

    // The serial-number field must keep the default font: same point size as wxNORMAL_FONT, normal
    // style and normal weight.
    const wxFont font = frame->m_textCtrlSerialNumber->GetFont();
    EXPECT_EQ(font.GetPointSize(), wxNORMAL_FONT->GetPointSize());
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
}

// Only direct children are scanned, so a box nested inside another window would not be counted.
std::vector<wxStaticBox*> StaticBoxes(wxWindow* panel)
{
    std::vector<wxStaticBox*> boxes;
    for (wxWindow* child : panel->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            boxes.push_back(box);
    return boxes;
}

// Returns the first box whose label matches exactly, or nullptr. An empty label finds the
// unlabelled box around the logo.
wxStaticBox* BoxLabelled(wxWindow* panel, const wxString& label)
{
    for (wxStaticBox* box : StaticBoxes(panel))
        if (box->GetLabel() == label)
            return box;
    return nullptr;
}

TEST_F(LayoutTest, StaticBoxesFrameTheirControls)
{
    // Rectangles are only meaningful after the frame is shown and the sizers have run, so events
    // are pumped before anything is measured.
    frame->Show();
    PumpEvents();

    // Exactly four boxes, so an extra or missing box fails here before any lookup by label.
    ASSERT_EQ(StaticBoxes(frame->m_panelMain).size(), 4u);
    const struct {
        const char* box;
        std::vector<wxWindow*> inside;
    } groups[] = {
        {"Serial-Number", {frame->m_textCtrlSerialNumber}},
        {"Progress-Info", {frame->m_textCtrlProgress}},
        {"Version-Info",
         {frame->m_staticTextType, frame->m_textCtrlType, frame->m_staticTextUpdateVersion,
          frame->m_textCtrlUpdateVersion, frame->m_staticTextActualVersion, frame->m_textCtrlActualVersion}},
        {"", {frame->m_panelLogo}},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.box);
        wxStaticBox* box = BoxLabelled(frame->m_panelMain, g.box);
        ASSERT_NE(box, nullptr);
        for (wxWindow* w : g.inside) {
            SCOPED_TRACE(w->GetName());
            // The boxes and the controls are all children of the panel, so their rectangles share
            // one coordinate system and containment can be tested directly.
            EXPECT_TRUE(box->GetRect().Contains(w->GetRect()))
                << "box " << box->GetRect().x << "," << box->GetRect().y << " " << box->GetRect().width << "x"
                << box->GetRect().height << " control " << w->GetRect().x << "," << w->GetRect().y << " "
                << w->GetRect().width << "x" << w->GetRect().height;
        }
    }
}

TEST_F(LayoutTest, EveryControlLiesInsideTheVisiblePanel)
{
    frame->Show();
    PumpEvents();
    // The rectangle starts at (0, 0) because child rectangles are relative to the panel's client
    // area.
    const wxRect panel(frame->m_panelMain->GetClientSize());
    // The panel itself must fit inside the frame's client area. Otherwise controls that fit the
    // panel could still be clipped.
    ASSERT_TRUE(wxRect(frame->GetClientSize()).Contains(frame->m_panelMain->GetRect()));
    for (const auto& c : Controls()) {
        SCOPED_TRACE(c.member);
        wxWindow* w = c.get(*frame);
        EXPECT_TRUE(panel.Contains(w->GetRect()));
        // A zero width or height would mean a sizer collapsed the control even though it lies
        // inside the panel.
        EXPECT_GT(w->GetSize().x, 0);
        EXPECT_GT(w->GetSize().y, 0);
    }
    // The control row: the three buttons and the check box side by side.
    EXPECT_LT(frame->m_buttonConnect->GetRect().GetRight(), frame->m_buttonUpdate->GetRect().GetLeft());
    EXPECT_LT(frame->m_buttonUpdate->GetRect().GetRight(), frame->m_buttonQuit->GetRect().GetLeft());
    EXPECT_LT(frame->m_buttonQuit->GetRect().GetRight(), frame->m_checkBoxSaveConfig->GetRect().GetLeft());
    // The file row under the information area, the gauge right of the name.
    EXPECT_GT(frame->m_textCtrlFileName->GetRect().GetTop(), frame->m_textCtrlProgress->GetRect().GetBottom());
    EXPECT_LT(frame->m_textCtrlFileName->GetRect().GetRight(), frame->m_gaugeProgress->GetRect().GetLeft());
    // The left column (serial number, progress) beside the right one (versions, logo).
    EXPECT_LT(frame->m_textCtrlProgress->GetRect().GetRight(), frame->m_textCtrlType->GetRect().GetLeft());
    EXPECT_LT(frame->m_textCtrlType->GetRect().GetRight(), frame->m_panelLogo->GetRect().GetLeft());
}

TEST_F(LayoutTest, WindowCannotShrinkBelowItsMinimum)
{
    // The minimum is 425 x 305. Asking for 100 x 100 must be clamped up to at least that size on
    // each axis.
    EXPECT_EQ(frame->GetMinSize(), wxSize(425, 305));
    frame->SetSize(100, 100);
    EXPECT_GE(frame->GetSize().x, 425);
    EXPECT_GE(frame->GetSize().y, 305);
}

// The sizer tree: which sizer holds what, with which grid size, growable
// columns, proportion, flags and border.
TEST_F(LayoutTest, SizerTreeFollowsTheOutline)
{
    LayoutProbe& f = *frame;
    // The frame's own sizer holds a single cell with the main panel, which expands with proportion
    // 1.
    const Outline frameOutline = Grid(1, 1, 0, 0, {
        Item(f.m_panelMain, 1, wxEXPAND | wxALL),
    });
    // Three rows: the button row, the information area stored in m_sizerInfo, and the file row
    // with the gauge. In the button row only columns 1 to 3 grow.
    const Outline panelOutline = Grid(3, 1, 0, 0, {
        Grid(1, 5, 0, 0, {
            Item(f.m_buttonConnect, 0, wxALL),
            Item(f.m_buttonUpdate, 0, wxALL),
            Item(f.m_buttonQuit, 0, wxALL),
            Item(f.m_checkBoxSaveConfig, 0, wxALL),
        }).GrowCols({1, 2, 3}).Border(0),
        Grid(1, 3, 1, wxEXPAND, {
            Grid(1, 3, 1, wxEXPAND, {
                Grid(2, 1, 1, wxEXPAND, {
                    StaticBox("Serial-Number", 1, wxEXPAND, {
                        Grid(2, 2, 1, wxEXPAND, {
                            Item(f.m_textCtrlSerialNumber, 0, wxALL),
                        }),
                    }),
                    StaticBox("Progress-Info", 1, 0, {
                        Item(f.m_textCtrlProgress, 0, wxALL),
                    }),
                }).MinWidth(100),
                Grid(1, 3, 1, wxEXPAND, {
                    // The labels' vertical centring is dropped: it has no
                    // effect in a vertical box and wx 3.2 rejects it there.
                    StaticBox("Version-Info", 1, wxEXPAND, {
                        Item(f.m_staticTextType, 0, wxALL),
                        Item(f.m_textCtrlType, 0, wxALL),
                        Item(f.m_staticTextUpdateVersion, 0, wxALL),
                        Item(f.m_textCtrlUpdateVersion, 0, wxALL),
                        Item(f.m_staticTextActualVersion, 0, wxALL),
                        Item(f.m_textCtrlActualVersion, 0, wxALL),
                    }),
                    StaticBox("", 1, wxEXPAND, {
                        Item(f.m_panelLogo, 1, wxEXPAND | wxALL),
                    }),
                }).MinWidth(100),
            }).Is(f.m_sizerInfo),
        }),
        Grid(1, 2, 1, 0, {
            Item(f.m_textCtrlFileName, 0, wxALL | wxALIGN_CENTER_VERTICAL),
            Item(f.m_gaugeProgress, 0, wxALL | wxALIGN_CENTER_VERTICAL),
        }).GrowCols({1}).Border(0),
    });
    // Mismatch lines from both trees are gathered into one report, so a single failure lists every
    // difference at once. The "frame" and "panel" prefixes tell the two trees apart.
    std::string report;
    for (const std::string& line : CompareOutline(f.GetSizer(), frameOutline, "frame"))
        report += line + "\n";
    for (const std::string& line : CompareOutline(f.m_panelMain->GetSizer(), panelOutline, "panel"))
        report += line + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// ---------------------------------------------------------------------------
// Menus

struct MenuCase {
    int menu;  // position in the menu bar
    int position;
    const char* label;  // as given, mnemonic and accelerator included
    bool enabled;
    int accelFlags;  // 0 and key 0: no accelerator
    int accelKey;
    // The name the recording frame must log when this item is picked.
    const char* handler;
};

// Five items across three menus. Only Load is disabled. Labels keep their mnemonic and accelerator
// text, and both the "CTRL+L" and the "Ctrl+Q" spellings must parse to wxACCEL_CTRL.
const std::vector<MenuCase>& MenuItems()
{
    static const std::vector<MenuCase> cases = {
        {0, 0, "&Load\tCTRL+L", false, wxACCEL_CTRL, 'L', "OnMenuLoadClicked"},
        {0, 1, "E&xit\tCtrl+Q", true, wxACCEL_CTRL, 'Q', "OnMenuExitClicked"},
        {1, 0, "Connection", true, 0, 0, "OnMenuConnection"},
        {2, 0, "&About", true, 0, 0, "OnMenuAbout"},
        {2, 1, "SpecialInfo", true, 0, 0, "OnMenuSpecialInfo"},
    };
    return cases;
}

wxMenuItem* ItemOf(LayoutProbe& frame, const MenuCase& c)
{
    // Items are found by their position in the menu, not by id. A reordered menu therefore fails
    // even when the ids are unchanged.
    return frame.m_menubar->GetMenu(c.menu)->FindItemByPosition(c.position);
}

TEST_F(LayoutTest, MenuBarHoldsThreeMenus)
{
    // The member must also be the menu bar actually attached to the frame, so menu events reach
    // the frame.
    EXPECT_EQ(frame->GetMenuBar(), frame->m_menubar);
    ASSERT_EQ(frame->m_menubar->GetMenuCount(), 3u);
    EXPECT_EQ(frame->m_menubar->GetMenuLabel(0), "&File");
    EXPECT_EQ(frame->m_menubar->GetMenuLabel(1), "C&onfig");
    EXPECT_EQ(frame->m_menubar->GetMenuLabel(2), "&Help");
    EXPECT_EQ(frame->m_menubar->GetMenu(0), frame->m_menuFile);
    EXPECT_EQ(frame->m_menubar->GetMenu(1), frame->m_menuConfig);
    EXPECT_EQ(frame->m_menubar->GetMenu(2), frame->m_menuHelp);
    EXPECT_EQ(frame->m_menuFile->GetMenuItemCount(), 2u);
    EXPECT_EQ(frame->m_menuConfig->GetMenuItemCount(), 1u);
    EXPECT_EQ(frame->m_menuHelp->GetMenuItemCount(), 2u);
    EXPECT_EQ(frame->m_menuFile->FindItemByPosition(0), frame->m_menuItemLoad);
}

TEST_F(LayoutTest, EveryMenuItemHasItsLabelStateAndAccelerator)
{
    for (const auto& c : MenuItems()) {
        SCOPED_TRACE(c.label);
        wxMenuItem* item = ItemOf(*frame, c);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabel().utf8_string(), c.label);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        EXPECT_EQ(item->GetHelp(), "");
        EXPECT_EQ(item->IsEnabled(), c.enabled);
        // GetAccel returns a newly allocated entry, or null when there is no accelerator. The
        // unique_ptr frees it.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        // A key of 0 in the table means no accelerator may be present at all.
        if (c.accelKey == 0) {
            EXPECT_EQ(accel, nullptr);
        } else {
            ASSERT_NE(accel, nullptr);
            EXPECT_EQ(accel->GetFlags(), c.accelFlags);
            EXPECT_EQ(accel->GetKeyCode(), c.accelKey);
        }
    }
}

// ---------------------------------------------------------------------------
// Handler connections

// Sends the event the toolkit sends when the user picks the item.
bool PickMenuItem(LayoutProbe& frame, const MenuCase& c)
{
    // SendEvent sends a menu event with the item's id from the menu attached to the frame. Its
    // result is true only when some handler processed the event without skipping it.
    return frame.m_menubar->GetMenu(c.menu)->SendEvent(ItemOf(frame, c)->GetId());
}

struct ButtonCase {
    std::function<wxButton*(LayoutProbe&)> get;
    const char* handler;
};

const std::vector<ButtonCase>& Buttons()
{
    // Quit is bound to OnButtonExitClicked. Each button appears once, so a button bound to two
    // handlers would record two calls.
    static const std::vector<ButtonCase> cases = {
        {[](LayoutProbe& f) { return f.m_buttonConnect; }, "OnButtonConnectClicked"},
        {[](LayoutProbe& f) { return f.m_buttonUpdate; }, "OnButtonUpdateClicked"},
        {[](LayoutProbe& f) { return f.m_buttonQuit; }, "OnButtonExitClicked"},
    };
    return cases;
}

TEST_F(HandlerTest, EachMenuItemReachesItsOwnHandlerOnce)
{
    for (const auto& c : MenuItems()) {
        SCOPED_TRACE(c.label);
        // Both vectors are cleared for every case, so each check sees only the calls caused by
        // that one pick.
        frame->calls.clear();
        frame->skippedByLayout.clear();
        PickMenuItem(*frame, c);
        EXPECT_EQ(frame->calls, std::vector<std::string>{c.handler});
        // A single true means exactly one handler ran, and that the layout's own body skipped the
        // event.
        EXPECT_EQ(frame->skippedByLayout, std::vector<bool>{true});
    }
}

TEST_F(HandlerTest, EachButtonReachesItsOwnHandlerOnce)
{
    for (const auto& c : Buttons()) {
        SCOPED_TRACE(c.handler);
        frame->calls.clear();
        frame->skippedByLayout.clear();
        Press(c.get(*frame));
        EXPECT_EQ(frame->calls, std::vector<std::string>{c.handler});
        EXPECT_EQ(frame->skippedByLayout, std::vector<bool>{true});
    }
}

TEST_F(HandlerTest, CheckBoxAndTextsReachNoHandler)
{
    // The check-box event is delivered straight to the control, since ticking a real box cannot be
    // simulated here.
    wxCommandEvent tick(wxEVT_CHECKBOX, frame->m_checkBoxSaveConfig->GetId());
    tick.SetEventObject(frame->m_checkBoxSaveConfig);
    frame->m_checkBoxSaveConfig->HandleWindowEvent(tick);
    // SetValue, unlike ChangeValue, sends a text event. So an empty calls vector shows that no
    // handler is bound to text changes.
    frame->m_textCtrlProgress->SetValue("text");  // sends a text event
    frame->m_textCtrlFileName->SetValue("path");
    EXPECT_TRUE(frame->calls.empty());
}

// MainFrame's own handlers skip every event, so without overrides nothing consumes them and both
// senders must report them as unprocessed.
TEST_F(LayoutTest, WithoutOverridesEveryEventIsLeftUnhandled)
{
    for (const auto& c : MenuItems()) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(PickMenuItem(*frame, c));
    }
    for (const auto& c : Buttons()) {
        SCOPED_TRACE(c.handler);
        EXPECT_FALSE(Press(c.get(*frame)));
    }
}

TEST(LayoutLifetime, DestroyingTheWindowDisconnectsCleanly)
{
    wxSetAssertHandler(FailOnAssert);
    // Three rounds of create, show and destroy. Each pump after Destroy lets the deletion run
    // inside the loop, so an assertion raised while unbinding handlers fails the test through
    // FailOnAssert.
    for (int i = 0; i < 3; ++i) {
        auto* frame = new RecordingFrame;
        frame->Show();
        PumpEvents();
        frame->Destroy();
        PumpEvents();
    }
    wxSetDefaultAssertHandler();
}

}  // namespace
