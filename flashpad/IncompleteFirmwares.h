// The controllers that an update of this program's run left with an
// incomplete firmware, known by their serial number and hardware identifier,
// until a later write to them ends whole. A write stopped before its start
// command changes nothing on the controller, so it must not be told as
// leaving the controller "its firmware" when an earlier one did not.
#pragma once

#include "Records.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <utility>

class IncompleteFirmwares {
public:
    // Any thread: how a firmware write to the controller `hw` ended, when
    // it began (its start command went out).
    void NoteWrite(const Boot_Header_tag& hw, bool whole);
    // Any thread.
    bool Holds(const Boot_Header_tag& hw) const;

private:
    using Controller = std::pair<uint32_t, uint32_t>;  // serial number, identifier
    mutable std::mutex m_mutex;
    std::set<Controller> m_controllers;
};
