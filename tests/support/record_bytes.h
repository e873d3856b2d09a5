// A record or header as the bytes it is made of: what travels on the line and
// what the files keep.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// As a string, to compare with a file's contents.
template <typename Record>
std::string StringOf(const Record& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// As bytes, to compare with what the link sends or receives.
template <typename Record>
std::vector<uint8_t> BytesOf(const Record& record)
{
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(raw, raw + sizeof record);
}

// The record that `bytes` hold, as far as they go; the rest stays zero.
template <typename Record>
Record RecordFrom(const std::vector<uint8_t>& bytes)
{
    Record record{};
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}
