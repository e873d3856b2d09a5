// The Read, Connect and Write buttons, the worker's job state machine and the
// events that carry its results and progress back to the window thread.
#include "Velkor_ConfigMainFrame.h"

#include "LogValues.h"
#include "SerCommunication.h"
#include "CommCfg.h"
#include "DestroyedFromOutside.h"
#include "FirmwareVersion.h"
#include "OpenFailureBox.h"

#include <cstdio>
#include <memory>

void Velkor_ConfigMainFrame::ConnectEvents()
{
    Connect(kSerialErrorPopupEventId, MyWorkerThreadEvent,
            wxCommandEventHandler(Velkor_ConfigMainFrame::OnShowErrorSerialEvent));
    Connect(kThreadEndEventId, MyWorkerThreadEvent, wxCommandEventHandler(Velkor_ConfigMainFrame::OnThreadEndEvent));
    Connect(kGaugeProcessUpdateEventId, MyWorkerThreadEvent,
            wxCommandEventHandler(Velkor_ConfigMainFrame::OnProcessGaugeEvent));
    // A parameter write under way ends whole before the window goes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseAfterWorker(*this, {m_gaugeProgress}); });
    CloseWhenDestroyedFromOutside(*this);
}

void Velkor_ConfigMainFrame::StartJob(int job)
{
    // A worker that still runs (a connect past its login) has an out-of-date
    // result: it is stopped at once, and once it has ended nothing else
    // reads the job's copies. One that writes the record is never waited for.
    if (!StopWorker())
        return;
    // A connect starts at 9600, also when the stopped one had agreed on a
    // faster rate and stored it.
    if (job == kJobConnect)
        m_baudRate = 9600;

    gAbortWorkerThread = 0;
    m_jobNumber = job;
    ++m_jobEndsToCome;
    m_jobInput.job = job;
    m_jobInput.baud = m_baudRate;
    m_jobInput.record = m_config;
    m_jobInput.hwHeader = m_hwHeader;
    m_jobInput.fwHeader = m_fwHeader;

    if (!StartWorker()) {
        std::fprintf(stderr, "the worker thread could not be started\n");
        m_jobNumber = kJobIdle;
        m_jobResult = LoginFailed;
        PostWorkerEvent(this, ThreadEndEvent, LoginFailed);
    }
}

bool Velkor_ConfigMainFrame::LastJobStillEnding() const
{
    return m_jobNumber == kJobIdle && m_jobEndsToCome > 0;
}

void Velkor_ConfigMainFrame::OnButtonReadClicked(wxCommandEvent&)
{
    if (LastJobStillEnding()) {
        wxBell();
        return;
    }
    if (m_jobNumber == kJobIdle)
        StartJob(kJobReadRecord);
}

void Velkor_ConfigMainFrame::OnButtonConnectClicked(wxCommandEvent&)
{
    m_textCtrlState->ChangeValue(wxEmptyString);
    m_baudRate = 9600;

    int job = m_jobNumber;
    if (job == kJobIdle) {
        m_buttonConnect->SetLabel(wxT("Abort"));
        m_gaugeProgress->SetValue(0);
        ShowState(wxT("Waiting for target, please apply or cycle power\n"));
        StartJob(kJobConnect);
    } else if (job == kJobConnect) {
        // Still waiting for the login: the worker ends the job as a failed connect.
        gAbortWorkerThread = 1;
        m_buttonConnect->SetLabel(wxT("Connect"));
        m_buttonRead->Disable();
        m_buttonWrite->Disable();
    }
}

void Velkor_ConfigMainFrame::OnButtonWriteClicked(wxCommandEvent&)
{
    // Refused before the check: the record and headers it would judge are
    // about to be replaced by what the connect reads.
    if (LastJobStillEnding()) {
        wxBell();
        return;
    }
    if (!CheckCompat())
        return;
    if (m_jobNumber != kJobIdle)
        return;

    m_jobNumber = kJobWriteRecord;
    CopyWidgetValuesToConfig();

    // A written record starts its battery, current, temperature and spin-speed
    // logs afresh; the other logged values stay.
    ResetLogForWrite(m_config);

    StartJob(kJobWriteRecord);
}

wxThread::ExitCode Velkor_ConfigMainFrame::Entry()
{
    DoStateMachine();
    return nullptr;
}

int Velkor_ConfigMainFrame::DoStateMachine()
{
    // Runs on the worker: it touches no control and, of the window's fields,
    // only the atomic ones; everything it read goes back with the end event.
    const WorkerJobInput& input = m_jobInput;
    auto outcome = std::make_shared<WorkerJobOutcome>();

    // The link keeps a pointer into the name for the whole job.
    std::string portName = ReadPortName();

    auto link = std::make_unique<SerCommunication>(input.baud, portName.data());
    link->m_frame = this;

    int result = LoginFailed;
    // The window counts as idle from here on and may start the next job.
    bool windowIdle = false;
    if (link->ComOpen() == -1) {
        PostWorkerText(this, SerialErrorPopupEvent, LatestOpenFailureLines());
    } else if (input.job == kJobReadRecord) {
        outcome->record = input.record;
        result = link->ReadEeprom(&outcome->record);
        outcome->recordRead = result == ReadEepromOk;
    } else if (input.job == kJobWriteRecord) {
        EEConfig_tag record = input.record;
        result = link->WriteEeprom(&record);
        outcome->announcedRecordSize = link->AnnouncedRecordSize();
    } else if (input.job == kJobConnect) {
        link->m_command = kJobConnect;
        if (link->Login() == LoginOk) {
            m_jobResult = Connecting;
            m_jobNumber = kJobIdle;
            windowIdle = true;
            PostWorkerEvent(this, ThreadEndEvent, Connecting);

            int agreed = link->ChangeBaudTarget();
            if (agreed != ComError)
                m_baudRate = static_cast<unsigned>(agreed);

            outcome->hwHeader = input.hwHeader;
            outcome->hwHeaderRead = link->ReadHwInfo(&outcome->hwHeader) == HwInfoOk;

            outcome->fwHeader = input.fwHeader;
            if (link->ReadFwInfo(&outcome->fwHeader) == FwInfoOk) {
                outcome->fwHeaderRead = true;
                outcome->fwMatchesHw = FirmwareBelongsTo(outcome->fwHeader, outcome->hwHeader);
                outcome->serialNrText =
                    outcome->fwMatchesHw ? std::to_string(outcome->hwHeader.SN) : std::string("  Not Valid!");
                outcome->fwVersionText = FirmwareVersionText(outcome->fwHeader.Version);
            }

            outcome->record = input.record;
            outcome->recordRead = link->ReadEeprom(&outcome->record) == ReadEepromOk;
            result = outcome->recordRead ? LoginOk : LoginFailed;
            m_gaugePercent = 100;
        }
    }

    link->ComClose();
    link.reset();

    // A job that the window started after the login keeps its number, so
    // this end event arrives as an out-of-date one.
    if (!windowIdle)
        m_jobNumber = kJobIdle;
    m_jobResult = result;
    PostWorkerEvent(this, ThreadEndEvent, result, std::move(outcome));
    return result;
}

void Velkor_ConfigMainFrame::OnProcessGaugeEvent(wxCommandEvent& event)
{
    m_gaugeProgress->SetValue(event.GetInt());
}

void Velkor_ConfigMainFrame::OnShowErrorSerialEvent(wxCommandEvent& event)
{
    if (CloseBegun())
        return;
    // The event carries the port the worker tried and why it did not open.
    ShowOpenFailureBox(this, wxT("Interface could not be opend!\n please Check comm-settings!"), event.GetString());
}
