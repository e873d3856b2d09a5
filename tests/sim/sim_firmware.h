// The boot loader's firmware receiver of the simulated controller: 'S' is
// answered 'f', then records of address, length word, data and CRC-16 follow,
// each answered with one byte. Every record is checked: a damaged CRC asks for
// it again ('l'); a wrong address, an empty or oversized record or a bad flag
// nibble is an error ('e'); a record with the last-record flag ends the
// transfer ('d'), any other is taken ('n'). Records answered 'n' or 'd' are
// kept in memory by address; memory is erased when 'S' comes.
//
// The controller's firmware follows its memory: from 'S' on it has none (its
// firmware header reads as erased flash), and once a transfer ends whole its
// firmware header is the image's first 48 bytes, as a real image carries its
// own header there.
//
// Tests script single records by their index in the transfer (from 0, resends
// counted), for instance ScriptRecord(1, Answer({'l'})) or Silence(). The
// answer to 'S' itself is scripted with SimController::Script('S', ...), which
// replaces the receiver for that arrival.
#pragma once

#include "sim_controller.h"

#include <map>
#include <mutex>
#include <vector>

namespace escsim {

constexpr uint8_t kFirmwareStart = 'S';

struct FirmwareSettings {
    uint16_t startAddress = 0x1000;  // where the first record must go
    int maxRecordData = 2048;        // boot loaders 4 to 10; the old generation takes 16
    bool answerLastRecord = true;    // false: the old generation's silence after the last record
    int recordWaitMs = 1500;         // a transfer ends when no record begins within this
};

// One record as it arrived.
struct FirmwareRecord {
    uint16_t address = 0;
    uint16_t lengthWord = 0;  // data length in bits 0-11, 0xF000 on the last record
    Bytes data;
    uint16_t crc = 0;  // as sent
    bool crcOk = false;
    int answer = -1;  // the last byte answered, -1 for none
};

class FirmwareLoader {
public:
    void Configure(const FirmwareSettings& settings);
    FirmwareSettings Settings() const;
    // The answer to the record with this index in the next transfer (used
    // once). Scripted answers never end a transfer: the receiver keeps
    // listening so that a test sees what the program sends next.
    void ScriptRecord(int index, Reply reply);

    // Records of the last transfer, resends included.
    std::vector<FirmwareRecord> Records() const;
    // Bytes received and kept, by address.
    std::map<uint32_t, uint8_t> Memory() const;
    // The bytes kept from `from` on, up to the first address never written.
    Bytes Image(uint32_t from) const;
    // Transfers begun ('S' answered 'f'), ended in any way (a last record,
    // an error, no record in time), and ended with an accepted last record.
    int Started() const;
    int Ended() const;
    int Completed() const;

    // The 'S' handler: runs one transfer on the simulator's thread.
    void Serve(Line& line);

private:
    mutable std::mutex m_mutex;
    FirmwareSettings m_settings;
    std::map<int, Reply> m_scripts;
    std::vector<FirmwareRecord> m_records;
    std::map<uint32_t, uint8_t> m_memory;
    int m_started = 0;
    int m_ended = 0;
    int m_completed = 0;
};

}  // namespace escsim
