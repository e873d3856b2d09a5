#include "private_display.h"

#include "temp_folder.h"

#include <unistd.h>

PrivateDisplay::PrivateDisplay(const TempWorkingFolder& folder)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // The server writes the display number it took to descriptor 3. Without
    // -noreset it resets when its last client leaves, and a program that
    // connects meanwhile finds no display.
    m_server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                 "1280x1024x24"},
        std::vector<std::string>{}, folder.File("xvfb.out"), folder.File("xvfb.err"), fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (!number.empty())
        m_name = ":" + number;
}
