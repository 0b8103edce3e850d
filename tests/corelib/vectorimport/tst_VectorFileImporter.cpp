/*
 * Tests whole imports from files on disk: which of the PostScript and PDF readers supplies the
 * outlines, which message the caller finds in lastError, and how the configured decoding limit
 * stops an import. Each slot writes a file into one temporary folder and runs a VectorFileImporter
 * on it. The limit goes through the settings file, which cleanup removes again after every row.
 * Files that unpack to far more than their size are measured by the memory of the process as well
 * as by the error.
 */
#include "imported/ImportLimitSettings.h"
#include "imported/VectorFileImporter.h"
#include "markdata/CoreSettings.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include <zstd.h>

#include "EncodeHelpers.h"
#include "PathText.h"
#include "TestRegistry.h"

namespace {

// The importer's message for a file that was read without a failure but gave no outline.
const QString kNoPaths = QStringLiteral("未能从文件中提取到矢量路径");

// The page is 100 units high and PDF counts y from the bottom, so content at y = 0 is expected at
// y = 100 in the outlines.
QByteArray pdfPage(const QByteArray &content, const QByteArray &streamKeys = {})
{
    return QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /MediaBox [0 0 200 100] /Contents 4 0 R>>\nendobj\n")
        + EncodeHelpers::streamObject(4, content, streamKeys) + "%%EOF\n";
}

// Resident and peak resident memory of the process in KiB, from
// /proc/self/status; -1 when absent.
long statusKiB(const QByteArray &key)
{
    // Where the platform has no such file the open fails, and the caller leaves out its memory
    // check.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line reads like "VmRSS:    1234 kB": the key and colon are cut off, the padding
        // trimmed, and the first field is the number.
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts a fresh peak, so that the next reading shows only what follows.
bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 sets the kernel's peak value, VmHWM, back to the present resident size.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void writeDecodeLimit(const QByteArray &value)
{
    // Opening a file for writing does not create its folder, and a first run may find none.
    QDir().mkpath(CoreSettings::configFolder());
    QFile file(CoreSettings::configFolder() + ImportLimitSettings::fileName());
    // An empty value stands for no setting, so the next import runs with the default limit.
    if (value.isEmpty()) {
        file.remove();
        return;
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Import]\nDecodeLimitMiB=" + value + "\n");
}

// The file is closed when this returns, so an importer started afterwards reads all the bytes. A
// failed check here ends only this helper, but still marks the test as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A zstd frame of size zero bytes, made with a small window so that only
// the budget, not the window, stops its decoding.
QByteArray zstdBomb(qsizetype size)
{
    const QByteArray zeros(size, '\0');
    ZSTD_CCtx *context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1);
    // 2^20 bytes make a window of 1 MiB, far below the limits used in these tests.
    ZSTD_CCtx_setParameter(context, ZSTD_c_windowLog, 20);
    // ZSTD_compressBound gives the largest size a frame of this input can take, so the output
    // always has room.
    QByteArray frame(int(ZSTD_compressBound(size_t(size))), Qt::Uninitialized);
    const size_t written = ZSTD_compress2(context, frame.data(), size_t(frame.size()), zeros.constData(), size_t(size));
    ZSTD_freeCCtx(context);
    // ZSTD_compress2 reports errors through the same value as the size, so it has to be checked
    // before it is used as a length.
    frame.resize(ZSTD_isError(written) ? 0 : qsizetype(written));
    return frame;
}

} // namespace

class TestVectorFileImporter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Set before any slot touches the settings, so that standard locations lead to test
        // folders and not to the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
    }

    // Qt Test calls this after each data row, also after a failed one, so a limit written by one
    // row cannot reach the next.
    void cleanup() { writeDecodeLimit({}); }

    void unreadablePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << "absent.ai" << QStringLiteral("文件不存在: %1");
        QTest::newRow("a folder") << "folder.ai" << QStringLiteral("无法打开文件: %1");
    }

    void unreadablePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // A folder exists but cannot be opened as a file, which separates the second message from
        // the first.
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder.ai")));
        const QString path = m_folder.filePath(name);
        VectorFileImporter importer;
        QVERIFY(importer.importVectorFile(path).isEmpty());
        QCOMPARE(importer.lastError(), message.arg(path));
    }

    void routes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("paths");
        QTest::addColumn<QString>("error");
        // Has a marker and a PostScript header but no valid frame; one row below adds a PDF page
        // to it and another uses it alone.
        const QByteArray corruptZstd = "%!PS-Adobe-3.0\n"
            + EncodeHelpers::streamObject(20, "%AI24_ZStandard_Data no frame here");
        // An empty file is opened without trouble, so it ends with the message for missing paths
        // and not with one about opening.
        QTest::newRow("empty file") << QByteArray() << "" << kNoPaths;
        QTest::newRow("neither marker") << QByteArray("0 0 m 10 0 l S") << "" << kNoPaths;
        QTest::newRow("PostScript of specks only")
            << QByteArray("%!PS-Adobe-3.0\n0 0 m 0.001 0.001 l S 5 5 m 5.002 5 l S") << "" << kNoPaths;
        QTest::newRow("PostScript marker anywhere")
            << QByteArray("junk before\n%!PS-Adobe-3.0\n0 0 m 10 0 l S") << "S M0,0 L10,0 L0,0" << "";
        // Unlike the PostScript reader, the PDF reader adds no closing line to a stroke.
        QTest::newRow("PDF without PostScript")
            << pdfPage("0 0 m 10 0 l S") << "S M0,100 L10,100" << "";
        // The PDF marker counts only as the very first bytes, whereas the PostScript marker in the
        // row above is found further on.
        QTest::newRow("PDF not at the start is no PDF")
            << QByteArray(" ") + pdfPage("0 0 m 10 0 l S") << "" << kNoPaths;
        // The PostScript part yields no outline, so the importer goes on to the page, and no error
        // is left behind.
        QTest::newRow("private data painting specks give the PDF page")
            << QByteArray("%PDF-1.6\n%!PS-Adobe-3.0\n%%EndSetup 0 0 m 0.001 0 l S %%PageTrailer\n")
                   + "3 0 obj\n<</Type /Page /MediaBox [0 0 200 100] /Contents 4 0 R>>\nendobj\n"
                   + EncodeHelpers::streamObject(4, "0 0 m 10 0 l S")
            << "S M0,100 L10,100" << "";
        // The page has no MediaBox, and a height of 842 is assumed, which puts y = 0 at 842. The
        // zstd error must be gone once the page has given a path.
        QTest::newRow("PDF page mends a failed private-data read")
            << QByteArray("%PDF-1.6\n") + corruptZstd
                   + "3 0 obj\n<</Type /Page /Contents 4 0 R>>\nendobj\n" + EncodeHelpers::streamObject(4, "0 0 m 10 0 l S")
            << "S M0,842 L10,842" << "";
        // The expected text is made by the same library call on the same garbage, so it holds for
        // any zstd release.
        QTest::newRow("zstd error reaches the caller without a page")
            << corruptZstd << ""
            << QStringLiteral("zstd decompress error: %1")
                   .arg(QString::fromUtf8(ZSTD_getErrorName(ZSTD_decompress(nullptr, 0, "no frame here", 13))));
    }

    void routes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, paths);
        QFETCH(QString, error);
        const QString path = m_folder.filePath(QStringLiteral("drawing.ai"));
        writeFile(path, bytes);
        VectorFileImporter importer;
        const ImportedPathList result = importer.importVectorFile(path);
        QCOMPARE(PathText::describe(result), paths);
        QCOMPARE(importer.lastError(), error);
    }

    // Qt's own PDF writer compresses its page with Flate and draws through
    // a flipping matrix: the outlines come back where they were painted.
    void pdfWrittenByQt()
    {
        const QString path = m_folder.filePath(QStringLiteral("qt.pdf"));
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(300, 400, 120, 80));
        {
            // The inner scope ends the painter first and then the writer, so the PDF is complete
            // before it is imported.
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            // At 72 dots per inch and without margins one painter unit is one point, so the
            // numbers painted can be compared directly with those imported.
            writer.setResolution(72);
            QPainter painter(&writer);
            painter.setPen(Qt::NoPen);
            painter.fillRect(QRectF(100, 100, 200, 50), Qt::black);
            painter.fillRect(QRectF(50, 600, 30, 120), Qt::black);
            painter.fillPath(ellipse, Qt::black);
        }
        VectorFileImporter importer;
        const ImportedPathList result = importer.importVectorFile(path);
        QVERIFY2(importer.lastError().isEmpty(), qPrintable(importer.lastError()));
        // In painting order, because the outlines are compared by position.
        const QList<QRectF> expected {QRectF(100, 100, 200, 50), QRectF(50, 600, 30, 120), ellipse.boundingRect()};
        QCOMPARE(result.size(), expected.size());
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QVERIFY(result[k].filled);
            const QRectF found = result[k].path.boundingRect();
            // Half a point leaves room for the rounding of numbers in the PDF.
            const auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
            QVERIFY2(near(found.left(), expected[k].left()) && near(found.top(), expected[k].top())
                         && near(found.right(), expected[k].right()) && near(found.bottom(), expected[k].bottom()),
                     qPrintable(QStringLiteral("item %1: %2,%3 %4x%5").arg(k).arg(found.x()).arg(found.y())
                                    .arg(found.width()).arg(found.height())));
        }
        // The ellipse keeps its curves, and its points lie on the ellipse.
        const QPainterPath &curved = result[2].path;
        int curves = 0;
        for (int i = 0; i < curved.elementCount(); ++i)
            curves += curved.elementAt(i).type == QPainterPath::CurveToElement;
        // An ellipse is built from four cubic curves, one for each quarter; fewer would mean that
        // some became lines.
        QVERIFY(curves >= 4);
        for (double t = 0; t < 1.0; t += 0.05) {
            const QPointF p = curved.pointAtPercent(t) - QPointF(360, 440);
            // The ellipse is centred at 360,440 with half axes 60 and 40, so x*x/3600 + y*y/1600
            // is 1 on its outline.
            QVERIFY(std::abs(p.x() * p.x() / 3600 + p.y() * p.y() / 1600 - 1.0) < 0.02);
        }
    }

    void decodeLimitStopsTheImport_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray repeated("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents [");
        // The page names one stream of 1 MiB a thousand times, so a file of little more than 1 MiB
        // asks for about 1000 MiB of content.
        repeated += QByteArray("4 0 R ").repeated(1000) + "]>>\nendobj\n"
            + EncodeHelpers::streamObject(4, QByteArray(1 << 20, ' ')) + "%%EOF\n";
        // The page after the frame is sound, yet the import must fail: an exceeded budget does not
        // fall back to the page as a corrupt frame does.
        QTest::newRow("zstd frame")
            << QByteArray("%PDF-1.6\n%!PS-Adobe-3.0\n") + EncodeHelpers::streamObject(10, "%AI24_ZStandard_Data" + zstdBomb(64 << 20))
                   + "3 0 obj\n<</Type /Page /Contents 4 0 R>>\nendobj\n" + EncodeHelpers::streamObject(4, "0 0 m 10 0 l S");
        QTest::newRow("Flate content stream")
            << pdfPage(EncodeHelpers::zlibStream(QByteArray(24 << 20, ' '), 9), " /Filter /FlateDecode");
        QTest::newRow("one stream named a thousand times") << repeated;
    }

    void decodeLimitStopsTheImport()
    {
        QFETCH(QByteArray, bytes);
        // Shows that the files are small themselves, so that only their decoding can pass the 16
        // MiB.
        QVERIFY(bytes.size() < (2 << 20));
        writeDecodeLimit("16");
        const QString path = m_folder.filePath(QStringLiteral("bomb.ai"));
        writeFile(path, bytes);
        bytes.clear();

        // The peak is reset before the present size is read, so that the difference taken later
        // covers the import alone.
        const bool measured = resetPeakMemory();
        const long before = statusKiB("VmRSS");
        VectorFileImporter importer;
        QVERIFY(importer.importVectorFile(path).isEmpty());
        QCOMPARE(importer.lastError(), QStringLiteral("文件解压后的数据超过 16 MiB 的上限"));
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer keeps freed blocks around, so only the plain run can
        // see the process stay within the budget (plus the 1 MiB file).
        if (measured && before > 0) {
            // Peak less starting size, in KiB. At most 16384 + 2048 = 18432 are allowed, far below
            // the 64 MiB the zstd frame would unpack to.
            const long grown = statusKiB("VmHWM") - before;
            QVERIFY2(grown <= 16 * 1024 + 2048, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
        }
#else
        Q_UNUSED(measured);
        Q_UNUSED(before);
#endif
    }

    // The outlines built from a file draw on the same budget: a plain file
    // painting a few hundred thousand lines is refused like a bomb.
    void outlinesBeyondTheLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("painted"); // whether a larger budget gives outlines
        const QByteArray line("0 0 m 9 9 l S\n");
        // 140000 lines of 14 bytes are under 2 MB of text, so it is the outlines built from them
        // that use up the 16 MiB.
        QTest::newRow("PostScript") << QByteArray("%!PS-Adobe-3.0\n") + line.repeated(140000) << true;
        QTest::newRow("PDF") << pdfPage(line.repeated(140000)) << true;
        // The segments are charged while the path grows. Waiting for a paint operator would let a
        // path that is never painted grow without bound.
        QTest::newRow("PostScript path never painted")
            << QByteArray("%!PS-Adobe-3.0\n0 0 m\n") + QByteArray("9 9 l\n").repeated(330000) << false;
        QTest::newRow("PDF path never painted") << pdfPage("0 0 m\n" + QByteArray("9 9 l 1 1 l\n").repeated(360000)) << false;
    }

    void outlinesBeyondTheLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, painted);
        writeDecodeLimit("16");
        const QString path = m_folder.filePath(QStringLiteral("many.ai"));
        writeFile(path, bytes);
        VectorFileImporter importer;
        QVERIFY(importer.importVectorFile(path).isEmpty());
        QCOMPARE(importer.lastError(), QStringLiteral("文件解压后的数据超过 16 MiB 的上限"));
        // The limit is read anew for each import, so the same importer now gets through. Its
        // earlier error must be cleared as well.
        writeDecodeLimit("256");
        QCOMPARE(importer.importVectorFile(path).size(), painted ? 140000 : 0);
        // With room enough the unpainted paths are simply no outlines, so the message changes from
        // the limit to missing paths.
        QCOMPARE(importer.lastError(), painted ? QString() : kNoPaths);
    }

    void defaultLimitReadsLargeData()
    {
        writeDecodeLimit("not a number");
        // A value that is no number counts as no setting and gives the default of 1024 MiB,
        // neither zero nor unlimited.
        QCOMPARE(ImportLimitSettings::decodeLimitMiB(), 1024);
        const QString path = m_folder.filePath(QStringLiteral("large.pdf"));
        // The same 24 MiB of blanks fail above under a limit of 16 MiB. The path stands at the
        // very end, so it is found only if all of the data are decoded.
        writeFile(path, pdfPage(EncodeHelpers::zlibStream(QByteArray(24 << 20, ' ') + "0 0 m 10 0 l S", 9),
                                " /Filter /FlateDecode"));
        VectorFileImporter importer;
        QCOMPARE(PathText::describe(importer.importVectorFile(path)), QStringLiteral("S M0,100 L10,100"));
        QVERIFY(importer.lastError().isEmpty());
    }

private:
    // Shared by all slots, which reuse a few file names in it; the folder is deleted together with
    // the test object.
    QTemporaryDir m_folder;
};

VELTRANE_TEST(TestVectorFileImporter)
#include "tst_VectorFileImporter.moc"
