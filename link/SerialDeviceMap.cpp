/*
 * Lists the machine's COM names and their devices, either from a file named by ESC_SERIAL_MAP or
 * by scanning /dev for ttyUSB and then ttyACM nodes, and resolves a COM name through that list.
 * The scan derives each COM number from the device number, but the value name from the entry's
 * position in the list. ResolvePortName reads the map afresh on each call, so a plugged-in adapter
 * is seen at the next open.
 */
#include "SerialDeviceMap.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// /dev/<prefix><n> for every n present, by number.
std::vector<int> DeviceNumbers(const std::string& prefix)
{
    std::vector<int> numbers;
    DIR* dir = opendir("/dev");
    if (!dir)
        return numbers;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits = name.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        // With at most six digits the value stays below 1000000, so stoi cannot overflow an int.
        if (digits.size() > 6)
            continue;
        numbers.push_back(std::stoi(digits));
    }
    closedir(dir);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void ScanAdapters(std::vector<SerialMapEntry>& out)
{
    struct Kind {
        const char* prefix;
        int firstCom;
    };
    for (const Kind& kind : {Kind{"ttyUSB", 1}, Kind{"ttyACM", 101}}) {
        for (int n : DeviceNumbers(kind.prefix)) {
            // The list holds at most kSerialMapSize entries; once it is full, the remaining
            // devices, ACM ones included, are dropped.
            if (static_cast<int>(out.size()) == kSerialMapSize)
                return;
            // For example, ttyUSB6 gives COM7 and ttyACM0 gives COM101; a device whose COM number
            // would pass 255 is skipped and takes no value name.
            int com = n + kind.firstCom;
            if (com > 255)
                continue;
            // The value name counts the entries made so far, so names stay consecutive (VCP0,
            // VCP1, ...) across gaps in device numbers and across the USB-to-ACM boundary.
            out.push_back({SerialMapValueName(static_cast<int>(out.size())), "COM" + std::to_string(com),
                           std::string("/dev/") + kind.prefix + std::to_string(n)});
        }
    }
}

// The number a value name ends in ("\\Device\\VCP12" -> 12, an all-digit
// name as a whole); -1 when it ends in no digit, the largest value when the
// digits exceed it.
long long TrailingNumber(const std::string& name)
{
    const std::size_t last = name.find_last_not_of("0123456789");
    const std::size_t first = last == std::string::npos ? 0 : last + 1;
    if (first == name.size())
        return -1;
    long long number = 0;
    const std::from_chars_result read = std::from_chars(name.data() + first, name.data() + name.size(), number);
    return read.ec == std::errc::result_out_of_range ? std::numeric_limits<long long>::max() : number;
}

bool ReadMapFile(const char* path, std::vector<SerialMapEntry>& out)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        SerialMapEntry entry;
        // A line lacking any of the three fields is skipped, and words past the third are ignored.
        if (!(fields >> entry.valueName >> entry.portText >> entry.device))
            continue;
        out.push_back(entry);
    }
    // Entries in value-name order, as a lookup by name would give them.
    std::stable_sort(out.begin(), out.end(), [](const SerialMapEntry& a, const SerialMapEntry& b) {
        return TrailingNumber(a.valueName) < TrailingNumber(b.valueName);
    });
    return true;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::string SerialMapValueName(int index)
{
    return "\\Device\\VCP" + std::to_string(index);
}

bool ReadSerialDeviceMap(std::vector<SerialMapEntry>& out)
{
    out.clear();
    if (const char* file = std::getenv("ESC_SERIAL_MAP")) {
        // A map file that does not open gives false with out empty; the scan is not used as a
        // fallback.
        if (!ReadMapFile(file, out)) {
            out.clear();
            return false;
        }
        return true;
    }
    ScanAdapters(out);
    return true;
}

std::string ResolvePortName(const std::string& name)
{
    // Names shorter than three characters or not starting with com are taken as device paths and
    // pass through unchanged.
    if (name.size() < 3 || !SameTextIgnoringCase(name.substr(0, 3), "com"))
        return name;
    std::vector<SerialMapEntry> map;
    if (!ReadSerialDeviceMap(map))
        return std::string();
    for (const SerialMapEntry& entry : map) {
        // When a map file lists one port text twice, the first entry in value-name order wins.
        if (SameTextIgnoringCase(entry.portText, name))
            return entry.device;
    }
    return std::string();
}
