// A virtual X server for one program under test, so that no window of
// another test takes its keyboard focus.
#pragma once

#include "child_process.h"

#include <memory>
#include <string>

class TempWorkingFolder;

class PrivateDisplay {
public:
    // Starts Xvfb (1280 x 1024, 24 bits, no reset when its last client
    // leaves) on a free display number; its output goes to xvfb.out and
    // xvfb.err in `folder`.
    explicit PrivateDisplay(const TempWorkingFolder& folder);
    // Such as ":5"; empty when the server did not start.
    const std::string& Name() const { return m_name; }

private:
    std::unique_ptr<ChildProcess> m_server;
    std::string m_name;
};
