#pragma once

#include <QByteArray>

// Shapes job data for a "VK-A" board. Both kinds are 8-byte words whose
// last word closes the job; it stays at the very end of the shaped file.
class JobDataShaper
{
public:
    // The controller runs a file once, so repetitions are copies of the job
    // body in one file. Copies are capped so the file stays within this size;
    // continuous marking (999 copies) of a large job is thus bounded.
    static constexpr qsizetype MaxRepeatedBytes = 256 * 1024 * 1024;
    // Shorter preview outlines would finish before the pointer light is seen.
    static constexpr qsizetype ShortPreviewBytes = 61440;
    static constexpr qsizetype PreviewFillBytes = 0xA00000;

    // Body repeated `copies` times (none when copies <= 0), then the tail.
    // `sentCopies` receives the number of copies actually placed.
    static QByteArray repeatMarkData(const QByteArray &data, int copies, int *sentCopies = nullptr);

    // Short preview data: the body appended until the result exceeds
    // PreviewFillBytes, then the tail. Data of 8 bytes or fewer have no body
    // to repeat and stay as they are.
    static QByteArray lengthenPreview(const QByteArray &data);
};
