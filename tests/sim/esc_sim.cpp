// esc-sim: a well-behaved simulated controller on a pseudo-terminal, for
// trying the programs without hardware and for end-to-end runs.
//
//   esc-sim [--map FILE] [--com NAME] [--baud RATE] [--power-on-delay MS] [--line-rate BAUD]
//
// Prints the terminal's path on the first line of its output, writes a serial
// device map naming it NAME (default COM7) when --map is given, and answers
// until it is interrupted. --line-rate paces the line like a serial line at
// that rate (a pseudo-terminal passes bytes at once).
#include "sim_controller.h"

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

int Usage(const char* self)
{
    fprintf(stderr, "usage: %s [--map FILE] [--com NAME] [--baud RATE] [--power-on-delay MS] [--line-rate BAUD]\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mapFile;
    std::string comName = "COM7";
    escsim::State state = escsim::DefaultState();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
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
        else
            return Usage(argv[0]);
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    escsim::SimController sim(state);
    printf("%s\n", sim.PortPath().c_str());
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
