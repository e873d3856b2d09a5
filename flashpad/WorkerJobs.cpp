// The worker's side: one command per job over a link object that lives only
// for the job. Everything the window must show travels as posted events.
#include "FirmwareWritePlan.h"
#include "MainFrame.h"
#include "SerCommunication.h"
#include "CommCfg.h"
#include "JobStop.h"
#include "OpenFailureBox.h"
#include "UpdateNotices.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace {

void SleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

void FW_MainFrame::SetGaugeProcessValue(int percent)
{
    m_gaugeValue = percent;
    PostWorkerEvent(this, GaugeProcessUpdateEvent, percent);
}

int FW_MainFrame::DoStateMachine()
{
    // Runs on the worker: it touches no control and, of the window's fields,
    // only the atomic ones and its copies; what it read goes back with the
    // end event.
    const WorkerJobInput& input = m_jobInput;
    auto outcome = std::make_shared<WorkerJobOutcome>();

    // The link keeps a pointer into the name for the whole job.
    std::string portName = ReadPortName();

    auto link = std::make_unique<SerCommunication>(input.baud, portName.data());
    link->m_frame = this;

    int result = link->ComOpen();
    if (result == -1) {
        PostWorkerText(this, SerialErrorPopupEvent, LatestOpenFailureLines());
        m_cmd = 0;
        result = LoginFailed;
    } else {
        switch (input.command) {
        case kCmdConnect:
            link->m_command = kCmdConnect;
            PostMessage("Waiting for target, please apply or cycle power\n");
            if (link->Login() != LoginOk) {
                result = LoginFailed;
                break;
            }
            // The controller answered: the window may show it while the rate
            // is being agreed.
            m_result = Connecting;
            m_cmd = 0;
            PostWorkerEvent(this, ThreadEndEvent, Connecting);
            {
                const int baud = link->ChangeBaudTarget();
                if (baud != ComError)
                    gBaud = baud;
            }
            result = LoginOk;
            break;
        case kCmdCheckFirmware:
            result = link->CheckFirmwareInitEE();
            if (result == InitEeNak)
                PostWorkerEvent(this, ShowWorkerStateEvent, static_cast<int>(WorkerState::NoFirmware));
            break;
        case kCmdReadHwInfo:
            result = link->ReadHwInfo(&outcome->hwHeader);
            outcome->hwHeaderRead = result == HwInfoOk;
            SleepMs(3);
            break;
        case kCmdReadFwInfo:
            result = link->ReadFwInfo(&outcome->fwHeader);
            outcome->fwHeaderRead = result == FwInfoOk;
            SleepMs(9);
            break;
        case kCmdReadParams:
            result = link->ReadEeprom(&outcome->record);
            outcome->recordRead = result == ReadEepromOk;
            PostMessage("Reading config...\n");
            break;
        case kCmdWriteFirmware:
            link->m_command = kCmdWriteFirmware;
            RunFirmwareWrite(*link, input, result, *outcome);
            break;
        default:
            break;
        }
    }

    link->ComClose();
    link.reset();
    m_cmd = 0;
    m_result = result;
    PostWorkerEvent(this, ThreadEndEvent, result, std::move(outcome));
    return result;
}

void FW_MainFrame::RunFirmwareWrite(SerCommunication& link, const WorkerJobInput& job, int& result,
                                    WorkerJobOutcome& outcome)
{
    const FirmwareWriteInput& input = job.write;
    const wxString backup = input.hasBackup ? BackupPathText(input.bootHeader) : wxString();
    FailedFirmwareWrite failure;
    failure.updateFile = job.updateFilePath;
    failure.backup = backup;
    failure.left = m_incompleteFirmwares.Holds(input.bootHeader) ? FirmwareLeft::IncompleteEarlier
                                                                 : FirmwareLeft::Untouched;

    link.m_file = std::fopen(job.updateFilePath.c_str(), "rb");
    if (!link.m_file) {
        failure.why.kind = TransferFailure::FileUnreadable;
        failure.why.reason = std::strerror(errno);
        TellFailedFirmwareWrite(failure, result, outcome);
        return;
    }

    PostMessage("Downloading File... please Wait!\n");
    SetGaugeProcessValue(0);

    // With the parameters due back, the restore must follow a whole
    // firmware: the firmware write begins it before its last record, and
    // from there no stop keeps it from running to its end.
    WholeWrite restore(WholeWrite::kBeginLater);
    WholeWrite* const restoreDue = input.restoreParams ? &restore : nullptr;
    const FirmwareWritePlan plan = PlanFirmwareWrite(input.fileHeader, input.bootHeader);
    switch (plan.writeCase) {
    case FirmwareWriteCase::OldFileFormat:
        PostMessage("Old File-Format (V1)!\n");
        [[fallthrough]];
    case FirmwareWriteCase::SmallRecords:
    case FirmwareWriteCase::LargeRecords:
        result = link.WriteMemory(kFirmwareTargetAddress, plan.maxSize, plan.skip, plan.recordSize, restoreDue);
        failure.refused = link.ImageRefused();
        failure.why = link.LastFailure();
        break;
    case FirmwareWriteCase::BootLoaderTooNew:
        PostWorkerEvent(this, ShowWorkerStateEvent, static_cast<int>(WorkerState::ToolTooOld));
        PostMessage("This Update-Tool is too old for current ESC please use newer\n");
        result = ComError;
        failure.bootLoaderTooNew = true;
        break;
    }
    const bool firmwareWhole = result == WriteMemoryOk;
    if (!firmwareWhole)
        restore.End();
    if (link.ImageTransferBegun()) {
        m_incompleteFirmwares.NoteWrite(input.bootHeader, firmwareWhole);
        failure.left = FirmwareLeft::Incomplete;
    }
    m_firmwareWrite = static_cast<int>(firmwareWhole              ? FirmwareWriteStage::Whole
                                       : link.ImageTransferBegun() ? FirmwareWriteStage::Begun
                                                                   : FirmwareWriteStage::None);
    SetGaugeProcessValue(100);

    bool restored = true;
    if (firmwareWhole && restoreDue) {
        PostMessage("Writing config...\n");
        EEConfig_tag params = input.params;
        restored = link.WriteEeprom(&params, &restore) == WriteEepromOk;
        PostMessage(restored ? "Success!\n" : "Fail!\n");
    }
    if (!firmwareWhole) {
        TellFailedFirmwareWrite(failure, result, outcome);
    } else if (!restored) {
        result = ComError;
        PostWorkerEvent(this, ShowWorkerStateEvent, static_cast<int>(WorkerState::UpdateFailed));
        // After a whole firmware the tool is not to blame, and the user must
        // know that the backup holds the parameters.
        PostMessage(FailedRestoreText(restore.SentData(), link.LastFailure(), backup));
        outcome.failureCaption = wxT("Parameters not restored");
        outcome.failureParagraphs = FailedRestoreParagraphs(restore.SentData(), link.LastFailure(), backup);
    } else {
        result = WriteMemoryOk;
        PostMessage("Update was successful!");
    }

    m_cmd = 0;
    SetGaugeProcessValue(100);
    std::fclose(link.m_file);
    link.m_file = nullptr;
}

void FW_MainFrame::TellFailedFirmwareWrite(const FailedFirmwareWrite& failure, int result, WorkerJobOutcome& outcome)
{
    PostWorkerEvent(this, ShowWorkerStateEvent, static_cast<int>(WorkerState::UpdateFailed));
    PostMessage("Update failed!\n" + FailedFirmwareText(failure));
    // The user who stopped the update before anything went out reads all
    // there is in the log.
    if (failure.why.kind == TransferFailure::Stopped && failure.left != FirmwareLeft::Incomplete)
        return;
    // Where the result brings the "Connection Error!" box, the box says it all.
    outcome.failureCaption = result == WriteMemoryRejected ? wxT("Error") : wxT("Update failed");
    outcome.failureParagraphs = FailedFirmwareParagraphs(failure);
    if (result == WriteMemoryRejected)
        outcome.failureParagraphs.insert(outcome.failureParagraphs.begin(), wxT("Connection Error!"));
}
