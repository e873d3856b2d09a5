/*
 * Passes the link's progress and image-at-risk state on to the window, when one is set.
 */
#include "SerCommunication.h"

#include "MainFrame.h"

void SerCommunication::InformProgress_cb(int percent)
{
    if (m_frame)
        m_frame->SetGaugeProcessValue(percent);
}

void SerCommunication::InformImageAtRisk_cb(bool atRisk)
{
    if (m_frame)
        m_frame->SetImageAtRisk(atRisk);
}
