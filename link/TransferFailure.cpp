/*
 * Maps the serial layer's latest line failure on the calling thread onto a transfer failure. A
 * broken line carries the system's reason, a stuck or silent line carries its wait in
 * milliseconds, and no recorded failure becomes NoAnswer with waitedMs left at 0.
 */
#include "TransferFailure.h"

#include "ser_posix.h"

TransferFailure LineTransferFailure()
{
    const SerLineFailure& line = ser_last_line_failure();
    TransferFailure failure;
    switch (line.kind) {
    case SerLineFailure::Broken:
        failure.kind = TransferFailure::LineGone;
        failure.reason = line.reason;
        break;
    case SerLineFailure::Stuck:
        failure.kind = TransferFailure::LineStuck;
        failure.waitedMs = line.waitedMs;
        break;
    case SerLineFailure::Silent:
        failure.kind = TransferFailure::NoAnswer;
        failure.waitedMs = line.waitedMs;
        break;
    case SerLineFailure::None:
        failure.kind = TransferFailure::NoAnswer;
        break;
    }
    return failure;
}
