// esc-sim: a well-behaved simulated controller on a pseudo-terminal, for
// trying the programs without hardware and for end-to-end runs.
//
//   esc-sim [--map FILE] [--com NAME] [--baud RATE] [--power-on-delay MS] [--line-rate BAUD]
//           [--talk-every MS] [--silent-on COMMAND]... [--update-file FOLDER]
//   esc-sim --help | --version
//
// Prints the terminal's path on the first line of its output, writes a serial
// device map naming it NAME (default COM7) when --map is given, and answers
// until it is interrupted. --line-rate paces the line like a serial line at
// that rate (a pseudo-terminal passes bytes at once). --talk-every keeps the
// line talking, a byte every MS milliseconds whether the controller is on or
// not; --silent-on makes the controller ignore a command (a character such
// as H, or a number such as 0x48), and may be given more than once.
// --update-file writes an update file made for this controller, with a newer
// firmware version, into FOLDER and prints its path. A firmware written whole
// is the controller's from then on: a reconnect reads its version.
#include "CommandLine.h"
#include "sim_controller.h"
#include "sim_update_file.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::atomic<bool> gStop{false};

void OnSignal(int)
{
    gStop = true;
}

const char kSynopsis[] =
    "Usage: esc-sim [--map FILE] [--com NAME] [--baud RATE] [--power-on-delay MS] [--line-rate BAUD]\n"
    "               [--talk-every MS] [--silent-on COMMAND]... [--update-file FOLDER]\n";

const char kHelp[] =
    "A simulated speed controller's boot loader on a pseudo-terminal, for trying\n"
    "tunedesk and flashpad without a controller. Prints the terminal's path and\n"
    "answers until it is interrupted (Ctrl+C).\n"
    "\n"
    "  --map FILE              write a serial device map naming the terminal NAME\n"
    "                          (for ESC_SERIAL_MAP)\n"
    "  --com NAME              the COM name in the map (default COM7)\n"
    "  --baud RATE             the rate the controller proposes (default 57600)\n"
    "  --power-on-delay MS     keep the controller silent for MS after the start\n"
    "  --line-rate BAUD        pace the terminal like a serial line at BAUD\n"
    "  --talk-every MS         keep the line talking, a byte every MS, powered or not\n"
    "  --silent-on COMMAND     never answer COMMAND (a character such as H, or a\n"
    "                          number such as 0x48); may be given more than once\n"
    "  --update-file FOLDER    write an update file made for this controller into\n"
    "                          FOLDER and print its path\n"
    "  -h, --help              show this text and exit\n"
    "      --version           show the program's name and version and exit\n";

bool TakesAValue(const std::string& arg)
{
    for (const char* option : {"--map", "--com", "--baud", "--power-on-delay", "--line-rate", "--talk-every",
                               "--silent-on", "--update-file"}) {
        if (arg == option)
            return true;
    }
    return false;
}

int Refuse(const std::string& why)
{
    fprintf(stderr, "esc-sim: %s\n%sTry 'esc-sim --help' for more information.\n", why.c_str(), kSynopsis);
    return 2;
}

// A command given as one character ("H") or as a number ("0x48", "72").
bool ParseCommand(const std::string& text, uint8_t& command)
{
    if (text.size() == 1) {
        command = static_cast<uint8_t>(text[0]);
        return true;
    }
    char* end = nullptr;
    const unsigned long value = strtoul(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || value > 0xFF)
        return false;
    command = static_cast<uint8_t>(value);
    return true;
}

}  // namespace

// Writes a sample update file for `controller` into `folder`; returns its
// path, or an empty text when it cannot be written.
std::string WriteSampleUpdateFile(const escsim::State& controller, const std::string& folder)
{
    const std::string path = folder + "/" + escsim::UpdateFileName(controller, "esc-sim-");
    const escsim::Bytes file = escsim::UpdateFile(
        escsim::FirmwareImage(controller, escsim::NewerVersion(controller), escsim::PatternImage(9000)));
    FILE* out = fopen(path.c_str(), "wb");
    if (!out)
        return {};
    const bool whole = fwrite(file.data(), 1, file.size(), out) == file.size();
    if (fclose(out) != 0 || !whole)
        return {};
    return path;
}

int main(int argc, char** argv)
{
    std::string mapFile;
    std::string updateFileFolder;
    std::string comName = "COM7";
    escsim::State state = escsim::DefaultState();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printf("%s\n%s", kSynopsis, kHelp);
            return 0;
        }
        if (arg == "--version") {
            printf("esc-sim %s\n", ProgramVersion());
            return 0;
        }
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        uint8_t command = 0;
        if (arg == "--map" && (v = value()))
            mapFile = v;
        else if (arg == "--com" && (v = value()))
            comName = v;
        else if (arg == "--baud" && (v = value()))
            state.settings.proposedBaud = static_cast<uint32_t>(strtoul(v, nullptr, 10));
        else if (arg == "--power-on-delay" && (v = value()))
            state.settings.powerOnDelayMs = atoi(v);
        else if (arg == "--line-rate" && (v = value()))
            state.settings.lineBaud = strtol(v, nullptr, 10);
        else if (arg == "--talk-every" && (v = value()))
            state.settings.talkEveryMs = atoi(v);
        else if (arg == "--silent-on" && (v = value()) && ParseCommand(v, command))
            state.settings.silentOn.push_back(command);
        else if (arg == "--update-file" && (v = value()))
            updateFileFolder = v;
        else if (v)
            return Refuse("not a command for " + arg + ": '" + v + "'");
        else if (TakesAValue(arg))
            return Refuse("option '" + arg + "' needs a value");
        else
            return Refuse((arg[0] == '-' ? "unknown option '" : "unexpected argument '") + arg + "'");
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    escsim::SimController sim(state);
    printf("%s\n", sim.PortPath().c_str());
    // The map comes last: once it is there, the update file is complete.
    if (!updateFileFolder.empty()) {
        const std::string path = WriteSampleUpdateFile(state, updateFileFolder);
        if (path.empty()) {
            fprintf(stderr, "esc-sim: cannot write an update file into %s\n", updateFileFolder.c_str());
            return 1;
        }
        printf("update file %s\n", path.c_str());
    }
    if (!mapFile.empty()) {
        if (!sim.WriteSerialMap(mapFile, comName)) {
            fprintf(stderr, "esc-sim: cannot write %s\n", mapFile.c_str());
            return 1;
        }
        printf("serial device map %s: %s -> %s\n", mapFile.c_str(), comName.c_str(), sim.PortPath().c_str());
    }

    fflush(stdout);

    size_t shown = 0;
    while (!gStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        escsim::Bytes got = sim.ReceivedBytes();
        if (got.size() > shown) {
            printf("received:");
            for (size_t i = shown; i < got.size() && i < shown + 32; ++i)
                printf(" %02x", got[i]);
            if (got.size() > shown + 32)
                printf(" ... (%zu bytes)", got.size() - shown);
            printf("\n");
            fflush(stdout);
            shown = got.size();
        }
    }
    return 0;
}
