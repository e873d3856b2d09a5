/*
 * Simulates a serial controller on a pseudo-terminal. The constructor opens the master side, holds
 * the slave side open in raw mode and starts a thread running Run. Each pass of Run applies
 * unplugging and a due power-on, sends the periodic talk byte, reads at most one byte and passes
 * it to Dispatch. Dispatch tries the raw hook, the silent list, queued scripted replies and then
 * the handlers, which reach the controller only through Line. Shared state sits under m_mutex, and
 * the Wait methods block on m_receivedChanged or m_holdChanged, which the thread notifies.
 */
#include "sim_controller.h"
#include "sim_firmware.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace escsim {

namespace {

// Bounds each poll and sleep, so the thread notices stop, unplug and power changes within about
// this many milliseconds.
constexpr int kPollSliceMs = 20;  // how often the simulator looks at its controls

// Any speed not listed gives 0, the same value LineBaud returns when the attributes cannot be
// read.
long SpeedToBaud(speed_t speed)
{
    switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

// Raw mode keeps the terminal driver from echoing or editing bytes. A failed tcgetattr leaves the
// settings as they were.
void MakeRaw(int fd)
{
    termios tio;
    if (tcgetattr(fd, &tio) != 0)
        return;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    tcsetattr(fd, TCSANOW, &tio);
}

}  // namespace

// The whole record is first filled with i*7+3, truncated to a byte, so bytes no assignment below
// touches keep a recognisable pattern: byte 2 holds 17, byte 40 holds 283 - 256 = 27.
State DefaultState()
{
    State s;
    auto* raw = reinterpret_cast<uint8_t*>(&s.eeprom);
    for (size_t i = 0; i < sizeof s.eeprom; ++i)
        raw[i] = static_cast<uint8_t>(i * 7 + 3);  // reserved bytes keep this pattern
    EEConfig_tag& e = s.eeprom;
    e.Id = kRecordIdValid;
    e.SetupStatus = 0;
    e.PpmPeriod = 20000;
    e.StickRange = 1000;
    e.StickZero = 1100;
    e.BrakePwm = 0;
    e.BattType = 1;
    e.SoftAccel = 20;
    e.MinStartPwm = 20;
    e.MaxStartPwm = 60;
    e.Timing = 2;
    e.Autotiming = 1;
    e.BeepSilentNot = 1;
    e.PGainFilt = 64;
    e.PGainFilter = 8;
    e.PwmFreq = 1;
    e.FreeRunDemand = 1;
    e.BattLimit = 0;
    e.KMotor = 0;
    e.DisableGovMode = 0;
    e.PGain = 64;
    e.IGain = 32;
    e.DGain = 0;
    e.BrownOutResets = 0;
    e.TempHigh = 0;
    e.TxDropout = 1;
    e.OverCurrent = 0;
    e.BattLow = 0;
    e.DataSetVersion = kDataSetVersion;
    e.LockSetup = 0;
    e.LiCellCount = 0;
    e.BrakeLimit = 0xFF;
    e.CurrentGain = 1024;
    e.CutOffVoltageNr = 3;
    e.PowerCutOffType = 0;
    e.MagnetPoles = 5;
    e.SigInType = 0;
    e.CurrentLimit = 15000;
    e.BecVoltage = 60;
    e.CalIGain = 0;
    e.CalIOffset = 0;
    e.mAhLimit = 0;
    e.Telemrie = 1;
    e.PinionTooths = 12;
    e.MainGearTooths = 120;
    e.VoltageBattMinDigits = 2210;
    e.VoltageBattMaxDigits = 2520;
    e.PrimCurrentMinDigits = 0;
    e.PrimCurrentMaxDigits = 4550;
    e.TempAmpMinDigits = 62;
    e.TempAmpMaxDigits = 95;
    e.mAhPrim = 210;
    e.ProgrammedMode = 0x72;
    e.Signature = kRecordSignatureCurrent;
    e.CRC = kRecordMarker;

    // Value-initialising the header first leaves every field not set below at zero.
    s.hw = Boot_Header_tag{};
    s.hw.ID = 0x00C0FFEE;
    s.hw.SN = 4711;
    s.hw.COMP = 0;
    s.hw.Version = 10;  // boot loader 10: 2048-byte firmware records
    s.hw.Type = 3;
    s.hw.Variant = 1;
    s.hw.Size = 0x8000;
    s.hw.AmpGain = 0xFFFF;

    s.fw = FW_Header_tag{};
    s.fw.ID = s.hw.ID;
    s.fw.SN = s.hw.SN;
    s.fw.Version = 103300;
    s.fw.Type = 3;
    s.fw.Variant = 1;
    s.fw.Size = 0x6000;
    // Matches the size of the record that the kReadEeprom handler sends after its 'r'.
    s.fw.EESize = sizeof(EEConfig_tag);

    s.chip = device_id_tag{0x1E95, 0x0F00, 0x12345678u, 0x9ABCDEF0u, 0x8000, 0x0001};
    return s;
}

// With a negative power-on delay the constructor schedules no power-on, so the controller stays
// off until PowerOn. Talk does not check power, so the talk byte still goes out every everyMs.
State TalkingWhileOff(int everyMs)
{
    State s = DefaultState();
    s.settings.powerOnDelayMs = -1;
    s.settings.talkEveryMs = everyMs;
    return s;
}

// ---------------------------------------------------------------------------
// Line

bool Line::Read(uint8_t& byte, int timeoutMs)
{
    return m_owner.ReadByte(byte, timeoutMs);
}

// The timeout applies to each byte, not to the whole read, and a missed byte ends the read early,
// so the result can be shorter than count.
Bytes Line::Read(size_t count, int timeoutMs)
{
    Bytes out;
    uint8_t byte = 0;
    while (out.size() < count && m_owner.ReadByte(byte, timeoutMs))
        out.push_back(byte);
    return out;
}

void Line::Send(const Bytes& bytes)
{
    if (!bytes.empty())
        m_owner.WriteAll(bytes.data(), bytes.size());
}

void Line::Send(uint8_t byte)
{
    m_owner.WriteAll(&byte, 1);
}

void Line::Send(const void* data, size_t size)
{
    m_owner.WriteAll(data, size);
}

// Waits delayMs before the first byte and gapMs between bytes, never after the last: three bytes
// with delay 10 and gap 5 wait 10 + 5 + 5 = 20 ms, plus any pacing.
void Line::Play(const Reply& reply)
{
    Sleep(reply.delayMs);
    for (size_t i = 0; i < reply.bytes.size(); ++i) {
        if (i > 0)
            Sleep(reply.gapMs);
        Send(reply.bytes[i]);
    }
}

// A zero or negative ms returns at once, and a stopping simulator cuts the wait short within one
// slice.
void Line::Sleep(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end && !m_owner.Stopping())
        std::this_thread::sleep_for(std::min<Clock::duration>(end - Clock::now(), std::chrono::milliseconds(kPollSliceMs)));
}

State Line::Snapshot() const
{
    return m_owner.Snapshot();
}

void Line::Update(const std::function<void(State&)>& change)
{
    m_owner.Update(change);
}

// ---------------------------------------------------------------------------
// SimController

SimController::SimController(const State& initial)
    : m_created(Clock::now()), m_state(initial), m_firmware(std::make_unique<FirmwareLoader>())
{
    // The controller starts without power whatever the initial state says; Run turns it on when a
    // scheduled power-on falls due.
    m_state.powered = false;
    // The master must be granted and unlocked before its slave side can be opened. O_NOCTTY keeps
    // it from becoming the process's controlling terminal.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        throw std::runtime_error(std::string("cannot create a pseudo-terminal: ") + strerror(errno));
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0)
        throw std::runtime_error("cannot name the pseudo-terminal");
    m_portPath = name;
    // Holding the slave side open keeps the terminal's settings alive between programs and gives
    // LineBaud a descriptor from which to read the rate a program set.
    m_slaveHold = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveHold < 0)
        throw std::runtime_error(std::string("cannot open ") + name + ": " + strerror(errno));
    MakeRaw(m_slaveHold);

    // A delay of 500 schedules power-on 500 ms after creation, and Run applies it on its first
    // pass after that moment.
    if (initial.settings.powerOnDelayMs >= 0) {
        m_powerOnPending = true;
        m_powerOnAt = m_created + std::chrono::milliseconds(initial.settings.powerOnDelayMs);
    }
    // The handlers must be installed before the thread starts, because InstallStandardHandlers
    // fills m_handlers without taking the mutex.
    InstallStandardHandlers();
    m_thread = std::thread([this] { Run(); });
}

// m_stop is set under the mutex and a thread blocked in WaitWhileHeld is woken. The join comes
// before the closes, so the thread never touches a closed descriptor. Descriptors already closed
// by an unplug are -1 and are skipped.
SimController::~SimController()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_holdChanged.notify_all();
    m_thread.join();
    if (m_slaveHold >= 0)
        close(m_slaveHold);
    if (m_master >= 0)
        close(m_master);
}

// Truncates any earlier map and writes one line: a fixed device name, the COM name and the
// terminal path, such as \Device\VCP0 COM7 /dev/pts/3. Returns false when opening or writing
// fails.
bool SimController::WriteSerialMap(const std::string& file, const std::string& comName) const
{
    std::ofstream out(file, std::ios::trunc);
    if (!out)
        return false;
    out << "\\Device\\VCP0 " << comName << " " << m_portPath << "\n";
    return static_cast<bool>(out);
}

State SimController::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

// change runs with the mutex held, so it must not call Snapshot, Update, Stopping or anything else
// that locks it.
void SimController::Update(const std::function<void(State&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_state);
}

// Replies queued for a command are used first in, first out, one per arrival of that command,
// ahead of its handler.
void SimController::Script(uint8_t command, Reply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[command].push_back(std::move(reply));
}

// An empty handler removes the entry, so the command then gets no answer unless a scripted reply
// is queued.
void SimController::SetHandler(uint8_t command, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (handler)
        m_handlers[command] = std::move(handler);
    else
        m_handlers.erase(command);
}

void SimController::SetRawHook(RawHook hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rawHook = std::move(hook);
}

// Arms one hold: the next arrival of command blocks Dispatch in WaitWhileHeld. Arming clears any
// earlier release.
void SimController::HoldAt(uint8_t command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdCommand = command;
    m_holdReleased = false;
}

// If this runs before the held command arrives, that command passes without blocking, because the
// flag stays set until the next HoldAt.
void SimController::ReleaseHold()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdReleased = true;
    }
    m_holdChanged.notify_all();
}

// The hold is disarmed before waiting, so a later copy of the same byte passes. m_holding is
// raised for WaitHolding, and the wait ends on release or stop.
void SimController::WaitWhileHeld(uint8_t byte)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (byte != m_holdCommand)
        return;
    m_holdCommand = -1;
    m_holding = true;
    m_holdChanged.notify_all();
    m_holdChanged.wait(lock, [this] { return m_holdReleased || m_stop; });
    m_holding = false;
}

// m_holding drops again on release, so a call made after the release has been served waits out its
// timeout and returns false.
bool SimController::WaitHolding(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_holdChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_holding; });
}

// Run applies the power-on on its next pass, sending the hello byte; WaitPowered observes it.
void SimController::PowerOn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_powerOnPending = true;
    m_powerOnAt = Clock::now();
}

// Run notifies m_receivedChanged only after writing the hello byte, so a true result normally
// means the hello has already been sent.
bool SimController::WaitPowered(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_receivedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_state.powered; });
}

// Also cancels a pending power-on, so a scheduled delay cannot switch the controller back on
// later.
void SimController::PowerOff()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_powerOnPending = false;
    m_state.powered = false;
    m_state.loggedIn = false;
}

// Must not be called from a handler: the thread that has to close the terminal would be the one
// waiting. Run closes the terminal but never reopens it.
void SimController::Unplug()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_unplugged = true;
    // The simulator's thread closes the terminal; wait until it has.
    m_receivedChanged.wait(lock, [this] { return m_master < 0; });
}

std::vector<ReceivedByte> SimController::Received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

Bytes SimController::ReceivedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Bytes out;
    out.reserve(m_received.size());
    for (const ReceivedByte& r : m_received)
        out.push_back(r.value);
    return out;
}

// Handled counts are cleared as well, so WaitHandled counts start again from zero.
void SimController::ClearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
    m_handled.clear();
}

bool SimController::WaitReceived(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_receivedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [&] { return m_received.size() >= count; });
}

// m_handled grows after every Dispatch, including for bytes ignored while unpowered or listed in
// silentOn.
bool SimController::WaitHandled(uint8_t byte, int times, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_receivedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        const auto found = m_handled.find(byte);
        return found != m_handled.end() && found->second >= times;
    });
}

// Every byte read through ReadByte counts, including bytes that handlers consume through
// Line::Read, such as EEPROM data; WaitHandled counts only the bytes Run dispatched.
bool SimController::WaitForByte(uint8_t byte, int times, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_receivedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        int seen = 0;
        for (const ReceivedByte& r : m_received)
            seen += r.value == byte;
        return seen >= times;
    });
}

bool SimController::Stopping() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stop;
}

// Reads the output speed set on the shared terminal, which gives 0 after an unplug or for an
// unlisted rate.
long SimController::LineBaud() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    termios tio;
    if (m_slaveHold < 0 || tcgetattr(m_slaveHold, &tio) != 0)
        return 0;
    return SpeedToBaud(cfgetospeed(&tio));
}

void SimController::Record(uint8_t byte)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back({byte, Clock::now()});
    }
    m_receivedChanged.notify_all();
}

// Polls in slices of at most kPollSliceMs, rechecking stop and unplug between them: an idle 50 ms
// timeout gives polls of 20, 20 and 10 ms.
bool SimController::ReadByte(uint8_t& byte, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        long lineBaud = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop || m_unplugged || m_master < 0)
                return false;
            lineBaud = m_state.settings.lineBaud;
        }
        // Rounded up: a deadline less than a millisecond away must not turn
        // into polls that return at once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        const int slice = static_cast<int>(std::min<long long>(left, kPollSliceMs));
        pollfd p{m_master, POLLIN, 0};
        int ready = poll(&p, 1, slice);
        ++m_wakeups;
        if (ready <= 0)
            continue;
        if (p.revents & POLLIN) {
            ssize_t n = read(m_master, &byte, 1);
            if (n == 1) {
                int queued = 0;
                const bool followsPrevious = m_moreQueued;
                // FIONREAD reports whether more bytes already wait behind this one, so the pacing
                // of the next byte is told that it follows straight on.
                m_moreQueued = ioctl(m_master, FIONREAD, &queued) == 0 && queued > 0;
                // Pacing comes before Record, so the byte's timestamp is taken after the paced
                // delay.
                m_receivePace.Pace(lineBaud, followsPrevious);
                Record(byte);
                return true;
            }
        }
        // A hang-up (nobody holds the terminal's other side) or a failed
        // read: poll would report it again at once, so wait the slice out.
        std::this_thread::sleep_for(std::chrono::milliseconds(slice));
        ++m_wakeups;
    }
}

// Unpaced, this writes as much as write accepts and loops over partial writes. Paced, it writes
// one byte per Pace call, with only the first byte marked as not following. Any error other than
// EINTR, or a zero-byte write, ends the call without a report.
void SimController::WriteAll(const void* data, size_t size)
{
    long lineBaud = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        lineBaud = m_state.settings.lineBaud;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        // On a paced line each byte reaches the program when it would have
        // arrived in full.
        size_t chunk = size - done;
        if (lineBaud > 0) {
            // Checking per byte lets a long paced reply end once the destructor has asked the
            // thread to stop.
            if (Stopping())
                return;
            m_sendPace.Pace(lineBaud, done > 0);
            chunk = 1;
        }
        ssize_t n = write(m_master, bytes + done, chunk);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return;  // the terminal is gone
    }
}

// The hello and talk bytes are written outside the lock because WriteAll takes the mutex itself.
void SimController::Run()
{
    for (;;) {
        bool sendHello = false;
        uint8_t hello = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
            // After closing, the loop keeps running in short sleeps, so a later stop still lets
            // the destructor's join finish.
            if (m_unplugged) {
                if (m_master >= 0) {
                    // Closing the master hangs up the program's side of the terminal.
                    close(m_slaveHold);
                    close(m_master);
                    m_slaveHold = -1;
                    m_master = -1;
                    m_state.powered = false;
                    m_receivedChanged.notify_all();
                }
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(kPollSliceMs));
                ++m_wakeups;
                continue;
            }
            // Each power-on clears the login and sends the hello byte once.
            if (m_powerOnPending && Clock::now() >= m_powerOnAt) {
                m_powerOnPending = false;
                m_state.powered = true;
                m_state.loggedIn = false;
                sendHello = true;
                hello = m_state.settings.hello;
            }
        }
        if (sendHello) {
            WriteAll(&hello, 1);
            m_receivedChanged.notify_all();
        }
        Talk();
        uint8_t byte = 0;
        if (ReadByte(byte, kPollSliceMs)) {
            Dispatch(byte);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Counted after Dispatch returns, whether or not anything answered.
                ++m_handled[byte];
            }
            m_receivedChanged.notify_all();
        }
    }
}

// A talkEveryMs of zero or less disables talking. Otherwise at most one talkByte is written per
// interval, whatever the power state.
void SimController::Talk()
{
    uint8_t byte = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int every = m_state.settings.talkEveryMs;
        if (every <= 0 || Clock::now() < m_nextTalk)
            return;
        m_nextTalk = Clock::now() + std::chrono::milliseconds(every);
        byte = m_state.settings.talkByte;
    }
    WriteAll(&byte, 1);
}

// The hold applies before the hook and the silent list, so a held byte that is also silent still
// blocks. A raw hook that returns true consumes the byte; a false result continues with normal
// handling.
void SimController::Dispatch(uint8_t byte)
{
    RawHook hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_state.powered)
            return;  // a controller without power hears nothing
        hook = m_rawHook;
    }
    WaitWhileHeld(byte);
    Line line(*this);
    if (hook && hook(line, byte))
        return;

    Handler handler;
    Reply reply;
    bool scripted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A silent command skips both its scripted replies and its handler, and its queued replies
        // stay queued.
        const Bytes& silent = m_state.settings.silentOn;
        if (std::find(silent.begin(), silent.end(), byte) != silent.end())
            return;
        auto script = m_scripts.find(byte);
        if (script != m_scripts.end() && !script->second.empty()) {
            reply = std::move(script->second.front());
            script->second.pop_front();
            scripted = true;
        } else {
            auto found = m_handlers.find(byte);
            if (found != m_handlers.end())
                handler = found->second;
        }
    }
    if (scripted)
        line.Play(reply);
    else if (handler)
        handler(line, byte);
}

// The handlers run on the simulator's thread and reach the state only through Line.
void SimController::InstallStandardHandlers()
{
    // loggedIn and the answer come from one Update, so both reflect the same state.
    m_handlers[kLogin] = [](Line& line, uint8_t) {
        uint8_t answer = 0;
        line.Update([&](State& s) {
            s.loggedIn = true;
            answer = s.settings.loginAnswer;
        });
        line.Send(answer);
    };
    // The rate goes out as four raw bytes in the host's byte order.
    m_handlers[kBaudRequest] = [](Line& line, uint8_t) {
        uint32_t rate = line.Snapshot().settings.proposedBaud;
        line.Send(&rate, sizeof rate);
    };
    m_handlers[kBaudAccept] = [](Line& line, uint8_t) {
        line.Update([](State& s) { s.agreedBaud = s.settings.proposedBaud; });
    };
    m_handlers[kHwInfo] = [](Line& line, uint8_t) {
        Boot_Header_tag hw = line.Snapshot().hw;
        line.Send(&hw, sizeof hw);
    };
    m_handlers[kFwInfo] = [](Line& line, uint8_t) {
        FW_Header_tag fw = line.Snapshot().fw;
        line.Send(&fw, sizeof fw);
    };
    m_handlers[kInitEe] = [](Line& line, uint8_t) {
        const State s = line.Snapshot();
        line.Send(s.hasFirmware ? s.settings.initEeAnswer : kNoFirmwareAnswer);
    };
    m_handlers[kReadEeprom] = [](Line& line, uint8_t) {
        EEConfig_tag record = line.Snapshot().eeprom;
        line.Send('r');
        line.Send(&record, sizeof record);
    };
    // Replies with 'w' and a two-byte size, then reads up to that many bytes, each within
    // writeByteTimeoutMs. lastWrite is cleared first, so it shows only this write.
    m_handlers[kWriteEeprom] = [](Line& line, uint8_t) {
        const Settings settings = line.Snapshot().settings;
        const uint16_t size = settings.eepromSize;
        line.Update([](State& s) { s.lastWrite.clear(); });
        line.Send('w');
        line.Send(&size, sizeof size);
        Bytes got;
        uint8_t byte = 0;
        // Each byte is stored before it is acknowledged: a program that has
        // the last acknowledgement finds the record written.
        while (got.size() < size && line.Read(byte, settings.writeByteTimeoutMs)) {
            got.push_back(byte);
            // A negative limit means no limit. With a limit of 3, the fourth and later bytes are
            // read but neither stored nor acknowledged, so lastWrite keeps 3 bytes and the record
            // is not replaced.
            if (settings.writeAcksBeforeSilence >= 0 && got.size() > size_t(settings.writeAcksBeforeSilence))
                continue;
            line.Sleep(settings.writeAckDelayMs);
            line.Update([&](State& s) {
                s.lastWrite = got;
                // The record changes only when every byte has arrived and size covers it; bytes
                // past sizeof(EEConfig_tag) are ignored.
                if (got.size() == size && size >= sizeof(EEConfig_tag)) {
                    memcpy(&s.eeprom, got.data(), sizeof(EEConfig_tag));
                    ++s.eepromWrites;
                }
            });
            line.Send(settings.writeAck);
        }
    };
    // The raw pointer stays valid because m_firmware is destroyed only after the destructor has
    // joined the thread.
    m_handlers[kFirmwareStart] = [loader = m_firmware.get()](Line& line, uint8_t) { loader->Serve(line); };
    m_handlers[kStartFirmware] = [](Line& line, uint8_t) {
        line.Update([](State& s) {
            if (!s.hasFirmware)
                return;  // the boot loader has nothing to start and stays
            s.firmwareStarted = true;
            s.loggedIn = false;
        });
    };
    // The request is taken when the handlers are installed, so later changes to chipIdRequest have
    // no effect. Its handler replaces any standard handler for the same first byte.
    const Bytes request = m_state.settings.chipIdRequest;
    if (!request.empty()) {
        m_handlers[request[0]] = [request](Line& line, uint8_t) {
            // Each remaining byte may take up to 500 ms, and a short read or any mismatch sends
            // nothing.
            Bytes rest = line.Read(request.size() - 1, 500);
            if (!std::equal(rest.begin(), rest.end(), request.begin() + 1) || rest.size() + 1 != request.size())
                return;  // not the access code: no answer
            device_id_tag chip = line.Snapshot().chip;
            line.Send(&chip, sizeof chip);
        };
    }
}

}  // namespace escsim
