// The worker's side: one command per job over a link object that lives only
// for the job. Everything the window must show travels as posted events.
#include "FirmwareWritePlan.h"
#include "MainFrame.h"
#include "SerCommunication.h"
#include "CommCfg.h"
#include "JobStop.h"
#include "OpenFailureBox.h"
#include "UpdateNotices.h"

#include <chrono>
#include <cstdio>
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
            RunFirmwareWrite(*link, input, result);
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

void FW_MainFrame::RunFirmwareWrite(SerCommunication& link, const WorkerJobInput& job, int& result)
{
    const FirmwareWriteInput& input = job.write;
    link.m_file = std::fopen(job.updateFilePath.c_str(), "rb");
    if (!link.m_file)
        return;

    PostMessage("Downloading File... please Wait!\n");
    SetGaugeProcessValue(0);

    // With the parameters due back, the restore must follow a whole
    // firmware: the firmware write begins it before its last record, and
    // from there no stop keeps it from running to its end.
    WholeWrite restore(WholeWrite::kBeginLater);
    WholeWrite* const restoreDue = input.restoreParams ? &restore : nullptr;
    bool toolTooOld = false;
    const FirmwareWritePlan plan = PlanFirmwareWrite(input.fileHeader, input.bootHeader);
    switch (plan.writeCase) {
    case FirmwareWriteCase::OldFileFormat:
        PostMessage("Old File-Format (V1)!\n");
        [[fallthrough]];
    case FirmwareWriteCase::SmallRecords:
    case FirmwareWriteCase::LargeRecords:
        result = link.WriteMemory(kFirmwareTargetAddress, plan.maxSize, plan.skip, plan.recordSize, restoreDue);
        toolTooOld = link.ImageRefused();
        break;
    case FirmwareWriteCase::BootLoaderTooNew:
        PostWorkerEvent(this, ShowWorkerStateEvent, static_cast<int>(WorkerState::ToolTooOld));
        PostMessage("This Update-Tool is too old for current ESC please use newer\n");
        result = ComError;
        toolTooOld = true;
        break;
    }
    const bool firmwareWhole = result == WriteMemoryOk;
    if (!firmwareWhole)
        restore.End();
    m_firmwareWrite = static_cast<int>(firmwareWhole              ? FirmwareWriteStage::Whole
                                       : link.ImageTransferBegun() ? FirmwareWriteStage::Begun
                                                                   : FirmwareWriteStage::None);
    SetGaugeProcessValue(100);

    bool failed = !firmwareWhole;
    bool restoreFailed = false;
    if (firmwareWhole && restoreDue) {
        PostMessage("Writing config...\n");
        EEConfig_tag params = input.params;
        if (link.WriteEeprom(&params, &restore) == WriteEepromOk) {
            PostMessage("Success!\n");
        } else {
            PostMessage("Fail!\n");
            result = ComError;
            failed = restoreFailed = true;
        }
    }
    if (failed) {
        PostWorkerEvent(this, ShowWorkerStateEvent, static_cast<int>(WorkerState::UpdateFailed));
        const wxString backup = input.hasBackup ? BackupPathText(input.bootHeader) : wxString();
        // After a whole firmware the tool is not to blame, and the user must
        // know that the backup holds the parameters.
        if (restoreFailed)
            PostMessage(FailedRestoreText(restore.SentData(), backup));
        else
            PostMessage("Update failed!\n" +
                        FailedFirmwareText(toolTooOld,
                                           link.ImageTransferBegun() ? FirmwareLeft::Incomplete : FirmwareLeft::Untouched,
                                           backup));
    } else {
        result = WriteMemoryOk;
        PostMessage("Update was successful!");
    }

    m_cmd = 0;
    SetGaugeProcessValue(100);
    std::fclose(link.m_file);
    link.m_file = nullptr;
}
