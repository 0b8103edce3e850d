// A picture file as the canvas and the relief page meet it: read whole, or
// refused with a reason, never held beyond the memory it may take.
#include "imported/PictureFileReader.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

namespace {
// As little free memory as a busy machine may have, so that lying sizes
// meet the refusal rather than the decoder, and the largest picture let
// through (about 21 MB decoded) fills in well under the run's time limit.
constexpr qint64 FuzzAvailableBytes = qint64(64) << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    PictureFileReader::setAvailableMemoryProvider([] { return FuzzAvailableBytes; });
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    PictureFileReader reader;
    const QImage image = reader.readData(bytes);
    // Either a picture and no reason, or a reason and no picture.
    FUZZ_CHECK(image.isNull() != reader.error().isEmpty());
    if (!image.isNull()) {
        FUZZ_CHECK(!image.size().isEmpty());
        const qint64 held = PictureFileReader::decodedBytes(image.size(), 32) * PictureFileReader::WorkingCopies;
        FUZZ_CHECK(held <= FuzzAvailableBytes);
    }
    return 0;
}
