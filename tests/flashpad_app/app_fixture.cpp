/*
 * Gives each window test a fresh temporary folder, scripted message-box answers and, when asked, a
 * simulated controller that ESC_SERIAL_MAP and comm.cfg route COM7 to. OpenWindow hooks the
 * progress text so that each change is kept as its appended part. Settle pumps events until the
 * worker is idle and that record stops growing. TearDown destroys the window before the simulator
 * and the folder.
 */
#include "app_fixture.h"

#include "ComThread.h"

#include <wx/filename.h>
#include <wx/toplevel.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

void FlashpadAppTest::SetUp()
{
    folder = std::make_unique<TempWorkingFolder>();
    boxes = std::make_unique<ModalAnswers>();
    // Resets the shared abort flag and rate so that one test's abort or raised rate does not carry
    // into the next.
    gAbortWorkerThread = 0;
    gBaud = 9600;
    unsetenv("ESC_SERIAL_MAP");
}

void FlashpadAppTest::TearDown()
{
    if (frame) {
        frame->Destroy();  // waits for a worker that still runs
        // Destroy defers the deletion, so pumping until no top-level window remains lets it finish
        // before the simulator it may still use is reset.
        PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(10));
        frame = nullptr;
    }
    sim.reset();
    boxes.reset();
    unsetenv("ESC_SERIAL_MAP");
    folder.reset();
}

void FlashpadAppTest::StartController(const escsim::State& state)
{
    sim = std::make_unique<escsim::SimController>(state);
    ASSERT_TRUE(sim->WriteSerialMap(folder->File("serial.map"), "COM7"));
    setenv("ESC_SERIAL_MAP", folder->File("serial.map").c_str(), 1);
    WriteWholeFile(folder->File("comm.cfg"), "COM7");
}

void FlashpadAppTest::ConnectToAControllerStillOff()
{
    escsim::State state = escsim::DefaultState();
    state.settings.powerOnDelayMs = -1;
    StartController(state);
    OpenWindow();
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(PumpUntil([&] { return frame->IsWorkerRunning(); }));
}

void FlashpadAppTest::OpenWindow()
{
    frame = new FlashpadProbe();
    frame->Show();
    // The last seen text is kept on the heap so that every run of the handler shares it; the
    // window's destroy handler below frees it.
    std::string* last = new std::string;
    frame->m_textCtrlProgress->Bind(wxEVT_TEXT, [this, last](wxCommandEvent& event) {
        const std::string now = frame->m_textCtrlProgress->GetValue().utf8_string();
        // Example: going from "a\n" to "a\nb\n" records "b\n"; going from "a\nb\n" to "" records
        // "", because the new text no longer starts with the old one.
        if (now.compare(0, last->size(), *last) == 0)
            m_appended.push_back(now.substr(last->size()));
        else
            m_appended.push_back(now);  // cleared since the last text
        *last = now;
        event.Skip();
    });
    frame->Bind(wxEVT_DESTROY, [last](wxWindowDestroyEvent& event) {
        delete last;
        event.Skip();
    });
    PumpEvents();
}

void FlashpadAppTest::StartConnected(const escsim::State& state)
{
    StartController(state);
    OpenWindow();
    // Sets what a connect would have read, with no exchange with the simulator, and the 57600 rate
    // that the connect tests expect afterwards.
    frame->m_bootHeader = state.hw;
    frame->m_deviceFwHeader = state.fw;
    frame->m_deviceFwValid = FirmwareBelongsTo(state.fw, state.hw);
    frame->m_connected = true;
    gBaud = 57600;
}

void FlashpadAppTest::LoadThroughTheDialog(const std::string& path)
{
    const wxFileName name(path);
    frame->TakeChosenFile(path, name.GetPath(), name.GetFullName());
}

void FlashpadAppTest::Tick(bool on)
{
    frame->m_checkBoxSaveConfig->SetValue(on);
}

bool FlashpadAppTest::Settle(int quietMs, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto quietSince = Clock::now();
    size_t seen = m_appended.size();
    while (Clock::now() < end) {
        PumpEvents();
        // A busy worker or a new appended text restarts the quiet period; success needs quietMs
        // with neither.
        if (!frame->Idle() || m_appended.size() != seen) {
            seen = m_appended.size();
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince >= std::chrono::milliseconds(quietMs)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void FlashpadAppTest::ConnectAndSettle()
{
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(Settle());
}

std::string FlashpadAppTest::Log() const
{
    return frame->m_textCtrlProgress->GetValue().utf8_string();
}

std::string FlashpadAppTest::WriteUpdateFile(const std::string& name, const FW_Header_tag& header, const std::string& image,
                                             bool oldFormat)
{
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    if (oldFormat) {
        // The first format's image begins inside the 48 header bytes.
        bytes.resize(36);
    } else {
        // The new format pads the header area with 0xFF up to 4096 bytes, so the image always
        // starts at byte 4096.
        bytes.resize(4096, '\xFF');
    }
    bytes += image;
    const std::string path = folder->File(name);
    WriteWholeFile(path, bytes);
    return path;
}

std::string FlashpadAppTest::BackupName() const
{
    char name[64];
    // SN 4711 with ID 0xC0FFEE gives "4711#0000C0FFEE.vkp": the identifier is written as ten
    // zero-padded upper-case hex digits.
    std::snprintf(name, sizeof name, "%d#%10.10X.vkp", static_cast<int>(frame->m_bootHeader.SN),
                  static_cast<unsigned>(frame->m_bootHeader.ID));
    return name;
}

FW_Header_tag FittingHeader(uint32_t version)
{
    FW_Header_tag header = escsim::DefaultState().fw;
    header.Version = version;
    return header;
}

std::string PatternImage(size_t size, unsigned seed)
{
    std::string image(size, '\0');
    unsigned value = seed;
    for (size_t i = 0; i < size; ++i) {
        // This is a linear congruential step, so the same seed always yields the same bytes; each
        // byte is bits 16 to 23 of the state.
        value = value * 1103515245u + 12345u;
        image[i] = static_cast<char>(value >> 16);
    }
    return image;
}

testing::AssertionResult HasBackground(wxWindow* window, unsigned char r, unsigned char g, unsigned char b)
{
    const wxColour colour = window->GetBackgroundColour();
    if (colour.Red() == r && colour.Green() == g && colour.Blue() == b)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "background is " << colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}
