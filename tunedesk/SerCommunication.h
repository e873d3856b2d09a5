// The configuration program's link object: the protocol client, reporting the
// record transfers' progress to the main window's gauge.
#pragma once

#include "ComThread.h"

class Velkor_ConfigMainFrame;

class SerCommunication : public ComThread {
public:
    SerCommunication(unsigned int baud, char* port) : ComThread(baud, port) {}
    ~SerCommunication() override = default;

    // Runs on the worker thread: stores the percentage (at most 100) in the
    // window and posts it to the window's gauge.
    void InformProgress_cb(int percent) override;

    Velkor_ConfigMainFrame* m_frame = nullptr;
};
