/*
 * Keeps the lines of a program's output that contain "CRITICAL", each ended by a newline, and with
 * windowDestroyed drops the two messages LeftByTheToolkitOnDestroy matches by substring; empty
 * output gives an empty string.
 */
#include "toolkit_criticals.h"

#include <sstream>

namespace {

bool LeftByTheToolkitOnDestroy(const std::string& line)
{
    return line.find("gdk_frame_clock_end_updating: assertion 'GDK_IS_FRAME_CLOCK (frame_clock)'") !=
               std::string::npos ||
           line.find("g_signal_handler_disconnect: assertion 'G_TYPE_CHECK_INSTANCE (instance)'") != std::string::npos;
}

}  // namespace

std::string CriticalMessages(const std::string& output, bool windowDestroyed)
{
    std::istringstream lines(output);
    std::string line, criticals;
    while (std::getline(lines, line)) {
        if (line.find("CRITICAL") == std::string::npos)
            continue;
        if (windowDestroyed && LeftByTheToolkitOnDestroy(line))
            continue;
        criticals += line + "\n";
    }
    return criticals;
}
