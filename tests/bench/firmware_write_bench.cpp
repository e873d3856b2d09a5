// Throughput of the firmware write at each line rate: an image in 2048-byte
// records to the simulated controller, which paces its line like a serial
// line at that rate (10 bits a byte) and answers each record at once.
//
// The figure is image bytes per second of the transfer itself, from 'S' to
// the last answer: the half-second drain before 'S' is left out. The bound is
// the line rate spent on the image plus its record framing (address, length
// word and CRC, 6 bytes a record).
//
//   firmware_write_bench [--runs N] [--image BYTES] [--record BYTES] [--baud RATE[,RATE...]]...
//
// Rates: 9600, 19200, 57600 and 115200 unless --baud names others (a list,
// or the option given more than once). The image: as many records as the
// line carries in about three seconds, at least four (8 KiB at 9600 and
// 19200, 16 KiB at 57600, 32 KiB at 115200), unless --image sets one size
// for every rate.
//
// Exit status: 0 when the best run at every rate reaches the target share of
// the bound; 1 when a write fails or the controller's image differs, at any
// rate; 3 when a rate stays below the target.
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
constexpr double kDefaultLineSeconds = 3.0;
constexpr int kFewestRecords = 4;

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
    fprintf(stderr, "usage: %s [--runs N] [--image BYTES] [--record BYTES] [--baud RATE[,RATE...]]...\n", self);
    return 2;
}

// Adds the rates of "9600,115200" to `rates`; false for anything else.
bool ParseRates(const std::string& text, std::vector<long>& rates)
{
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find(',', begin);
        const std::string item = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        char* rest = nullptr;
        const long rate = strtol(item.c_str(), &rest, 10);
        if (item.empty() || *rest != '\0' || !ser_baud_known(rate))
            return false;
        rates.push_back(rate);
        if (end == std::string::npos)
            return true;
        begin = end + 1;
    }
}

int DefaultImageSize(long baud, int recordSize)
{
    const double lineBytes = kDefaultLineSeconds * baud / 10.0;
    const int records = std::max(kFewestRecords, static_cast<int>(lineBytes / (recordSize + kRecordFraming)));
    return records * recordSize;
}

struct RateResult {
    long baud = 0;
    bool written = false;  // every run wrote the whole image
    double best = 0;
    double median = 0;
    double bound = 0;
};

RateResult WriteAtRate(long baud, int runs, int imageSize, int recordSize)
{
    RateResult result;
    result.baud = baud;

    escsim::State state = escsim::DefaultState();
    state.settings.lineBaud = baud;
    escsim::SimController sim(state);
    escsim::FirmwareSettings firmware;
    firmware.maxRecordData = recordSize;
    sim.Firmware().Configure(firmware);

    const escsim::Bytes image = Pattern(imageSize);
    FILE* file = tmpfile();
    if (!file) {
        fprintf(stderr, "cannot make a temporary file\n");
        return result;
    }
    const escsim::Bytes header(kHeaderArea, 0xFF);
    fwrite(header.data(), 1, header.size(), file);
    fwrite(image.data(), 1, image.size(), file);

    std::string port = sim.PortPath();
    ComThread link(static_cast<unsigned>(baud), port.data());
    if (link.ComOpen() != 1) {
        fprintf(stderr, "cannot open %s\n", port.c_str());
        fclose(file);
        return result;
    }
    link.m_file = file;

    const int records = (imageSize + recordSize - 1) / recordSize;
    const double lineBytesPerSecond = baud / 10.0;
    const double boundSeconds = (imageSize + static_cast<double>(records) * kRecordFraming) / lineBytesPerSecond;
    result.bound = imageSize / boundSeconds;
    printf("image %d bytes in %d records of %d at %ld baud (%.0f bytes/s on the line)\n", imageSize, records,
           recordSize, baud, lineBytesPerSecond);
    printf("bound (image plus record framing at the line rate): %.1f image bytes/s\n", result.bound);
    fflush(stdout);

    std::vector<double> rates;
    for (int run = 1; run <= runs; ++run) {
        rewind(file);
        gDrainTime = Seconds{0};
        auto start = Clock::now();
        int written = link.WriteMemory(kTarget, 0x10000, kHeaderArea, recordSize);
        Seconds total = Clock::now() - start;
        if (written != WriteMemoryOk) {
            fprintf(stderr, "%ld baud, run %d: the write ended with %d\n", baud, run, written);
            break;
        }
        if (sim.Firmware().Image(kTarget) != image) {
            fprintf(stderr, "%ld baud, run %d: the controller's image differs from the file's\n", baud, run);
            break;
        }
        const double transfer = (total - gDrainTime).count();
        const double rate = imageSize / transfer;
        rates.push_back(rate);
        printf("run %d: %.3f s of transfer (%.3f s drain left out): %.1f image bytes/s, %.1f %% of the bound\n", run,
               transfer, gDrainTime.count(), rate, 100.0 * rate / result.bound);
        fflush(stdout);
    }
    link.ComClose();
    fclose(file);

    result.written = static_cast<int>(rates.size()) == runs;
    if (!rates.empty()) {
        std::sort(rates.begin(), rates.end());
        result.best = rates.back();
        result.median = rates[rates.size() / 2];
    }
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 3;
    int imageSize = 0;  // per rate
    int recordSize = 2048;
    std::vector<long> bauds;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage(argv[0]);
        const std::string text = argv[++i];
        if (arg == "--baud") {
            if (!ParseRates(text, bauds))
                return Usage(argv[0]);
            continue;
        }
        long value = strtol(text.c_str(), nullptr, 10);
        if (arg == "--runs")
            runs = static_cast<int>(value);
        else if (arg == "--image")
            imageSize = static_cast<int>(value);
        else if (arg == "--record")
            recordSize = static_cast<int>(value);
        else
            return Usage(argv[0]);
    }
    if (runs < 1 || imageSize < 0 || recordSize < 1)
        return Usage(argv[0]);
    if (bauds.empty())
        bauds = {9600, 19200, 57600, 115200};

    serdev_ops timed = *serdev;
    gRealDrain = timed.drain;
    timed.drain = TimedDrain;
    serdev = &timed;

    std::vector<RateResult> results;
    for (long baud : bauds) {
        const int size = imageSize > 0 ? imageSize : DefaultImageSize(baud, recordSize);
        results.push_back(WriteAtRate(baud, runs, size, recordSize));
        printf("\n");
    }

    bool allWritten = true;
    bool allReached = true;
    printf("target %.0f %% of the bound\n", 100.0 * kTargetShare);
    for (const RateResult& r : results) {
        if (!r.written) {
            printf("%6ld baud: the write failed\n", r.baud);
            allWritten = false;
            continue;
        }
        const bool reached = r.best >= kTargetShare * r.bound;
        allReached = allReached && reached;
        printf("%6ld baud: best %.1f image bytes/s (%.1f %%), median %.1f (%.1f %%), bound %.1f%s\n", r.baud, r.best,
               100.0 * r.best / r.bound, r.median, 100.0 * r.median / r.bound, r.bound,
               reached ? "" : ", below the target");
    }
    if (!allWritten)
        return 1;
    return allReached ? 0 : 3;
}
