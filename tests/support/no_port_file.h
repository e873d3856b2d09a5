// Port files that name no port: a job of either program takes the
// placeholder from them, opens nothing and says that no port is chosen.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <string>

enum class NoPortFile {
    Missing,                 // a first start
    Empty,
    FirstLineTooLong,        // longer than any port name
    PlaceholderWrittenByOk,  // OK pressed in the dialog while it showed the placeholder
};

struct NoPortFileCase {
    const char* name;
    NoPortFile file;
};

extern const NoPortFileCase kNoPortFiles[4];

// What an open-failure box adds below its own text for these files.
extern const char kNoPortChosenLines[];

// Leaves "comm.cfg" in `folder` as the case has it; the last case uses
// Config > Connection of `frame`, with no "comm.cfg" before.
testing::AssertionResult LeaveNoPortFile(NoPortFile file, const std::string& folder, wxFrame* frame);
