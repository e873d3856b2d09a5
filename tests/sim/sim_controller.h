// A simulated speed controller for tests and demonstrations: it opens a
// pseudo-terminal, and the programs open its other end (PortPath()) as their
// serial port. Behind it runs the controller's boot loader: login, rate
// proposal, headers, parameter record read and write, firmware-present
// answer, link check, chip identity, start of the firmware.
//
// Scripting, per test:
//   - Settings (power-on delay, proposed rate, record size, answers) and the
//     controller's records live in a State that Update()/Snapshot() reach.
//   - Script(command, reply): the next arrival of that command byte is
//     answered with `reply` (bytes, a delay, gaps, or Silence()) instead of
//     the normal handler. Replies queue per command.
//   - SetHandler(command, handler): add or replace what a command byte does;
//     the handler reads and sends through the Line it is given.
//   - SetRawHook(hook): sees every byte first; returning true consumes it.
//   - HoldAt(command): the next arrival of that command byte finds the
//     controller busy: it answers nothing until ReleaseHold().
//     WaitHolding() waits until it has arrived.
//   - PowerOn()/PowerOff()/Unplug(): the controller's power and the cable.
//   - Firmware(): the firmware receiver behind 'S' (sim_firmware.h). A
//     firmware written whole is the controller's from then on: 'F' answers
//     the header at the start of its image. A write begun and not ended
//     whole leaves the boot loader without a firmware (State::fw erased,
//     'I' answered '-', 'X' ignored).
//   - Settings::lineBaud paces both directions like a line at that rate.
//   - Settings::talkEveryMs keeps the line talking (a wrong device, a
//     streaming firmware, a noisy adapter): a byte every so often, powered
//     or not, between the answers.
//   - Settings::silentOn: commands the controller never answers.
// Observation: every byte received, with the time it came (Received()), and
// WaitReceived() to follow a program's progress.
//
// The simulator runs on a thread of its own; every member is safe to call
// from the test thread while it runs.
#pragma once

#include "Records.h"
#include "sim_pacing.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace escsim {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// One scripted answer: `bytes` after `delayMs`, with `gapMs` between bytes.
struct Reply {
    Bytes bytes;
    int delayMs = 0;
    int gapMs = 0;
};
inline Reply Silence() { return Reply{}; }
inline Reply Answer(Bytes bytes, int delayMs = 0) { return Reply{std::move(bytes), delayMs, 0}; }

struct ReceivedByte {
    uint8_t value;
    Clock::time_point time;
};

// Command bytes of the boot loader.
constexpr uint8_t kLogin = 0xEA;  // also the link check once logged in
constexpr uint8_t kBaudRequest = 'B';
constexpr uint8_t kBaudAccept = 'b';
constexpr uint8_t kHwInfo = 'H';
constexpr uint8_t kFwInfo = 'F';
constexpr uint8_t kInitEe = 'I';
constexpr uint8_t kReadEeprom = 'R';
constexpr uint8_t kWriteEeprom = 'W';
constexpr uint8_t kStartFirmware = 'X';
constexpr uint8_t kNoFirmwareAnswer = '-';  // to 'I' from a boot loader without a firmware

struct Settings {
    int powerOnDelayMs = 0;         // from construction; negative: off until PowerOn()
    uint8_t hello = '@';            // sent once when the power comes on
    uint8_t loginAnswer = '#';      // answer to the login byte while powered
    uint32_t proposedBaud = 57600;  // 4 bytes, little-endian, answer to 'B'
    uint8_t initEeAnswer = 'i';     // answer to 'I' while the controller has a firmware
    uint16_t eepromSize = 386;      // record size announced after 'w'
    uint8_t writeAck = 0x06;        // acknowledgement of each record byte written
    int writeAckDelayMs = 0;        // time the controller takes to store each byte
    int writeByteTimeoutMs = 3000;  // a write stops when the next byte does not come
    int writeAcksBeforeSilence = -1;  // record bytes acknowledged before the rest is taken in silence; -1: all
    Bytes chipIdRequest = {'C', 'h', 'i', 'p', 'I', 'D', '?', 0x5A, 0xA5};
    long lineBaud = 0;              // paces both directions at 10 bits a byte; 0: no pacing
    int talkEveryMs = 0;            // sends talkByte this often, powered or not; 0: a quiet line
    uint8_t talkByte = 0x55;
    Bytes silentOn;                 // command bytes that get no answer at all
};

// What the controller holds and what the programs did to it.
struct State {
    Settings settings;
    EEConfig_tag eeprom{};
    Boot_Header_tag hw{};
    FW_Header_tag fw{};  // the answer to 'F'
    device_id_tag chip{};

    bool powered = false;
    bool loggedIn = false;
    uint32_t agreedBaud = 0;   // the proposed rate once the program accepted it with 'b'
    int eepromWrites = 0;      // complete record writes
    Bytes lastWrite;           // bytes of the last record write, as far as they came
    bool firmwareStarted = false;
    bool hasFirmware = true;   // false from a firmware write's start until one ends whole
};

// A plausible controller: consistent parameter record of the current layout,
// matching hardware and firmware headers, recent firmware; reserved bytes
// carry a pattern so that lost or moved bytes show.
State DefaultState();
// The same controller still off, on a line that carries a byte every
// `everyMs` (a wrong device, a noisy adapter).
State TalkingWhileOff(int everyMs);

class SimController;
class FirmwareLoader;

// The line as a handler sees it. Every byte read is recorded.
class Line {
public:
    explicit Line(SimController& owner) : m_owner(owner) {}
    // One byte within `timeoutMs`; false on silence (or when stopping).
    bool Read(uint8_t& byte, int timeoutMs);
    // Up to `count` bytes, each within `timeoutMs` of the one before.
    Bytes Read(size_t count, int timeoutMs);
    void Send(const Bytes& bytes);
    void Send(uint8_t byte);
    void Send(const void* data, size_t size);
    void Play(const Reply& reply);
    // Sleeps `ms`, or less when the simulator is being shut down.
    void Sleep(int ms);

    State Snapshot() const;
    void Update(const std::function<void(State&)>& change);

private:
    SimController& m_owner;
};

class SimController {
public:
    using Handler = std::function<void(Line& line, uint8_t command)>;
    using RawHook = std::function<bool(Line& line, uint8_t byte)>;

    explicit SimController(const State& initial = DefaultState());
    ~SimController();
    SimController(const SimController&) = delete;
    SimController& operator=(const SimController&) = delete;

    // The device path the programs open (a /dev/pts/N).
    const std::string& PortPath() const { return m_portPath; }
    // Writes a serial device map file that names this port `comName` as
    // "\Device\VCP0" (for ESC_SERIAL_MAP). Returns false when it cannot.
    bool WriteSerialMap(const std::string& file, const std::string& comName = "COM7") const;

    State Snapshot() const;
    void Update(const std::function<void(State&)>& change);

    void Script(uint8_t command, Reply reply);
    void SetHandler(uint8_t command, Handler handler);
    void SetRawHook(RawHook hook);
    void HoldAt(uint8_t command);
    void ReleaseHold();
    bool WaitHolding(int timeoutMs) const;

    // The firmware receiver: its settings, scripts, records and memory.
    FirmwareLoader& Firmware() { return *m_firmware; }

    void PowerOn();   // sends the hello byte
    // Waits until the power is on.
    bool WaitPowered(int timeoutMs) const;
    void PowerOff();  // ignores everything until the next PowerOn
    // Pulls the cable: the port breaks for the program that has it open.
    void Unplug();

    std::vector<ReceivedByte> Received() const;
    Bytes ReceivedBytes() const;
    // Forgets what was received so far.
    void ClearReceived();
    // Waits until at least `count` bytes were received in all.
    bool WaitReceived(size_t count, int timeoutMs) const;
    // Waits until `byte` was received at least `times` times in all.
    bool WaitForByte(uint8_t byte, int times, int timeoutMs) const;
    // Waits until the controller has dealt with the command `byte` at least `times`
    // times in all: answered it or, as its settings then said, left it
    // unanswered. A byte is received before that, so settings changed right
    // after WaitForByte may still apply to it; after this they do not.
    bool WaitHandled(uint8_t byte, int times, int timeoutMs) const;
    // The rate the program has set on its end of the line.
    long LineBaud() const;
    // How often the simulator's thread has come back from waiting for the
    // program. Waiting without spinning, it comes back a few dozen times a
    // second; a loop whose waits return at once comes back thousands of times.
    long Wakeups() const { return m_wakeups.load(); }
    Clock::time_point Created() const { return m_created; }

private:
    friend class Line;

    void Run();
    void Talk();
    void Dispatch(uint8_t byte);
    bool Stopping() const;
    void InstallStandardHandlers();
    bool ReadByte(uint8_t& byte, int timeoutMs);
    void Record(uint8_t byte);
    // Waits while `byte` is the held command and the hold is not released.
    void WaitWhileHeld(uint8_t byte);
    void WriteAll(const void* data, size_t size);

    std::string m_portPath;
    int m_master = -1;
    int m_slaveHold = -1;  // keeps the terminal alive between the programs' opens
    Clock::time_point m_created;
    Clock::time_point m_powerOnAt;
    bool m_powerOnPending = false;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_receivedChanged;
    State m_state;
    std::map<uint8_t, std::deque<Reply>> m_scripts;
    std::map<uint8_t, Handler> m_handlers;
    RawHook m_rawHook;
    int m_holdCommand = -1;  // none
    bool m_holdReleased = true;
    bool m_holding = false;
    mutable std::condition_variable m_holdChanged;
    std::vector<ReceivedByte> m_received;
    std::map<uint8_t, int> m_handled;  // since the last ClearReceived
    bool m_stop = false;
    bool m_unplugged = false;

    // Used by the simulator's thread only.
    std::unique_ptr<FirmwareLoader> m_firmware;
    LinePacer m_receivePace;
    LinePacer m_sendPace;
    bool m_moreQueued = false;  // the last byte read had another behind it
    std::atomic<long> m_wakeups{0};
    Clock::time_point m_nextTalk{};

    std::thread m_thread;
};

}  // namespace escsim
