// Firmware write: the image of an open file goes to the boot loader in
// records of address, length word, data and CRC-16; the boot loader paces the
// transfer with one answer byte per record.
#include "ComThread.h"
#include "Crc16.h"
#include "JobStop.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kHeaderAreaSize = 4096;  // largest header that is skipped
constexpr int kRecordDataLimit = 3070;  // record buffer: 3072 bytes of data and CRC
constexpr int kFirstRecordWaits = 11;  // one-byte reads while waiting for 'f'
constexpr int kResendsTolerated = 5;  // over the whole transfer
constexpr int kOldBootLoaderRecord = 16;  // that generation does not answer the last record
constexpr unsigned kLastRecordFlag = 0xF000;

// Boot-loader answers.
constexpr unsigned char kReady = 'f';
constexpr unsigned char kNext = 'n';
constexpr unsigned char kRepeat = 'l';
constexpr unsigned char kDone = 'd';
constexpr unsigned char kError = 'e';

long FileLength(FILE* file)
{
    long position = ftell(file);
    LinkSay("Save Pos: %lX\n", position);
    fseek(file, 0, SEEK_END);
    long length = ftell(file);
    fseek(file, position, SEEK_SET);
    return length;
}

TransferFailure Failure(TransferFailure::Kind kind)
{
    TransferFailure failure;
    failure.kind = kind;
    return failure;
}

// The update file ended early or could not be read.
TransferFailure FileFailure(FILE* file)
{
    TransferFailure failure = Failure(TransferFailure::FileUnreadable);
    failure.reason = ferror(file) ? std::strerror(errno) : "it ends before its image does";
    return failure;
}

void PutWord(unsigned char* at, unsigned value)
{
    at[0] = static_cast<unsigned char>(value & 0xFF);
    at[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

}  // namespace

int ComThread::WriteMemory(unsigned int addr, int maxSize, int skip, int recSize, WholeWrite* wholeFromLastRecord)
{
    m_imageTransferBegun = false;
    m_imageRefused = false;
    m_failure = TransferFailure();
    ser_forget_line_failure();
    const int result = TransferImage(addr, maxSize, skip, recSize, wholeFromLastRecord);
    SetImageAtRisk(false);
    return result;
}

void ComThread::SetImageAtRisk(bool atRisk)
{
    if (atRisk == m_imageAtRisk)
        return;
    m_imageAtRisk = atRisk;
    InformImageAtRisk_cb(atRisk);
}

int ComThread::FailWith(int result, const TransferFailure& failure)
{
    m_failure = failure;
    return result;
}

int ComThread::TransferImage(unsigned int addr, int maxSize, int skip, int recSize, WholeWrite* wholeFromLastRecord)
{
    if (skip < 0 || skip > kHeaderAreaSize || recSize < 1 || recSize > kRecordDataLimit) {
        LinkSay("Ungueltige Parameter: skip %d, recSize %d\n", skip, recSize);
        return ComError;
    }

    const long fileLength = FileLength(m_file);
    if (fileLength - skip > maxSize) {
        LinkSay("Datei ist zu gross fuer das Target-Memory\n");
        TransferFailure tooLarge;
        tooLarge.kind = TransferFailure::TooLarge;
        tooLarge.imageBytes = fileLength - skip;
        tooLarge.roomBytes = maxSize;
        return FailWith(ImageTooLarge, tooLarge);
    }
    const long imageSize = FileLength(m_file) - skip;
    // Without a byte to send there is no last record and no progress figure.
    if (imageSize <= 0) {
        LinkSay("Kein Image hinter dem Header, nichts zu schreiben\n");
        return FailWith(ComError, Failure(TransferFailure::NoImage));
    }

    // The user's stop request ends the write's waits as well.
    UserAbortEndsWaits abortEndsWaits(gAbortWorkerThread);

    Drain();
    LinkSay("Wait for 1st record demand\n");
    // A write stopped before 'S' sends nothing of it: the target keeps its
    // firmware.
    if (StopRequested())
        return StopTransfer();
    // Begun only when 'S' went out: a stop that came meanwhile keeps it off
    // the line, and the target keeps its firmware.
    m_imageTransferBegun = SendByte('S');
    if (!m_imageTransferBegun)
        return StopRequested() ? StopTransfer() : FailWith(ComError, LineTransferFailure());
    // From here until the last record goes out, an end leaves the target
    // without a whole firmware.
    SetImageAtRisk(true);

    const auto readyWaitBegan = std::chrono::steady_clock::now();
    unsigned char answer = 0;
    for (int read = 1;; ++read) {
        bool came = ReadByte(answer);
        if (StopRequested())
            return StopTransfer();
        if (m_port == kSerPortClosed)
            return FailWith(ComError, LineTransferFailure());
        if (read == kFirstRecordWaits) {
            TransferFailure notReady = Failure(TransferFailure::NoAnswer);
            notReady.waitedMs = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      std::chrono::steady_clock::now() - readyWaitBegan)
                                                      .count());
            return FailWith(ComError, notReady);
        }
        if (came && answer == kReady)
            break;
    }

    LinkSay("Writing Data...\n");
    unsigned char headerArea[kHeaderAreaSize];
    if (fread(headerArea, 1, skip, m_file) != static_cast<size_t>(skip))
        return FailWith(ComError, FileFailure(m_file));

    unsigned char record[4 + kRecordDataLimit + 2];
    unsigned char* const data = record + 4;
    long remaining = imageSize;
    long offset = 0;
    long bytesRead = 0;
    int resends = 0;
    bool broken = false;

    while (remaining > 0) {
        const int wanted = static_cast<int>(remaining < recSize ? remaining : recSize);
        const int n = static_cast<int>(fread(data, 1, wanted, m_file));
        if (n == 0)
            return FailWith(ComError, FileFailure(m_file));  // the file ended before the image did
        bytesRead += n;
        const bool last = n >= remaining;
        const unsigned short crc = CalcCrc16f(data, n, 0);
        PutWord(record, static_cast<unsigned>((addr + offset) & 0xFFFF));
        PutWord(record + 2, static_cast<unsigned>(n) | (last ? kLastRecordFlag : 0));
        PutWord(data + n, crc);
        // From the last record on, the write that must follow begins: no
        // stop may leave a whole firmware without it. One that came before
        // ends the transfer here, short of the last record.
        if (last && wholeFromLastRecord && !wholeFromLastRecord->Begin())
            return StopTransfer();
        if (last)
            SetImageAtRisk(false);
        serdev->send(&m_port, record, 4 + n + 2);

        bool came = ReadByte(answer);
        // The boot loader's acceptance of the last record ends the write
        // whole, whatever stop came meanwhile: it is not stopped any more.
        const bool whole = came && last && (answer == kDone || answer == kNext);
        if (StopRequested() && !whole)
            return StopTransfer();
        if (!came) {
            // A port that broke is no old boot loader keeping quiet: the
            // serial layer has said why, and the write has failed.
            if (m_port == kSerPortClosed) {
                answer = kError;
            } else if (last && recSize == kOldBootLoaderRecord) {
                LinkSay("Alter Bootlader Antwort von letzem Record fehlt nehme 'd' an...\n");
                answer = kDone;
            } else {
                LinkSay("Timeout: Target antwortet nicht mehr!\n");
                answer = kError;
            }
        }

        // An answer that does not fit the record (a 'd' before the last one,
        // a byte the boot loader does not use) ends the transfer: going on
        // would send the next part of the image to the wrong address.
        const bool understood = answer == kNext || answer == kRepeat || (answer == kDone && last);
        if (!understood) {
            m_imageRefused = came && answer == kError;
            if (m_imageRefused) {
                m_failure = Failure(TransferFailure::Refused);
            } else if (came) {
                m_failure = Failure(TransferFailure::UnusedAnswer);
                m_failure.answer = answer;
            } else {
                m_failure = LineTransferFailure();
            }
            LinkSay("nicht behebbarer Uebertragungsfehler -> Abbruch\n");
            // The updater tells a refusal apart; the configuration program
            // reports it as a link error after the closing note.
            if (kFlashpadLink)
                return WriteMemoryRejected;
            broken = true;
            break;
        }

        if (answer == kRepeat) {
            LinkSay(" letzter Recrord nochmal, Uebertragungsfehler aufgetreten!\n");
            fseek(m_file, -n, SEEK_CUR);
            if (++resends > kResendsTolerated)
                return FailWith(ComError, Failure(TransferFailure::TooManyResends));
        } else {
            remaining -= n;
            if (answer == kNext)
                offset += n;
            else
                LinkSay("next record.. addr: %X, Block: %X remaining: %X Bytes:%d CRC: %hX\n",
                    static_cast<unsigned>(addr + offset), static_cast<unsigned>(n),
                    static_cast<unsigned>(remaining), static_cast<int>(bytesRead), crc);
            InformProgress_cb(static_cast<int>((imageSize - remaining) * 100 / imageSize));
            if (answer == kDone)
                LinkSay(" Korrektes Ende!\n");
        }

        if (remaining > 0 && StopRequested())
            return StopTransfer();
    }

    LinkSay("Writing Finished! Last Ackn: %c\n", answer);
    return broken ? ComError : WriteMemoryOk;
}
