#include "imported/GraphicsImgShape.h"
#include "imported/PictureFileReader.h"

#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>
#include "TestWait.h"

#include <limits>

#include "BrokenFiles.h"
#include "TestRegistry.h"

namespace {
constexpr qint64 kGiB = qint64(1) << 30;
constexpr qint64 kMiB = qint64(1) << 20;
} // namespace

// The one reader every picture goes through: whole, or refused with the
// reason, and never held to Qt's fixed allocation limit.
class TestPictureFileReader : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void cleanup() { PictureFileReader::setAvailableMemoryProvider({}); }

    // The limit a read is given from the picture's size, and the refusal
    // when its working copies would not fit in the memory the system has.
    void allocationLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<int>("limit"); // MiB; -1 refused
        QTest::newRow("20000 x 15000 colour, 8 GiB free") << QSize(20000, 15000) << 32 << 8 * kGiB << 1146;
        QTest::newRow("20000 x 15000 colour, 2 GiB free") << QSize(20000, 15000) << 32 << 2 * kGiB << -1;
        QTest::newRow("10000 x 10000 colour, 4 GiB free") << QSize(10000, 10000) << 32 << 4 * kGiB << 383;
        QTest::newRow("three copies just fit") << QSize(1024, 1024) << 32 << 12 * kMiB << 5;
        QTest::newRow("three copies one byte short") << QSize(1024, 1024) << 32 << 12 * kMiB - 1 << -1;
        QTest::newRow("40 x 30") << QSize(40, 30) << 32 << kGiB << 2;
        QTest::newRow("60000 x 60000 at 64 bits, 64 GiB free") << QSize(60000, 60000) << 64 << 64 * kGiB << -1;
        QTest::newRow("largest sides, memory unknown")
            << QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()) << 64
            << std::numeric_limits<qint64>::max() << -1;
    }
    void allocationLimit()
    {
        QFETCH(QSize, size);
        QFETCH(int, bits);
        QFETCH(qint64, available);
        QFETCH(int, limit);
        const std::optional<int> given =
            PictureFileReader::allocationLimitMiB(PictureFileReader::decodedBytes(size, bits), available);
        QCOMPARE(given.value_or(-1), limit);
    }

    // Deflate packs at most 1032 bytes into one: rows of one-bit pixels,
    // each with its filter byte, set how small a PNG of a size can be.
    void pngCanHold_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<bool>("holds");
        QTest::newRow("60000 x 60000 in 120 bytes") << QSize(60000, 60000) << qint64(120) << false;
        QTest::newRow("60000 x 60000 at the bound") << QSize(60000, 60000) << qint64(436105) << true;
        QTest::newRow("60000 x 60000 a byte below") << QSize(60000, 60000) << qint64(436104) << false;
        QTest::newRow("20000 x 15000 plain white") << QSize(20000, 15000) << qint64(40000) << true;
        QTest::newRow("one pixel") << QSize(1, 1) << qint64(67) << true;
    }
    void pngCanHold()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, fileBytes);
        QFETCH(bool, holds);
        QCOMPARE(PictureFileReader::pngCanHold(size, fileBytes), holds);
    }

    // Files that must not become pictures, each refused with its reason;
    // the image shape built from one holds nothing and says the same.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // no file at all when null
        QTest::addColumn<qint64>("available");
        QTest::addColumn<QString>("error");
        const qint64 plenty = 16 * kGiB;
        const QByteArray noisy = BrokenFiles::noisyPng(QSize(64, 64));
        const QByteArray lying = BrokenFiles::declaringSize(BrokenFiles::plainPng(QSize(40, 30)), QSize(60000, 60000));
        QTest::newRow("no file") << QByteArray() << plenty << QStringLiteral("文件不存在");
        QTest::newRow("empty") << QByteArray("") << plenty << QStringLiteral("文件为空");
        QTest::newRow("garbage") << BrokenFiles::garbage(2000) << plenty << QStringLiteral("不是可以读取的图片文件");
        QTest::newRow("cut in its pixels") << noisy.left(noisy.size() * 3 / 5) << plenty
                                           << QStringLiteral("图片文件不完整或已损坏");
        QTest::newRow("cut in its header") << noisy.left(20) << plenty << QStringLiteral("图片文件不完整或已损坏");
        const QByteArray jpeg = BrokenFiles::noisyPicture(QSize(64, 64), "JPG");
        QTest::newRow("JPEG cut in its scan") << jpeg.left(jpeg.size() * 3 / 5) << plenty
                                              << QStringLiteral("图片文件不完整或已损坏");
        QTest::newRow("header of 60000 x 60000")
            << lying << plenty
            << QStringLiteral("图片声明的尺寸 60000 × 60000 像素远大于文件（%1 字节）所能容纳的数据，文件已损坏")
                   .arg(lying.size());
        QTest::newRow("more than the free memory")
            << BrokenFiles::plainPng(QSize(4000, 3000), QImage::Format_Mono) << 64 * kMiB
            << QStringLiteral("图片有 4000 × 3000 像素，需要约 138 MiB 内存，而系统当前可用的内存只有 64 MiB");
        // One pixel named by its frame, painted on a screen of 26 megapixels.
        QTest::newRow("GIF screen past the free memory")
            << BrokenFiles::gifOnScreen(QSize(2561, 10241)) << 256 * kMiB
            << QStringLiteral("图片有 2561 × 10241 像素，需要约 301 MiB 内存，而系统当前可用的内存只有 256 MiB");
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, available);
        QFETCH(QString, error);
        PictureFileReader::setAvailableMemoryProvider([available] { return available; });
        const QString path =
            bytes.isNull() ? m_folder.filePath(QStringLiteral("absent.png")) : write(QStringLiteral("bad.png"), bytes);
        QVERIFY(!path.isEmpty());
        PictureFileReader reader;
        QVERIFY(reader.read(path).isNull());
        QCOMPARE(reader.error(), error);

        const GraphicsImgShape shape(path, true);
        QVERIFY(shape.rawImage().isNull());
        QCOMPARE(shape.readError(), error);
    }

    // Qt's fixed limit (128 MB by default, here 4 MB) would refuse this
    // picture; the reader sets the limit from the picture's own size for
    // its read and puts Qt's back afterwards.
    void readsPastQtsFixedLimit()
    {
        const int previous = QImageReader::allocationLimit();
        const auto restore = qScopeGuard([previous] { QImageReader::setAllocationLimit(previous); });
        QImageReader::setAllocationLimit(4);
        const QString path = write(QStringLiteral("wide.png"), BrokenFiles::plainPng(QSize(1400, 1000)));
        QVERIFY(QImage(path).isNull());

        PictureFileReader reader;
        const QImage image = reader.read(path);
        QCOMPARE(image.size(), QSize(1400, 1000));
        QVERIFY2(reader.error().isEmpty(), qPrintable(reader.error()));
        QCOMPARE(QImageReader::allocationLimit(), 4);
        // Named by its content, whatever the suffix says.
        const QString misnamed = write(QStringLiteral("wide.jpg"), BrokenFiles::plainPng(QSize(30, 20)));
        QCOMPARE(reader.read(misnamed).size(), QSize(30, 20));
        // A whole JPEG holds its end marker after its scan.
        const QString photo = write(QStringLiteral("photo.jpg"), BrokenFiles::noisyPicture(QSize(64, 48), "JPG"));
        QCOMPARE(reader.read(photo).size(), QSize(64, 48));
        // A GIF's frame smaller than its screen reads at the screen's size,
        // within the limit that size is given.
        const QString gif = write(QStringLiteral("framed.gif"), BrokenFiles::gifOnScreen(QSize(1600, 1200)));
        QCOMPARE(reader.read(gif).size(), QSize(1600, 1200));
        QVERIFY2(reader.error().isEmpty(), qPrintable(reader.error()));
    }
};

VELTRANE_TEST(TestPictureFileReader)
#include "tst_PictureFileReader.moc"
