#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class QIODevice;

// Reads the cells of an XLSX workbook's active sheet as text: our adapter
// over QuaZip and Qt's XML stream reader. The parts are streamed out of the
// archive, each through a byte limit, so a small file that inflates to
// gigabytes is refused instead of filling memory.
//
// The workbook names its active tab; the relationships lead to that sheet's
// part and to the shared strings. Shared and inline strings give their text,
// numbers their shortest decimal form, booleans "true" or "false". Cells
// are read from row 1 and column 1 up to the used range the sheet declares
// ("dimension"), by their column letters, and reading ends after the row
// of the first cell whose text is empty.
class XlsxSheetReader
{
    Q_DECLARE_TR_FUNCTIONS(XlsxSheetReader)
public:
    using Cells = QMap<int, QMap<int, QString>>; // row -> column -> text, both from 0

    // Bytes one part of the archive may inflate to, by default.
    static constexpr qint64 defaultMaxPartBytes = 256LL * 1024 * 1024;

    // maxCells bounds the cells and the shared strings kept.
    explicit XlsxSheetReader(qint64 maxCells, qint64 maxPartBytes = defaultMaxPartBytes);

    // Reads the workbook in the open, seekable device; name is what messages
    // call it. False with errorString() set when it is not a workbook that
    // can be read within the limits; the cells are then empty.
    bool read(QIODevice *device, const QString &name);
    const Cells &cells() const { return m_cells; }
    QString errorString() const { return m_error; }

private:
    struct Sheet;
    bool fail(const QString &reason);

    qint64 m_maxCells;
    qint64 m_maxPartBytes;
    Cells m_cells;
    QString m_error;
};
