// The moments of an update at which tests act: in the drain before the start
// command, right after the start command (the boot loader has taken it and
// never gets ready), in the image (three seconds, however long the test
// takes to act), and in the wait for the last record's answer.
#pragma once

#include "drain_hold.h"
#include "last_record_hold.h"

#include "event_pump.h"
#include "sim_controller.h"
#include "sim_firmware.h"
#include "wait_bounds.h"

#include <chrono>
#include <memory>

enum class Moment { BeforeTheStart, AfterTheStart, InTheImage, WithTheLastRecord };

class UpdateMoment {
public:
    // Before Update is pressed: scripts the controller or holds the line.
    UpdateMoment(Moment moment, escsim::SimController& sim) : m_moment(moment), m_sim(sim)
    {
        switch (moment) {
        case Moment::BeforeTheStart:
            m_drain = std::make_unique<DrainHold>([] { return true; });
            break;
        case Moment::AfterTheStart:
            sim.Script(escsim::kFirmwareStart, escsim::Silence());
            break;
        case Moment::InTheImage:
            sim.Firmware().ScriptRecord(1, escsim::Answer({'n'}, 1500));
            sim.Firmware().ScriptRecord(2, escsim::Answer({'n'}, 1500));
            break;
        case Moment::WithTheLastRecord:
            m_lastRecord = std::make_unique<LastRecordHold>(LastRecordHold::At::BeforeTheAnswer);
            break;
        }
    }

    // After Update was pressed: pumps the window's events until the update is there.
    bool Reached()
    {
        switch (m_moment) {
        case Moment::BeforeTheStart:
            return m_drain->WaitHeld(std::chrono::milliseconds(kMustHappenWithinMs));
        case Moment::AfterTheStart:
            return PumpUntil([&] { return m_sim.WaitForByte(escsim::kFirmwareStart, 1, 0); });
        case Moment::InTheImage:
            return PumpUntil([&] { return m_sim.Firmware().Records().size() >= 2; });
        case Moment::WithTheLastRecord:
            return PumpUntil([&] { return m_lastRecord->Holding(); });
        }
        return false;
    }

    // Lets a held line go on.
    void Release()
    {
        if (m_drain)
            m_drain->Release();
        if (m_lastRecord)
            m_lastRecord->Release();
    }

private:
    const Moment m_moment;
    escsim::SimController& m_sim;
    std::unique_ptr<DrainHold> m_drain;
    std::unique_ptr<LastRecordHold> m_lastRecord;
};
