// Sample parameter records and how two records differ, for the conversion,
// file and window tests.
#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "Records.h"

// A plausible record of a connected helicopter controller in "Gov." mode,
// every reserved byte filled with its own pattern.
EEConfig_tag SampleRecord();

// A record as a connect would bring it: valid marker byte and stick range, the
// record marker set, the given mode.
EEConfig_tag PlausibleRecord(uint8_t programmedMode);
// A record whose bytes all differ from PlausibleRecord's where it matters for
// telling two loads apart.
EEConfig_tag OtherRecord();

bool SameRecord(const EEConfig_tag& a, const EEConfig_tag& b);

// Offsets of the bytes in which two records differ.
std::vector<size_t> DifferingOffsets(const EEConfig_tag& a, const EEConfig_tag& b);

// The byte offsets that a named field covers, for comparing against
// DifferingOffsets.
#define FIELD_BYTES(field) FieldBytes(offsetof(EEConfig_tag, field), sizeof(EEConfig_tag::field))
std::vector<size_t> FieldBytes(size_t offset, size_t size);
std::vector<size_t> Join(std::initializer_list<std::vector<size_t>> parts);

// The sample record with one edit, and the bytes that showing it and copying
// it back unedited changes (empty: none).
struct RecordVariant {
    const char* name;
    std::function<void(EEConfig_tag&)> edit;
    std::vector<size_t> changed;
};
std::ostream& operator<<(std::ostream& os, const RecordVariant& v);

// Every variant the round-trip tests know.
const std::vector<RecordVariant>& RecordVariants();
// The named ones among them, in the order given.
std::vector<RecordVariant> RecordVariants(std::initializer_list<const char*> names);
