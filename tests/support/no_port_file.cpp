/*
 * Leaves each case's port file in a folder, or leaves it absent, and names the cases for
 * parameterized tests. The last case gets its file from the connection dialog itself and checks
 * what OK wrote.
 */
#include "no_port_file.h"

#include "connection_dialog_use.h"
#include "temp_folder.h"

#include <climits>

const NoPortFileCase kNoPortFiles[4] = {
    {"Missing", NoPortFile::Missing},
    {"Empty", NoPortFile::Empty},
    {"FirstLineTooLong", NoPortFile::FirstLineTooLong},
    {"PlaceholderWrittenByOk", NoPortFile::PlaceholderWrittenByOk},
};

const char kNoPortChosenLines[] = "No port has been chosen yet.\nChoose one under Config > Connection.";

testing::AssertionResult LeaveNoPortFile(NoPortFile file, const std::string& folder, wxFrame* frame)
{
    const std::string commCfg = folder + "/comm.cfg";
    switch (file) {
    case NoPortFile::Missing:
        // Nothing is written, so the folder must not hold a comm.cfg already.
        break;
    case NoPortFile::Empty:
        WriteWholeFile(commCfg, "");
        break;
    case NoPortFile::FirstLineTooLong:
        // The first line is longer than PATH_MAX, and a plausible port name follows on the second
        // line.
        WriteWholeFile(commCfg, "/dev/" + std::string(PATH_MAX, 'p') + "\nCOM7");
        break;
    case NoPortFile::PlaceholderWrittenByOk:
        if (!NamePortInNewDialog(frame, PortNameInNewDialog(frame)))
            return testing::AssertionFailure() << "the connection dialog did not close on OK";
        if (ReadWholeFile(commCfg) != "no valid COM-Port")
            return testing::AssertionFailure() << "OK wrote \"" << ReadWholeFile(commCfg) << "\"";
        break;
    }
    return testing::AssertionSuccess();
}
