#include "sim_firmware.h"

#include <cstring>

namespace escsim {

namespace {

constexpr int kByteWaitMs = 1000;  // within a record
constexpr uint8_t kErased = 0xFF;  // what erased flash reads
constexpr uint16_t kLengthMask = 0x0FFF;
constexpr int kLastFlag = 0xF;

// Bit by bit, reflected polynomial 0x1021 (0x8408), no final inversion: the
// check of the records, kept apart from the link's own nibble-wise form.
uint16_t Crc16Reflected(const Bytes& data)
{
    uint16_t crc = 0;
    for (uint8_t byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

uint16_t Word(const Bytes& bytes, size_t at)
{
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// One record; false when it does not begin in time or breaks off.
bool ReadRecord(Line& line, FirmwareRecord& record, int firstByteWaitMs)
{
    uint8_t first = 0;
    if (!line.Read(first, firstByteWaitMs))
        return false;
    Bytes header{first};
    Bytes rest = line.Read(3, kByteWaitMs);
    header.insert(header.end(), rest.begin(), rest.end());
    if (header.size() != 4)
        return false;
    record.address = Word(header, 0);
    record.lengthWord = Word(header, 2);
    const size_t n = record.lengthWord & kLengthMask;
    Bytes body = line.Read(n + 2, kByteWaitMs);
    if (body.size() != n + 2)
        return false;
    record.data.assign(body.begin(), body.begin() + n);
    record.crc = Word(body, n);
    record.crcOk = record.crc == Crc16Reflected(record.data);
    return true;
}

// The boot loader's own answer to a record.
uint8_t Judge(const FirmwareRecord& record, uint32_t expectedAddress, int maxRecordData)
{
    if (!record.crcOk)
        return 'l';
    const int n = record.lengthWord & kLengthMask;
    const int flags = record.lengthWord >> 12;
    if (record.address != expectedAddress || n == 0 || n > maxRecordData)
        return 'e';
    if (flags == kLastFlag)
        return 'd';
    return flags == 0 ? 'n' : 'e';
}

// A firmware carries its header in its first bytes, where the boot loader
// finds it for 'F'.
FW_Header_tag HeaderAt(const std::map<uint32_t, uint8_t>& memory, uint32_t address)
{
    FW_Header_tag header;
    auto* raw = reinterpret_cast<uint8_t*>(&header);
    for (size_t i = 0; i < sizeof header; ++i) {
        const auto at = memory.find(address + i);
        raw[i] = at == memory.end() ? kErased : at->second;
    }
    return header;
}

}  // namespace

void FirmwareLoader::Configure(const FirmwareSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings = settings;
}

FirmwareSettings FirmwareLoader::Settings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

void FirmwareLoader::ScriptRecord(int index, Reply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[index] = std::move(reply);
}

std::vector<FirmwareRecord> FirmwareLoader::Records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

std::map<uint32_t, uint8_t> FirmwareLoader::Memory() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_memory;
}

Bytes FirmwareLoader::Image(uint32_t from) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Bytes image;
    for (auto at = m_memory.find(from); at != m_memory.end() && at->first == from + image.size(); ++at)
        image.push_back(at->second);
    return image;
}

int FirmwareLoader::Started() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

int FirmwareLoader::Ended() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended;
}

int FirmwareLoader::Completed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_completed;
}

void FirmwareLoader::Serve(Line& line)
{
    FirmwareSettings settings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        settings = m_settings;
        m_records.clear();
        m_memory.clear();  // the boot loader erases the application area first
        ++m_started;
    }
    // Until a firmware ends whole, the boot loader has none: its header reads
    // as erased flash, which belongs to no hardware.
    line.Update([](State& s) {
        std::memset(&s.fw, kErased, sizeof s.fw);
        s.hasFirmware = false;
    });
    line.Send('f');

    struct EndCounter {
        FirmwareLoader& loader;
        ~EndCounter()
        {
            std::lock_guard<std::mutex> lock(loader.m_mutex);
            ++loader.m_ended;
        }
    } endCounter{*this};

    uint32_t expected = settings.startAddress;
    for (int index = 0;; ++index) {
        FirmwareRecord record;
        if (!ReadRecord(line, record, settings.recordWaitMs))
            return;

        Reply reply;
        bool scripted = false;
        bool end = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto script = m_scripts.find(index);
            if (script != m_scripts.end()) {
                reply = script->second;
                m_scripts.erase(script);
                scripted = true;
            }
        }
        if (!scripted) {
            uint8_t answer = Judge(record, expected, settings.maxRecordData);
            end = answer == 'd' || answer == 'e';
            if (!(answer == 'd' && !settings.answerLastRecord))
                reply = Answer({answer});
        }
        // Kept before the answer goes out, so that a test that has the answer
        // finds the record and its bytes.
        record.answer = reply.bytes.empty() ? -1 : reply.bytes.back();
        const bool silentLast = end && reply.bytes.empty();
        const bool accepted = record.answer == 'n' || record.answer == 'd' || silentLast;
        if (record.answer == 'n')
            expected = (expected + record.data.size()) & 0xFFFF;
        const bool whole = end && accepted;
        FW_Header_tag written{};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (accepted) {
                for (size_t i = 0; i < record.data.size(); ++i)
                    m_memory[record.address + i] = record.data[i];
            }
            if (whole) {
                ++m_completed;
                written = HeaderAt(m_memory, settings.startAddress);
            }
            m_records.push_back(std::move(record));
        }
        // The new firmware is the controller's before the program hears so.
        if (whole) {
            line.Update([&](State& s) {
                s.fw = written;
                s.hasFirmware = true;
            });
        }
        line.Play(reply);
        if (end)
            return;
    }
}

}  // namespace escsim
