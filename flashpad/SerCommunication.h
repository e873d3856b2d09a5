// The updater's link object: the protocol client of one job, reporting the
// progress of record and firmware transfers to the window's gauge.
#pragma once

#include "ComThread.h"

class FW_MainFrame;

class SerCommunication : public ComThread {
public:
    SerCommunication(unsigned int baud, char* port) : ComThread(baud, port) {}
    ~SerCommunication() override = default;

    void InformProgress_cb(int percent) override;
    void InformImageAtRisk_cb(bool atRisk) override;

    FW_MainFrame* m_frame = nullptr;
};
