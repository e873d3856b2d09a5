// Why a firmware or parameter-record transfer of the link did not end whole,
// for the words that tell the user.
#pragma once

#include <string>

struct TransferFailure {
    enum Kind {
        None,            // it did not fail
        Stopped,         // the job was stopped: Abort, a close, a newer job
        LineGone,        // the adapter or its line went away: `reason` holds the system's text
        LineStuck,       // the adapter took no more bytes for `waitedMs`
        NoAnswer,        // the controller stopped answering; `waitedMs` is how long, 0 when not known
        Refused,         // the boot loader answered a record with its error byte
        UnusedAnswer,    // the controller answered with a byte that does not fit: `answer`
        TooManyResends,  // the boot loader asked for records again more often than the line can explain
        TooLarge,        // the image of `imageBytes` exceeds the boot loader's `roomBytes`
        NoImage,         // the file holds nothing after its header
        FileUnreadable,  // the update file could not be opened or read: `reason` holds the system's text
        SizeRefused,     // the controller asked for a parameter record of `answer` bytes that does not fit
    };
    Kind kind = None;
    std::string reason;
    long waitedMs = 0;
    long imageBytes = 0;
    long roomBytes = 0;
    int answer = 0;
};

// The failure of the calling thread's latest receive, drain or send on the
// line (the serial layer's record), as the failure of a transfer; a line
// that reports nothing counts as a controller that did not answer.
TransferFailure LineTransferFailure();
