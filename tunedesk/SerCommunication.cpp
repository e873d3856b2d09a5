/*
 * Forwards the worker's transfer progress, capped at 100, to the main window's gauge.
 */
#include "SerCommunication.h"

#include "Velkor_ConfigMainFrame.h"

void SerCommunication::InformProgress_cb(int percent)
{
    if (percent > 100)
        percent = 100;
    m_frame->m_gaugePercent = percent;
    PostWorkerEvent(m_frame, GaugeProcessUpdateEvent, percent);
}
