// Notes every tcflush call of the test program before the system carries it
// out: the serial layer's calls land here, because the program's own
// definition takes the place of the C library's.
#pragma once

#include <vector>

struct FlushCall {
    int fd;
    int queue;        // TCIFLUSH, TCOFLUSH or TCIOFLUSH
    bool fdWasOpen;   // the descriptor was still open: the flush came before the close
};

// The calls since the last Forget, in order.
std::vector<FlushCall> FlushCalls();
void ForgetFlushCalls();
