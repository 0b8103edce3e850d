#include "canvas/items/GraphicsPLTShape.h"
#include "imported/HpglReader.h"
#include "GenerationFeedback.h"
#include "geometry/PathPasses.h"

#include <QBuffer>
#include <QRegularExpression>
#include "TestWait.h"
#include <QTransform>

#include <cstring>

#include "TestRegistry.h"
#include "VectorShapeFixtures.h"

Q_DECLARE_METATYPE(QList<QPolygonF>)

namespace {

// A plot of many parts, larger than the chunks the reader takes at a time.
QByteArray longPlot(int squares)
{
    QByteArray plot = "IN;SP1;";
    for (int k = 0; k < squares; ++k) {
        const QByteArray x = QByteArray::number(k % 100 * 50);
        const QByteArray y = QByteArray::number(k / 100 * 50);
        plot += "PU" + x + ',' + y + ";PD" + x + ",40;PD40,40;PD" + x + ',' + y + ";\n";
    }
    return plot + "PU;";
}

// Bytes that cancel a read once it has taken more than half of them, as an
// operator's Cancel arrives while a plot file is being read.
class CancellingDevice : public QBuffer
{
public:
    CancellingDevice(const QByteArray &bytes, GenerationFeedback &feedback)
        : m_feedback(feedback)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    int progressAtCancel = -1;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (progressAtCancel < 0 && pos() > size() / 2) {
            progressAtCancel = m_feedback.progress();
            m_feedback.cancel();
        }
        return QBuffer::readData(data, maxSize);
    }

private:
    GenerationFeedback &m_feedback;
};

} // namespace

class TestHpglShape : public QObject
{
    Q_OBJECT
private slots:
    void readsPenMoves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QPolygonF>>("subPaths");
        const QPolygonF square{QPointF(0, 0), QPointF(4000, 0), QPointF(4000, 4000)};
        QTest::newRow("plot with setup parts") << "IN;SP1;PU0,0;PD4000,0;PD4000,4000;PU;" << QList<QPolygonF>{square};
        QTest::newRow("pen up in place draws")
            << "PU100,100;PU100,100;PD200,100"
            << QList<QPolygonF>{{QPointF(100, 100), QPointF(200, 100)}};
        QTest::newRow("only the first pair") << "PD10,10,20,20" << QList<QPolygonF>{{QPointF(0, 0), QPointF(10, 10)}};
        QTest::newRow("commands without separators")
            << "PU0,0PD10,0PD10,10" << QList<QPolygonF>{{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}};
        QTest::newRow("blanks around numbers") << "PU 5 , 7;PD9,9"
                                              << QList<QPolygonF>{{QPointF(5, 7), QPointF(9, 9)}};
        QTest::newRow("signs") << "PD-5,+7" << QList<QPolygonF>{{QPointF(0, 0), QPointF(-5, 7)}};
        QTest::newRow("a decimal point ends a number")
            << "PD1.5,2.5" << QList<QPolygonF>{{QPointF(0, 0), QPointF(1, 5)}};
        QTest::newRow("lower case is not read") << "pd10,10;pu5,5" << QList<QPolygonF>{};
        QTest::newRow("two subpaths")
            << "PU0,0;PD1,0;PU5,5;PD6,5"
            << QList<QPolygonF>{{QPointF(0, 0), QPointF(1, 0)}, {QPointF(5, 5), QPointF(6, 5)}};
        QTest::newRow("number over 23 characters ignored")
            << "PD123456789012345678901234,5;PD7,7" << QList<QPolygonF>{{QPointF(0, 0), QPointF(7, 7)}};
        QTest::newRow("23 characters saturate")
            << "PD12345678901234567890123,-1234567890123456789012"
            << QList<QPolygonF>{{QPointF(0, 0), QPointF(2147483647, -2147483648.0)}};
        QTest::newRow("one number ignored") << "PD12;PD3,4" << QList<QPolygonF>{{QPointF(0, 0), QPointF(3, 4)}};
        QTest::newRow("other P commands passed over")
            << "PAPD1,1;PT2" << QList<QPolygonF>{{QPointF(0, 0), QPointF(1, 1)}};
    }

    void readsPenMoves()
    {
        QFETCH(QString, text);
        QFETCH(QList<QPolygonF>, subPaths);
        HpglReader reader;
        reader.readText(text);
        QCOMPARE(reader.drawing().toSubpathPolygons(), subPaths);
    }

    void keepsEveryPartTrimmed()
    {
        HpglReader reader;
        reader.readText(QStringLiteral("IN; SP1 ;PU0,0;\nPD4000,0;PD4000,4000;PU;"));
        QCOMPARE(reader.commands(), QStringList({"IN", "SP1", "PU0,0", "PD4000,0", "PD4000,4000", "PU", ""}));
    }

    // A file is read chunk by chunk; parts and UTF-8 sequences that straddle
    // two chunks come out as the whole text gives them.
    void readingByChunksGivesTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("many parts") << longPlot(6000);
        QByteArray labels;
        // Three-byte characters: some straddle a chunk's end.
        while (labels.size() < 200000)
            labels += "LB\xe6\xa0\x87\xe7\xad\xbe;PD" + QByteArray::number(labels.size()) + ",7;";
        QTest::newRow("UTF-8 across chunks") << labels;
        QTest::newRow("broken UTF-8 across chunks")
            << QByteArray(65535, 'x') + "\xe6\xa0;\xff\xfePD1,2;" + QByteArray(65533, ' ') + "\xe6;PD3,4";
        QByteArray onePart = "\xef\xbb\xbfPU0,0";
        for (int k = 1; onePart.size() < 300000; ++k)
            onePart += "PD" + QByteArray::number(k) + ',' + QByteArray::number(k % 7);
        QTest::newRow("one part over many chunks, with a byte order mark") << onePart;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ends on a separator") << longPlot(3000) + ";;";
    }
    void readingByChunksGivesTheWholeText()
    {
        QFETCH(QByteArray, bytes);
        HpglReader whole;
        whole.readText(QString::fromUtf8(bytes));
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        HpglReader chunks;
        GenerationFeedback feedback;
        QVERIFY(chunks.read(device, &feedback));
        QVERIFY(!chunks.cancelled());
        QCOMPARE(chunks.commands().size(), whole.commands().size());
        QCOMPARE(chunks.commands(), whole.commands());
        QCOMPARE(chunks.drawing(), whole.drawing());
        QCOMPARE(feedback.progress(), bytes.isEmpty() ? 0 : 80);
    }

    // A cancel is heard as the file is read, not once it has all been read,
    // and leaves the reader empty; the progress had risen meanwhile.
    void cancelIsHeardWhileReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("many parts") << longPlot(20000);
        QByteArray onePart = "PU0,0";
        for (int k = 1; onePart.size() < 1000000; ++k)
            onePart += "PD" + QByteArray::number(k) + ",1";
        QTest::newRow("one long part") << onePart;
    }
    void cancelIsHeardWhileReading()
    {
        QFETCH(QByteArray, bytes);
        GenerationFeedback feedback;
        CancellingDevice device(bytes, feedback);
        HpglReader reader;
        QVERIFY(!reader.read(device, &feedback));
        QVERIFY(reader.cancelled());
        QVERIFY(reader.errorString().isEmpty());
        QVERIFY(reader.commands().isEmpty());
        QVERIFY(reader.drawing().isEmpty());
        QVERIFY2(device.progressAtCancel > 10 && device.progressAtCancel < 80,
                 qPrintable(QString::number(device.progressAtCancel)));
        // Stopped within a chunk or two of the cancel.
        QVERIFY2(device.pos() < bytes.size() * 3 / 4, qPrintable(QString::number(device.pos())));

        // The next read starts afresh.
        bytes = "PU0,0;PD5,5";
        QBuffer again(&bytes);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QVERIFY(reader.read(again));
        QVERIFY(!reader.cancelled());
        QCOMPARE(reader.commands(), QStringList({"PU0,0", "PD5,5"}));
    }

    // The passes over a drawing's whole outline after its read (mirror,
    // recentre, bake) are written out to hear a cancel; they give what Qt's
    // own passes give, to the bit: -0, far coordinates, repeated points,
    // lone moves and curves, under every kind of transform.
    void outlinePassesGiveQtsOwn_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<QTransform>("transform");
        QPainterPath lines;
        lines.moveTo(-0.0, 0.0);
        lines.lineTo(1e-300, -0.0);
        lines.lineTo(3.25, 1e15);
        lines.lineTo(3.25, 1e15 + 0.125);
        lines.moveTo(7, 7); // a lone move: no polygon
        lines.moveTo(-5.5, 2);
        lines.lineTo(-5.5, 2);
        lines.lineTo(8, -9.75);
        lines.closeSubpath();
        QPainterPath curves = lines;
        curves.cubicTo(1, 2, 3, 4, 5, 6);
        curves.quadTo(-1, -2, 0.5, 0.25);
        QPainterPath many;
        for (int k = 0; k < 5000; ++k) {
            many.moveTo(k * 0.1, -k * 0.3);
            many.lineTo(k * 0.1 + 0.05, 1.0 / (k + 1));
            many.lineTo(-k, k * 1e-7);
        }
        const QList<QPair<QString, QTransform>> transforms{
            {QStringLiteral("none"), QTransform()},
            {QStringLiteral("move"), QTransform::fromTranslate(-12.5, 0.1)},
            {QStringLiteral("mirror"), QTransform::fromScale(1, -1)},
            {QStringLiteral("turn and shear"), QTransform().rotate(33).shear(0.2, 0.1).translate(4, 5)},
            {QStringLiteral("perspective"), QTransform(1, 0, 0.001, 0, 1, 0.002, 3, 4, 1)}};
        for (const auto &[name, transform] : transforms) {
            QTest::addRow("lines, %s", qPrintable(name)) << lines << transform;
            QTest::addRow("curves, %s", qPrintable(name)) << curves << transform;
            QTest::addRow("many parts, %s", qPrintable(name)) << many << transform;
        }
        QTest::newRow("empty") << QPainterPath() << QTransform::fromScale(1, -1);
        QPainterPath lone;
        lone.moveTo(1, 1);
        QTest::newRow("one move") << lone << QTransform::fromScale(1, -1);
    }
    void outlinePassesGiveQtsOwn()
    {
        QFETCH(QPainterPath, path);
        QFETCH(QTransform, transform);
        // Bit for bit, where Qt's own comparisons forgive small differences.
        const auto samePath = [](const QPainterPath &a, const QPainterPath &b) {
            if (a.elementCount() != b.elementCount())
                return false;
            for (int i = 0; i < a.elementCount(); ++i) {
                const QPainterPath::Element x = a.elementAt(i);
                const QPainterPath::Element y = b.elementAt(i);
                if (x.type != y.type || std::memcmp(&x.x, &y.x, sizeof x.x) != 0
                    || std::memcmp(&x.y, &y.y, sizeof x.y) != 0)
                    return false;
            }
            return a.boundingRect() == b.boundingRect();
        };
        const auto samePolygons = [](const QList<QPolygonF> &a, const QList<QPolygonF> &b) {
            if (a.size() != b.size())
                return false;
            for (qsizetype i = 0; i < a.size(); ++i) {
                if (a.at(i).size() != b.at(i).size()
                    || std::memcmp(a.at(i).constData(), b.at(i).constData(), a.at(i).size() * sizeof(QPointF)) != 0)
                    return false;
            }
            return true;
        };
        GenerationFeedback feedback;
        QPainterPath mapped;
        QVERIFY(PathPasses::map(path, transform, mapped, &feedback));
        QVERIFY(samePath(mapped, transform.map(path)));

        QPainterPath moved = mapped;
        QPainterPath qtMoved = mapped;
        (void)qtMoved.boundingRect(); // a kept bounding box must follow the move
        QVERIFY(PathPasses::translate(moved, -transform.dx(), 0.5, &feedback));
        qtMoved.translate(-transform.dx(), 0.5);
        QVERIFY(samePath(moved, qtMoved));
        QPainterPath unmoved = path;
        QVERIFY(PathPasses::translate(unmoved, 0, -0.0, &feedback));
        QVERIFY(samePath(unmoved, path));

        QList<QPolygonF> polygons{QPolygonF({QPointF(9, 9)})};
        QVERIFY(PathPasses::toSubpathPolygons(path, transform, polygons, &feedback));
        QVERIFY(samePolygons(polygons, path.toSubpathPolygons(transform)));
    }

    // A pass over a large outline hears a cancel within itself.
    void outlinePassesHearACancel()
    {
        QPainterPath many;
        for (int k = 0; k < 3000; ++k) {
            many.moveTo(k, 0);
            many.lineTo(k, 10);
        }
        GenerationFeedback feedback;
        feedback.cancel();
        QPainterPath out;
        QVERIFY(!PathPasses::map(many, QTransform::fromScale(1, -1), out, &feedback));
        QVERIFY(!PathPasses::translate(out, 1, 1, &feedback));
        QList<QPolygonF> polygons;
        QVERIFY(!PathPasses::toSubpathPolygons(many, QTransform(), polygons, &feedback));
        QVERIFY(polygons.size() < 3000);
    }

    // A read cancelled in its course delivers no shape, and a cancelled
    // read leaves no message behind.
    void cancelledFileReadGivesNoShape()
    {
        QTemporaryDir dir;
        const QString path = writeFixture(dir, QStringLiteral("big.plt"), longPlot(20000));
        GenerationFeedback feedback;
        feedback.cancel();
        const VectorDrawing read = GraphicsPLTShape::readDrawing(path, &feedback);
        QVERIFY(read.cancelled);
        QVERIFY(!read.shape);
        QVERIFY(read.error.isEmpty());
        HpglReader reader;
        QVERIFY(!reader.readFile(path, &feedback));
        QVERIFY(reader.cancelled());
        QVERIFY(reader.errorString().isEmpty());
    }

    void fileBuildsUprightShape()
    {
        QTemporaryDir dir;
        const QString path = writeFixture(dir, QStringLiteral("plot.PLT"), "IN;SP1;PU0,0;PD4000,0;PD4000,4000;PU;");
        GraphicsPLTShape shape(path, true, QPainterPath());
        QCOMPARE(shape.polygons().size(), 1);
        // Plotter Y points up; the canvas shows it turned down.
        const QPolygonF expected{QPointF(0, 0), QPointF(4000, 0), QPointF(4000, -4000)};
        QCOMPARE(fromFirstPoint(shape.polygons().constFirst()), expected);
        QCOMPARE(shape.width, 4000.0);
        QCOMPARE(shape.height, 4000.0);
        QCOMPARE(shape.commandList().size(), 7);
        QCOMPARE(shape.sourcePolygons(), QList<QPolygonF>({{QPointF(0, 0), QPointF(4000, 0), QPointF(4000, 4000)}}));
        QVERIFY(shape.svgPath().isEmpty());
        QVERIFY(!shape.fillParam1.enableFill);
    }

    void unreadableFileLeavesShapeEmpty()
    {
        QTemporaryDir dir;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^plt file error : ")));
        GraphicsPLTShape shape(dir.filePath(QStringLiteral("missing.plt")), true, QPainterPath());
        QVERIFY(shape.polygons().isEmpty());
        QVERIFY(shape.commandList().isEmpty());
        QCOMPARE(shape.shapeId, int(VectorFileShapeId));
    }
};

VELTRANE_TEST(TestHpglShape)
#include "tst_HpglShape.moc"
