// Throughput of the firmware write: a 32 KiB image in 2048-byte records to
// the simulated controller, which paces its line like a serial line at
// 115200 baud (10 bits a byte) and answers each record at once.
//
// The figure is image bytes per second of the transfer itself, from 'S' to
// the last answer: the half-second drain before 'S' is left out. The bound is
// the line rate spent on the image plus its record framing (address, length
// word and CRC, 6 bytes a record).
//
//   firmware_write_bench [--runs N] [--image BYTES] [--record BYTES] [--baud RATE]
//
// Exit status: 0 when the best run reaches the target share of the bound,
// 3 below it, 1 when a write fails or the controller's image differs.
#include "ComThread.h"
#include "sim_controller.h"
#include "sim_firmware.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr unsigned kTarget = 0x1000;
constexpr int kHeaderArea = 4096;
constexpr int kRecordFraming = 6;
constexpr double kTargetShare = 0.97;

// The serial layer with its drain timed, so that the drain can be taken out
// of the figure.
Seconds gDrainTime{0};
int (*gRealDrain)(SerPort*, int) = nullptr;

int TimedDrain(SerPort* port, int display)
{
    auto start = Clock::now();
    int result = gRealDrain(port, display);
    gDrainTime += Clock::now() - start;
    return result;
}

escsim::Bytes Pattern(size_t size)
{
    escsim::Bytes out(size);
    uint32_t seed = 7;
    for (uint8_t& b : out) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return out;
}

int Usage(const char* self)
{
    fprintf(stderr, "usage: %s [--runs N] [--image BYTES] [--record BYTES] [--baud RATE]\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 3;
    int imageSize = 32 * 1024;
    int recordSize = 2048;
    long baud = 115200;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage(argv[0]);
        long value = strtol(argv[++i], nullptr, 10);
        if (arg == "--runs")
            runs = static_cast<int>(value);
        else if (arg == "--image")
            imageSize = static_cast<int>(value);
        else if (arg == "--record")
            recordSize = static_cast<int>(value);
        else if (arg == "--baud")
            baud = value;
        else
            return Usage(argv[0]);
    }
    if (runs < 1 || imageSize < 1 || recordSize < 1 || baud < 1)
        return Usage(argv[0]);

    escsim::State state = escsim::DefaultState();
    state.settings.lineBaud = baud;
    escsim::SimController sim(state);
    escsim::FirmwareSettings firmware;
    firmware.maxRecordData = recordSize;
    sim.Firmware().Configure(firmware);

    const escsim::Bytes image = Pattern(imageSize);
    FILE* file = tmpfile();
    const escsim::Bytes header(kHeaderArea, 0xFF);
    fwrite(header.data(), 1, header.size(), file);
    fwrite(image.data(), 1, image.size(), file);

    serdev_ops timed = *serdev;
    gRealDrain = timed.drain;
    timed.drain = TimedDrain;
    serdev = &timed;

    std::string port = sim.PortPath();
    ComThread link(static_cast<unsigned>(baud), port.data());
    if (link.ComOpen() != 1) {
        fprintf(stderr, "cannot open %s\n", port.c_str());
        return 1;
    }
    link.m_file = file;

    const int records = (imageSize + recordSize - 1) / recordSize;
    const double lineBytesPerSecond = baud / 10.0;
    const double boundSeconds = (imageSize + static_cast<double>(records) * kRecordFraming) / lineBytesPerSecond;
    const double bound = imageSize / boundSeconds;
    printf("image %d bytes in %d records of %d at %ld baud (%.0f bytes/s on the line)\n", imageSize, records,
           recordSize, baud, lineBytesPerSecond);
    printf("bound (image plus record framing at the line rate): %.1f image bytes/s\n", bound);

    std::vector<double> rates;
    for (int run = 1; run <= runs; ++run) {
        rewind(file);
        gDrainTime = Seconds{0};
        auto start = Clock::now();
        int result = link.WriteMemory(kTarget, 0x10000, kHeaderArea, recordSize);
        Seconds total = Clock::now() - start;
        if (result != WriteMemoryOk) {
            fprintf(stderr, "run %d: the write ended with %d\n", run, result);
            return 1;
        }
        if (sim.Firmware().Image(kTarget) != image) {
            fprintf(stderr, "run %d: the controller's image differs from the file's\n", run);
            return 1;
        }
        const double transfer = (total - gDrainTime).count();
        const double rate = imageSize / transfer;
        rates.push_back(rate);
        printf("run %d: %.3f s of transfer (%.3f s drain left out): %.1f image bytes/s, %.1f %% of the bound\n", run,
               transfer, gDrainTime.count(), rate, 100.0 * rate / bound);
        fflush(stdout);
    }
    link.ComClose();
    fclose(file);

    std::sort(rates.begin(), rates.end());
    const double best = rates.back();
    const double median = rates[rates.size() / 2];
    printf("best %.1f image bytes/s (%.1f %%), median %.1f (%.1f %%), bound %.1f, target %.0f %%\n", best,
           100.0 * best / bound, median, 100.0 * median / bound, bound, 100.0 * kTargetShare);
    return best >= kTargetShare * bound ? 0 : 3;
}
