// Operating modes: the "Mode Setting" radio box and the presets it applies.
#include "Velkor_ConfigMainFrame.h"

#include "ModePresets.h"
#include "ParentlessBoxes.h"

#include <wx/msgdlg.h>

namespace {

bool AskYes(const MessageText& text)
{
    return AskWithoutParent(wxString::FromUTF8(text.message), wxString::FromUTF8(text.caption));
}

void Notify(wxWindow* parent, const MessageText& text)
{
    wxMessageBox(wxString::FromUTF8(text.message), wxString::FromUTF8(text.caption), wxOK | wxICON_INFORMATION,
                 parent);
}

} // namespace

void Velkor_ConfigMainFrame::OnRadioModeChanged(wxCommandEvent&)
{
    const int item = m_radioBoxModeSetting->GetSelection();
    bool switched = false;
    // A refused change shows only the notice and leaves switched false, so the selection is put
    // back below.
    if (ModeChangeRefused(m_config.ProgrammedMode, item))
        Notify(this, ModeNotices::kNotTaught);
    else
        switched = PerformModeSwitch(item);

    if (switched) {
        EvalSpinUp();
        return;
    }
    // Reached after a refusal, an invalid plan or a declined question; the radio box returns to
    // what ModeSelectionToRestore gives for m_modeIndex, and keeps the new item when it gives
    // nothing.
    if (const std::optional<int> previous = ModeSelectionToRestore(m_modeIndex))
        m_radioBoxModeSetting->SetSelection(*previous);
}

bool Velkor_ConfigMainFrame::PerformModeSwitch(int item)
{
    const ModeSwitchPlan plan = PlanModeSwitch(m_config, item);
    if (!plan.valid)
        return false;
    // Declining here leaves m_config untouched, since no field has been set yet.
    if (plan.question && !AskYes(*plan.question))
        return false;

    // The plan decides whether its notice comes before or after the preset fields are applied; the
    // mode code is stored only after the fields.
    if (plan.notice && !plan.noticeAfterFields)
        Notify(this, *plan.notice);
    ApplyPresetFields(m_config, item);
    if (plan.notice && plan.noticeAfterFields)
        Notify(this, *plan.notice);
    m_config.ProgrammedMode = kModeCodes[item];

    CopyValuesToWidgets();
    return true;
}
