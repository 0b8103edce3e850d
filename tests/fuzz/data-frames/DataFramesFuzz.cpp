// Bytes the controller sends on the data channel while the program sends it
// a file: acknowledgements, frames it must refuse, and noise. The first byte
// says how the link cuts the rest into reads (1 to 256 bytes each).
#include "Device/FileTransfer.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

namespace {
// Three frames of 16 bytes each.
constexpr int FileSize = 48;
constexpr int Chunk = 16;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    const qsizetype piece = qsizetype(data[0]) + 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    FileTransfer transfer;
    transfer.setTimeOutsEnabled(false);
    int finishes = 0;
    int aborts = 0;
    qsizetype sentBytes = 0;
    QObject::connect(&transfer, &FileTransfer::sendData, [&](const QByteArray &frame) {
        // Every frame the program writes is one the controller can take.
        FUZZ_CHECK(frame.size() >= FrameFormat::Overhead && frame.size() <= qsizetype(FrameFormat::MaxFrameLength));
        sentBytes += frame.size();
    });
    QObject::connect(&transfer, &FileTransfer::sendFinish, [&] { ++finishes; });
    // The program cancels the transfer from its abort slot, which empties the
    // receive buffer under the parser.
    QObject::connect(&transfer, &FileTransfer::abort, [&] {
        ++aborts;
        transfer.cancelTransfer();
    });
    FUZZ_CHECK(transfer.SendFile(MarkDataB, QByteArray(FileSize, 'x'), Chunk));

    for (qsizetype pos = 0; pos < bytes.size(); pos += piece)
        transfer.onReadData(0, bytes.mid(pos, piece));

    // A file finishes at most once, and never after it was given up.
    FUZZ_CHECK(finishes <= 1);
    if (finishes == 1 || aborts > 0)
        FUZZ_CHECK(!transfer.isSending());
    // Each read is answered with at most a few frames: no read makes the
    // program write without bound.
    FUZZ_CHECK(sentBytes <= (bytes.size() + 1) * 256);
    return 0;
}
