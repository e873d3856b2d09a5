/*
 * Runs an update with no user present. One object is both a timer that checks the window every 100
 * ms and a modal dialog hook that answers boxes instead of showing them. Notify waits while a
 * command or worker is busy, presses Update once it is enabled, and on the next idle tick prints
 * the result and closes the window.
 */
#include "AutomatedUpdate.h"

#include "MainFrame.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

class AutomatedUpdate : public wxTimer, public wxModalDialogHook {
public:
    explicit AutomatedUpdate(FW_MainFrame* frame) : m_frame(frame)
    {
        m_frame->m_checkBoxSaveConfig->SetValue(true);
        wxModalDialogHook::Register();
        // Stops the timer as the frame goes, so that Notify does not reach a destroyed frame; Skip
        // lets other handlers see the event.
        m_frame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == m_frame)
                Stop();
            event.Skip();
        });
        wxTimer::Start(100);
    }
    ~AutomatedUpdate() override { wxModalDialogHook::Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        // Any return other than wxID_NONE skips showing the dialog and becomes its result: Yes for
        // a Yes/No message box, OK otherwise.
        return box && (box->GetMessageDialogStyle() & wxYES_NO) ? wxID_YES : wxID_OK;
    }
    void Exit(wxDialog*) override {}

    void Notify() override
    {
        // Between the steps of the connect sequence, either m_cmd is set or the worker runs, so
        // the press waits until the sequence has settled.
        if (m_frame->m_cmd != 0 || m_frame->IsWorkerRunning())
            return;
        if (!m_updateStarted) {
            if (!m_frame->m_buttonUpdate->IsEnabled())
                return;
            m_updateStarted = true;
            wxCommandEvent click(wxEVT_BUTTON, m_frame->m_buttonUpdate->GetId());
            click.SetEventObject(m_frame->m_buttonUpdate);
            m_frame->m_buttonUpdate->GetEventHandler()->ProcessEvent(click);
            return;
        }
        // Reached on the first idle tick after the press, once the command it started has ended.
        Stop();
        std::printf("automated update result: %d\n", m_frame->m_result.load());
        std::fflush(stdout);
        m_frame->Close(true);
    }

private:
    FW_MainFrame* m_frame;
    bool m_updateStarted = false;
};

void StartAutomatedUpdateIfAsked(FW_MainFrame* frame)
{
    const char* asked = std::getenv("FLASHPAD_AUTOMATED_UPDATE");
    if (!asked || std::strcmp(asked, "1") != 0)
        return;
    // Lives as long as the program.
    static AutomatedUpdate* automation = new AutomatedUpdate(frame);
    (void)automation;
}
