/*
 * Keeps a mutex-guarded set keyed by serial number and identifier. A write that is not whole adds
 * the controller, and a whole one removes it.
 */
#include "IncompleteFirmwares.h"

void IncompleteFirmwares::NoteWrite(const Boot_Header_tag& hw, bool whole)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Controller controller{hw.SN, hw.ID};
    if (whole)
        m_controllers.erase(controller);
    else
        m_controllers.insert(controller);
}

bool IncompleteFirmwares::Holds(const Boot_Header_tag& hw) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_controllers.count({hw.SN, hw.ID}) != 0;
}
