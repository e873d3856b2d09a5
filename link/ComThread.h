// The controller's boot-loader protocol over the serial port layer: log in,
// let the controller raise the rate, read its headers and parameter record,
// write the record back, check the link, ask for a firmware, start it, read
// the chip identity, and write a firmware image.
//
// One object per job on the worker thread: construct, ComOpen, one command or
// a short sequence, ComClose, delete.
#pragma once

#include "LinkVariant.h"
#include "Records.h"
#include "TransferFailure.h"
#include "ser_posix.h"

#include <atomic>
#include <cstdio>

// Result codes of the link commands (and of the jobs built on them). The
// updater numbers every code from 3 up one higher.
namespace com_result_detail {
constexpr int Code(int configurationProgramValue)
{
    return kFlashpadLink && configurationProgramValue >= 3 ? configurationProgramValue + 1
                                                            : configurationProgramValue;
}
}  // namespace com_result_detail

enum ComResult : int {
    ImageTooLarge = -20,
    ComError = -1,
    WriteMemoryOk = kFlashpadLink ? 13 : 0,
    LoginAborted = 1,
    LoginOk = 2,
    LoginFailed = com_result_detail::Code(3),
    InitEeAck = com_result_detail::Code(6),
    InitEeNak = com_result_detail::Code(7),
    FwInfoOk = com_result_detail::Code(8),
    FwInfoFailed = com_result_detail::Code(9),
    HwInfoOk = com_result_detail::Code(10),
    HwInfoFailed = com_result_detail::Code(11),
    WriteMemoryRejected = kFlashpadLink ? 14 : -1,
    ChipIdOk = com_result_detail::Code(16),
    ChipIdFailed = com_result_detail::Code(17),
    ReadEepromOk = com_result_detail::Code(18),
    ReadEepromFailed = com_result_detail::Code(19),
    WriteEepromOk = com_result_detail::Code(20),
    WriteEepromFailed = com_result_detail::Code(21),
    LinkOk = com_result_detail::Code(22),
    LinkLost = com_result_detail::Code(23),
    Connecting = com_result_detail::Code(24),
};

// The user's stop request: the window writes 1 to stop the running job and 0
// before it starts one; the login wait and the firmware write stop when they
// read exactly 1, and their waits on the line end when it is set.
extern std::atomic<unsigned char> gAbortWorkerThread;

// Byte-order helpers (the controller and the PC are both little-endian, so
// the protocol itself needs neither).
unsigned short SwapWord(unsigned short value);
unsigned int SwapLong(unsigned int value);

// Kind codes of the login's status messages.
constexpr int kPostStatus = 83;
constexpr int kPostWrongAnswer = 82;

class TThread {
public:
    virtual void ComPostMessage(int id, int kind, int value, const char* text) = 0;
#if defined(LINK_FOR_FLASHPAD)
    virtual ~TThread() = default;
#else
protected:
    ~TThread() = default;
#endif
};

class WholeWrite;

class ComThread : public TThread {
public:
    // `port` points into the caller's buffer, which outlives this object.
    ComThread(unsigned int baud, char* port);
    virtual ~ComThread();

    // Status texts of the login; nobody shows them.
    void ComPostMessage(int id, int kind, int value, const char* text) override;
    // Progress of the record transfers and the firmware write, 0 to 100.
    virtual void InformProgress_cb(int percent);
    // A firmware write's image is at risk from the start command's send
    // until its last record goes out: an end in between leaves the target
    // without a whole firmware. Called with true there and false after.
    virtual void InformImageAtRisk_cb(bool /*atRisk*/) {}

    int ComOpen();
    int ComClose();

    int Login();
    int CheckLink();
    int CheckFirmwareInitEE();
    int ReadFwInfo(FW_Header_tag* header);
    int ReadHwInfo(Boot_Header_tag* header);
    void StartFirmware(int unused);
    int ReadChipIdAndSize(device_id_tag* id, const char* cmd);
    int ChangeBaudTarget();
    int ReadEeprom(EEConfig_tag* record);
    // Writes the record, ending whole from its command on. `begunAhead`: a
    // whole write the job began earlier for this one (see WriteMemory),
    // which this write continues and ends; without it, the write is its own.
    int WriteEeprom(EEConfig_tag* record, WholeWrite* begunAhead = nullptr);
    // Writes the firmware image of m_file. With `wholeFromLastRecord`, a
    // write that must follow the firmware (the parameter restore) begins
    // right before the last record goes out: from there on no stop cuts the
    // transfer, so the write that follows takes place unless the transfer
    // fails. A stop that comes first ends the transfer before that record.
    int WriteMemory(unsigned int addr, int maxSize, int skip, int recSize, WholeWrite* wholeFromLastRecord = nullptr);
    // True once a WriteMemory of this object has sent its start command:
    // from then on a write that does not end whole leaves the target
    // without a complete firmware.
    bool ImageTransferBegun() const { return m_imageTransferBegun; }
    // True when the latest WriteMemory ended because the boot loader
    // answered a record with its error byte: a refusal, not a silent or
    // broken line.
    bool ImageRefused() const { return m_imageRefused; }

    // Why the latest WriteMemory or WriteEeprom did not end whole; its kind
    // is None after one that did.
    const TransferFailure& LastFailure() const { return m_failure; }

    // The record size the controller announced to the latest WriteEeprom
    // (what a refused write is told with); -1 when none came whole.
    int AnnouncedRecordSize() const { return m_announcedRecordSize; }

    FILE* m_file;       // firmware image for WriteMemory; opened and closed by the worker
    int m_command;      // job or command number the worker stores; nothing reads it
    int m_postId;       // first argument of every ComPostMessage
    SerPort m_port;     // closed until ComOpen
    char* m_portName;
    unsigned int m_baud;

    // The most a record transfer carries: a write to a controller that asks
    // for a larger record is refused.
    static constexpr int kTransferBufferSize = 2048;

protected:
    // One byte with the serial layer's one-byte time-out; true when it came.
    bool ReadByte(unsigned char& byte);
    // True when the byte went out (a stopped job sends nothing).
    bool SendByte(unsigned char byte);
    void Drain();
    // Sends a one-byte command and reads the `size` bytes of its answer into
    // `block`, draining the line before and after; true when an answer came.
    bool RequestBlock(unsigned char command, void* block, int size);
    // The user asked the job to stop, or the job is being stopped because
    // its window goes away or a newer job replaces it (JobStop.h); never
    // inside a write that must end whole.
    static bool StopRequested();
    // Ends a record transfer that failed: progress back to 0, the line
    // drained; returns `result`.
    int FailTransfer(int result);
    // Ends a firmware write that was stopped (ComError); its close drops
    // what is still queued for the line.
    int StopTransfer();

private:
    // The record write from its command on: 'W', the controller's 'w' and
    // size, then the record padded to that size, each byte acknowledged.
    // ComError when the size is refused (nothing of the record sent). Tells
    // `whole` before the first record byte goes out.
    int SendWriteCommandAndRecord(const EEConfig_tag& record, WholeWrite& whole);
    // WriteMemory's transfer, from its checks to the last record's answer.
    int TransferImage(unsigned int addr, int maxSize, int skip, int recSize, WholeWrite* wholeFromLastRecord);
    void SetImageAtRisk(bool atRisk);
    // Notes why the transfer failed and gives `result`.
    int FailWith(int result, const TransferFailure& failure);

    bool m_transferStopped;
    bool m_imageAtRisk = false;
    TransferFailure m_failure;
    int m_announcedRecordSize;
    bool m_imageTransferBegun = false;
    bool m_imageRefused = false;
};
