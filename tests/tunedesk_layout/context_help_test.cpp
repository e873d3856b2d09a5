// Help texts: the help provider is in place before any window exists, and F1
// on a control asks it for that control's help text.
#include "event_pump.h"
#include "frame_probe.h"

#include <gtest/gtest.h>
#include <wx/cshelp.h>

namespace {

// Keeps the help texts like the installed provider but records what it is
// asked to show instead of popping it up.
class RecordingHelpProvider : public wxSimpleHelpProvider {
public:
    bool ShowHelp(wxWindowBase* window) override
    {
        wxString text = GetHelp(window);
        if (text.empty())
            return false;
        shown.push_back({static_cast<wxWindow*>(window), text});
        return true;
    }
    std::vector<std::pair<wxWindow*, wxString>> shown;
};

// Swaps the global provider for a recording one while in scope. Frames made
// in scope must be gone before it ends, as windows unregister their help
// texts from the provider when they are destroyed.
class ScopedHelpProvider {
public:
    ScopedHelpProvider() : m_previous(wxHelpProvider::Set(&provider)) {}
    ~ScopedHelpProvider() { wxHelpProvider::Set(m_previous); }
    RecordingHelpProvider provider;

private:
    wxHelpProvider* m_previous;
};

void PressF1On(wxWindow* focused)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F1;
    key.SetEventObject(focused);
    focused->GetEventHandler()->ProcessEvent(key);
}

}  // namespace

TEST(ContextHelp, ProviderIsInstalledBeforeTheApplicationStarts)
{
    EXPECT_NE(dynamic_cast<wxHelpControllerHelpProvider*>(wxHelpProvider::Get()), nullptr);
}

TEST(ContextHelp, F1ShowsTheHelpTextOfTheControlItWasPressedOn)
{
    ScopedHelpProvider help;
    {
        std::unique_ptr<FrameMembers> frame(new FrameMembers);  // deleted while the provider is ours
        frame->Show();
        const std::pair<wxWindow*, wxString> cases[] = {
            {frame->m_choicePerCell, "The voltage per cell to slow down or cut off, only if one of the Li-Type is selected"},
            {frame->m_choiceCellCount, "selects if cell-count is fixed to a number or autoetect"},
            {frame->m_spinCtrlMinStartPwm, "The initial torque before any first start"},
            {frame->m_spinCtrlMaxStartPwm, "Maximal Startleistung - The maximum start-power allowed"},
            {frame->m_spinCtrlStRange, "Wirksamer Gasbereich ab Neutralstellung"},
            {frame->m_textCtrlState, ""},  // no help text: nothing pops up
        };
        for (const auto& [control, text] : cases) {
            SCOPED_TRACE(text);
            help.provider.shown.clear();
            PressF1On(control);
            if (text.empty()) {
                EXPECT_TRUE(help.provider.shown.empty());
                continue;
            }
            ASSERT_EQ(help.provider.shown.size(), 1u);
            EXPECT_EQ(help.provider.shown[0].first, control);
            EXPECT_EQ(help.provider.shown[0].second, text);
        }

        // Other keys pass by untouched.
        help.provider.shown.clear();
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_F2;
        key.SetEventObject(frame->m_choicePerCell);
        frame->m_choicePerCell->GetEventHandler()->ProcessEvent(key);
        EXPECT_TRUE(help.provider.shown.empty());
    }
}
