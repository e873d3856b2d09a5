#include "SerCommunication.h"

#include "MainFrame.h"

void SerCommunication::InformProgress_cb(int percent)
{
    if (m_frame)
        m_frame->SetGaugeProcessValue(percent);
}
