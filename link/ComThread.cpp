#include "ComThread.h"
#include "JobStop.h"

#include <cstdarg>
#include <cstring>
#include <unistd.h>

std::atomic<unsigned char> gAbortWorkerThread{0};

namespace {

constexpr unsigned char kLoginByte = 0xEA;
constexpr unsigned char kControllerHello = 0x40;  // '@'
constexpr int kRecordSize = static_cast<int>(sizeof(EEConfig_tag));
constexpr long kLowestRate = 9600;
constexpr long kHighestRate = 115200;

}  // namespace

void LinkSay(const char* format, ...)
{
    if (!kLinkTalks)
        return;
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}

unsigned short SwapWord(unsigned short value)
{
    return static_cast<unsigned short>((value >> 8) | (value << 8));
}

unsigned int SwapLong(unsigned int value)
{
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

ComThread::ComThread(unsigned int baud, char* port)
    : m_file(nullptr),
      m_command(0),
      m_postId(0),
      m_port(kSerPortClosed),
      m_portName(port),
      m_baud(baud),
      m_transferStopped(false),
      m_announcedRecordSize(-1)
{
}

ComThread::~ComThread() = default;

void ComThread::ComPostMessage(int, int, int, const char*)
{
}

void ComThread::InformProgress_cb(int percent)
{
    LinkSay("percent%d\n", percent);
}

int ComThread::ComOpen()
{
    if (m_baud == 0)
        return 0;
    ser_forget_open_failure();
    return serdev->open(m_portName, m_baud, &m_port);
}

int ComThread::ComClose()
{
    // After a stop, what is still queued for the line is dropped: closing a
    // serial port waits until the line has carried its queued output (about
    // 2 s for a firmware record at 9600 baud). After a job that ended
    // normally it goes out (the start command of the firmware, for one).
    if (m_port != kSerPortClosed && (m_transferStopped || JobBeingStopped()))
        serdev->flush(&m_port);
    serdev->close(&m_port);
    return 0;
}

bool ComThread::ReadByte(unsigned char& byte)
{
    return serdev->recv(&m_port, &byte, 1) == 0;
}

bool ComThread::SendByte(unsigned char byte)
{
    return serdev->send(&m_port, &byte, 1) == 0;
}

void ComThread::Drain()
{
    serdev->drain(&m_port, 0);
}

bool ComThread::StopRequested()
{
    return !InWholeWrite() && (gAbortWorkerThread.load() == 1 || JobBeingStopped());
}

int ComThread::Login()
{
    // The user's stop request ends this wait, also while the line talks.
    UserAbortEndsWaits abortEndsWaits(gAbortWorkerThread);

    ComPostMessage(m_postId, kPostStatus, 0, "Warte auf LOGIN ...");
    Drain();
    SendByte(kLoginByte);

    // Wait, without a time limit, until the controller's power comes on and
    // its boot loader answers.
    unsigned char answer = 0;
    for (;;) {
        if (StopRequested())
            return LoginAborted;
        if (m_port == kSerPortClosed)
            return LoginFailed;  // the port broke: no controller can answer any more
        if (ReadByte(answer) && (answer == kControllerHello || answer == '#'))
            break;
    }

    SendByte(kLoginByte);
    ComPostMessage(m_postId, kPostStatus, 0, "Verbindungsaufbau...");
    int ret = serdev->recv(&m_port, &answer, 1);
    Drain();
    if (ret == 0 && answer == '#')
        return LoginOk;

    char text[64];
    snprintf(text, sizeof text, "Falsche Antwort: %c , ret: %d\n", answer, ret);
    ComPostMessage(m_postId, kPostWrongAnswer, 0, text);
    return LoginFailed;
}

int ComThread::CheckLink()
{
    Drain();
    SendByte(kLoginByte);
    unsigned char answer = 0;
    if (ReadByte(answer) && answer == '#')
        return LinkOk;
    return LinkLost;
}

int ComThread::CheckFirmwareInitEE()
{
    Drain();
    SendByte('I');
    unsigned char answer = 0;
    bool came = ReadByte(answer);
    Drain();
    if (!came || answer == '-')
        return InitEeNak;
    return InitEeAck;
}

bool ComThread::RequestBlock(unsigned char command, void* block, int size)
{
    Drain();
    SendByte(command);
    int ret = serdev->recv(&m_port, static_cast<unsigned char*>(block), size);
    Drain();
    return ret == 0;
}

int ComThread::ReadFwInfo(FW_Header_tag* header)
{
    return RequestBlock('F', header, sizeof(FW_Header_tag)) ? FwInfoOk : FwInfoFailed;
}

int ComThread::ReadHwInfo(Boot_Header_tag* header)
{
    return RequestBlock('H', header, sizeof(Boot_Header_tag)) ? HwInfoOk : HwInfoFailed;
}

void ComThread::StartFirmware(int)
{
    Drain();
    SendByte('X');
}

int ComThread::ReadChipIdAndSize(device_id_tag* id, const char* cmd)
{
    serdev->send(&m_port, reinterpret_cast<const unsigned char*>(cmd), 9);
    int ret = serdev->recv(&m_port, reinterpret_cast<unsigned char*>(id), sizeof(device_id_tag));
    Drain();
    return ret == 0 ? ChipIdOk : ChipIdFailed;
}

int ComThread::ChangeBaudTarget()
{
    SendByte('B');
    uint32_t rate = 9600;  // a short answer replaces only the low-order bytes it brings
    int ret = serdev->recv(&m_port, reinterpret_cast<unsigned char*>(&rate), sizeof rate);
    if (ret != 0) {
        LinkSay("Change-Baud Failed answer was: %d\n", static_cast<int>(rate));
        return ComError;
    }

    // A rate the port cannot be set to counts as an invalid answer, also
    // when it lies within the range.
    if (rate >= kLowestRate && rate <= kHighestRate && ser_baud_known(rate)) {
        SendByte('b');
    } else {
        LinkSay("Ungueltige Antwort als Baudrate versuche Default 9600...\n");
        rate = 9600;
    }
    // The port changes its rate only after a pause that leaves the controller
    // time to change its own.
    usleep(90000);
    serdev->setspeed(&m_port, rate);
    serdev->drain(&m_port, kLinkTalks ? 1 : 0);
    return static_cast<int>(rate);
}

int ComThread::StopTransfer()
{
    m_transferStopped = true;
    m_failure = TransferFailure();
    m_failure.kind = TransferFailure::Stopped;
    return ComError;
}

int ComThread::FailTransfer(int result)
{
    InformProgress_cb(0);
    Drain();
    return result;
}

int ComThread::ReadEeprom(EEConfig_tag* record)
{
    unsigned char buffer[kTransferBufferSize];
    memset(buffer, 0, sizeof buffer);

    Drain();
    SendByte('R');
    unsigned char answer = 0;
    if (!ReadByte(answer) || answer != 'r')
        return FailTransfer(ReadEepromFailed);
    for (int i = 0; i < kRecordSize; ++i) {
        if (!ReadByte(buffer[i])) {
            // A record cut short is no record: taking it would back up, show
            // or later write back zeros in place of the missing bytes.
            return FailTransfer(ReadEepromFailed);
        }
        InformProgress_cb(100 * i / kRecordSize);
    }
    Drain();
    memcpy(record, buffer, kRecordSize);
    InformProgress_cb(100);
    return ReadEepromOk;
}

int ComThread::WriteEeprom(EEConfig_tag* record, WholeWrite* begunAhead)
{
    m_announcedRecordSize = -1;
    m_failure = TransferFailure();
    ser_forget_line_failure();
    // From its command on, the write ends whole: a controller that has
    // taken 'W' reads whatever comes next as its record, so a write left
    // there would let the next job's login byte or command land in it.
    // No stop ends a wait from here; the handshake's time-outs, a refused
    // size and a controller that stops acknowledging still do. A write
    // begun ahead covers the drain before the command as well.
    WholeWrite own(WholeWrite::kBeginLater);
    WholeWrite& whole = begunAhead ? *begunAhead : own;
    if (!begunAhead)
        Drain();
    if (!whole.Begin()) {
        m_failure.kind = TransferFailure::Stopped;
        return FailTransfer(WriteEepromFailed);
    }
    if (begunAhead)
        Drain();
    const int result = SendWriteCommandAndRecord(*record, whole);
    whole.End();
    if (result != ComError)
        Drain();
    return result;
}

int ComThread::SendWriteCommandAndRecord(const EEConfig_tag& record, WholeWrite& whole)
{
    unsigned char buffer[kTransferBufferSize];
    memset(buffer, 0, sizeof buffer);

    SendByte('W');
    unsigned char answer = 0;
    const bool came = ReadByte(answer);
    if (!came || answer != 'w') {
        if (came) {
            m_failure.kind = TransferFailure::UnusedAnswer;
            m_failure.answer = answer;
        } else {
            m_failure = LineTransferFailure();
        }
        InformProgress_cb(0);
        return WriteEepromFailed;
    }
    unsigned char low = 0;
    unsigned char high = 0;
    const bool lowCame = ReadByte(low);
    const bool highCame = ReadByte(high);
    const int size = low | (high << 8);
    if (lowCame && highCame)
        m_announcedRecordSize = size;

    // The controller's record must hold ours, and what it asks for must fit
    // the transfer buffer: otherwise nothing is sent.
    if (size < kRecordSize || size > kTransferBufferSize) {
        LinkSay("EE-Prom-Datensatz zu groß fuer Bootlader: Bytes:%d, Es wird sicherheitshalber nichts "
                "geschrieben!\n",
                kRecordSize);
        if (lowCame && highCame) {
            m_failure.kind = TransferFailure::SizeRefused;
            m_failure.answer = size;
        } else {
            m_failure = LineTransferFailure();
        }
        return ComError;
    }

    memcpy(buffer, &record, kRecordSize);
    whole.SendingData();
    int sent = 0;
    for (int i = 0; i < size; ++i) {
        SendByte(buffer[i]);
        ++sent;
        unsigned char ack = 0;
        if (!ReadByte(ack)) {
            m_failure = LineTransferFailure();
            break;
        }
        InformProgress_cb(100 * (i + 1) / size);
    }
    // A controller that stops acknowledging before it has the whole record
    // holds a partly written one: that is no successful write. A missing
    // acknowledgement of the very last byte still counts, every byte went out.
    if (sent != size)
        return WriteEepromFailed;
    m_failure = TransferFailure();
    return WriteEepromOk;
}
