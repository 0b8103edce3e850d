/*
 * Writes image items as XML elements and reads them back, checking the values, the fallbacks for
 * absent ones and the position at which reading stops. One helper saves a live shape, another
 * wraps hand-written element text, and both results go through the same reading helper. An element
 * named "after" follows the image in each document, and a case can ask which element the reader
 * meets next to see whether the loader consumed exactly its own. Each case runs inside a fresh
 * project, because pictures are looked up in that project's folder.
 */
#include "ImageTestSupport.h"

#include "canvas/document/ProjectPackage.h"

#include <QStandardPaths>
#include "TestWait.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <QFileInfo>

#include "TestRegistry.h"

using namespace ImageTest;

namespace {
// Leaves out the document header, which the reader doesn't need. The shape is saved between the
// start and the end of the canvas, so its writer must close what it opens.
QByteArray elementOf(GraphicsImgShape &shape)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("canvas"));
    shape.saveToXml(&xml);
    xml.writeEmptyElement(QStringLiteral("after"));
    xml.writeEndElement();
    return text;
}

// Reads the first "img" of a canvas into a new shape; next is the name of
// the element the reader meets after it.
std::unique_ptr<GraphicsImgShape> readElement(const QByteArray &text, QString *next = nullptr)
{
    // The first step enters the canvas and the second its first child. The loader is called while
    // the reader stands on the start of "img", and anything else there gives a null result.
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || !xml.readNextStartElement() || xml.name() != QLatin1String("img"))
        return nullptr;
    // Starts from a shape with no picture, so whatever the checks find was set by the loader or is
    // a default.
    auto shape = std::make_unique<GraphicsImgShape>(QString(), false);
    shape->loadFromXml(&xml);
    // If the loader stops at the end of "img", the next start element is "after". Stopping too
    // early or running past it gives another name or an empty string.
    if (next)
        *next = xml.readNextStartElement() ? xml.name().toString() : QString();
    return shape;
}

// For elements that saveToXml() would not write itself, such as older forms, absent attributes or
// counts that don't match.
QByteArray canvasWith(const QString &img)
{
    return (QStringLiteral("<canvas>") + img + QStringLiteral("<after/></canvas>")).toUtf8();
}
} // namespace

class TestImageElement : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Made in init() and dropped in cleanup(), so no case sees files left by another.
    std::unique_ptr<ProjectPackage> m_project;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }
    // Each case reads in a project folder of its own, holding the picture
    // the element names.
    void init()
    {
        m_project = std::make_unique<ProjectPackage>();
        // Must succeed before the next line uses the project's folder.
        QVERIFY(!m_project->documentPath(QStringLiteral("element.pvkx")).isEmpty());
        // Elements in the cases below name pic.png, and this is the copy they find.
        QVERIFY(!write(halves(20, 10), m_project->folder() + QStringLiteral("/pic.png")).isEmpty());
    }
    void cleanup()
    {
        // Closed before the object is destroyed, so the next case's init() starts with no project
        // open.
        m_project->close();
        m_project.reset();
    }

    void roundTrip()
    {
        auto shape = load(write(halves(20, 10), m_dir.filePath(QStringLiteral("pic.png"))));
        s_imageParam param;
        // Each field gets a value of its own, so that two attributes swapped in the writer or the
        // reader would show up.
        param.bReversal = true;
        param.brightness = -7;
        param.constrast = 1.25;
        param.grayMin = 10;
        param.grayMax = 200;
        param.imgMode = 4;
        param.BPARTION = true;
        param.PARTION_SIZE = 123.5;
        param.BLAMINATION = true;
        param.LAMINATION_SIZE = 64;
        param.STEP_DEEP = 3;
        param.STEP_ANGLE = 15;
        param.LAMINATION_TIMES = 2;
        param.bKeepTransparency = false;
        shape->setImageParam(param);
        MARK_PARAM mark;
        mark.SPEED = 1234;
        mark.DPI = 500;
        mark.BLUE_LIGHT = 3;
        mark.FREQ = 45;
        shape->setBaseParam(mark);
        shape->setPos(1500, 2500);
        shape->arrayCols = 2;
        shape->arrayRows = 1;
        // The outer list runs over columns and the inner one over rows, so 2 columns by 1 row is
        // two lists of one value each.
        shape->arrayOffsetX = {{0.1234567}, {2.0}};
        shape->arrayOffsetY = {{-3.5}, {0.0}};
        // Entries 1 and 2 are changed in different fields, which shows that the fills are stored
        // separately and in order.
        shape->fillParams[1].dist = 0.5f;
        shape->fillParams[1].enableFill = true;
        shape->fillParams[2].fillLayer = QStringLiteral("9");
        bool ok = false;
        // The strips cover x from 0 to 8 and from 12 to 20. The gap keeps them as two subpaths,
        // while together they still span the full 20 x 10 picture, so its size does not change.
        QPainterPath twoParts = rect(0, 0, 8, 10).united(rect(12, 0, 8, 10));
        QVERIFY(shape->cropByPath(twoParts, ok, true));

        QString next;
        auto back = readElement(elementOf(*shape), &next);
        QVERIFY(back);
        QCOMPARE(next, QStringLiteral("after"));
        const s_imageParam &p = back->imageParam();
        QCOMPARE(p.bReversal, true);
        QCOMPARE(p.brightness, -7);
        QCOMPARE(p.constrast, 1.25);
        QCOMPARE(p.grayMin, 10);
        QCOMPARE(p.grayMax, 200);
        QCOMPARE(p.imgMode, 4);
        QCOMPARE(p.BPARTION, true);
        QCOMPARE(p.PARTION_SIZE, 123.5);
        QCOMPARE(p.BLAMINATION, true);
        QCOMPARE(p.LAMINATION_SIZE, 64);
        QCOMPARE(p.STEP_DEEP, 3);
        QCOMPARE(p.STEP_ANGLE, 15);
        QCOMPARE(p.LAMINATION_TIMES, 2);
        QCOMPARE(p.bKeepTransparency, false);
        QCOMPARE(back->baseParam().SPEED, 1234.0);
        QCOMPARE(back->baseParam().DPI, 500.0);
        QCOMPARE(back->baseParam().BLUE_LIGHT, 3);
        QCOMPARE(back->baseParam().FREQ, 45.0);
        // Never set above: the record's default has to survive the trip too.
        QCOMPARE(back->baseParam().LASER_POWER, 50.0);
        QCOMPARE(back->pos(), QPointF(1500, 2500));
        QCOMPARE(back->arrayOffsetX.at(0).at(0), 0.123457); // six significant digits
        QCOMPARE(back->arrayOffsetY.at(0).at(0), -3.5);
        QCOMPARE(back->fillParams.at(1).dist, 0.5f);
        QCOMPARE(back->fillParams.at(2).fillLayer, QStringLiteral("9"));
        QCOMPARE(back->cropPath().toSubpathPolygons().size(), 2);
        QCOMPARE(back->cropPath().boundingRect(), shape->cropPath().boundingRect());
        // The picture comes from the project's own copy, taken at import.
        QCOMPARE(QFileInfo(back->imagePath()).path(), m_project->folder());
        QCOMPARE(back->imagePath(), shape->imagePath());
        QCOMPARE(back->sourceImage().size(), QSize(20, 10));
    }

    void valuesAFileMayLeaveOut()
    {
        auto shape = readElement(canvasWith(QStringLiteral(
            R"(<img x="5" y="6" m_m11="1" m_m22="1" m_m33="1"><property m_indexlayer="0"/><param width="999" height="888" imgPath="C:\old\pic.png"/></img>)")));
        QVERIFY(shape);
        // The element has no such attribute; absent means that transparency is kept.
        QCOMPARE(shape->imageParam().bKeepTransparency, true);
        QCOMPARE(shape->imageParam().LAMINATION_TIMES, 0);
        QCOMPARE(shape->imageParam().BORDER_SIZE, 0.0);
        // The element says 0, yet the shape ends up on layer "1".
        QCOMPARE(shape->layerIndex, QStringLiteral("1"));
        // Width and height come from the picture read back, not the element.
        QCOMPARE(shape->width, 20.0);
        QCOMPARE(shape->height, 10.0);
        // Just the file name of the stored path counts. The old folder is dropped and pic.png is
        // looked up in the project's folder.
        QCOMPARE(shape->imagePath(), m_project->folder() + QStringLiteral("/pic.png"));
        auto negative = readElement(canvasWith(
            QStringLiteral(R"(<img LAMINATION_SIZE="-4"><param grayMin="-1" grayMax="300" bKeepTransparency="0"/></img>)")));
        // Negative values are raised to 0, but 300 is kept although it lies above the 8-bit range,
        // so there is no upper limit at this point.
        QCOMPARE(negative->imageParam().LAMINATION_SIZE, 0);
        QCOMPARE(negative->imageParam().grayMin, 0);
        QCOMPARE(negative->imageParam().grayMax, 300);
        QCOMPARE(negative->imageParam().bKeepTransparency, false);
    }

    void olderSingleFillForm()
    {
        // The older form has one fill element where the shape holds three fills. Its values go to
        // all three, but just the first stays enabled; otherwise one stored fill would be marked
        // three times.
        auto shape = readElement(canvasWith(QStringLiteral(
            R"(<img><fill dist="0.3" type="1" angle="45" enableFill="1" enableOutline="1" indent="2" index="3" useCustom="1"/></img>)")));
        QCOMPARE(shape->fillParams.size(), 3);
        QCOMPARE(shape->fillParams.at(0).dist, 0.3f);
        QCOMPARE(shape->fillParams.at(0).angle, 45.0);
        QCOMPARE(shape->fillParams.at(0).enableFill, true);
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(shape->fillParams.at(i).dist, 0.3f);
            QCOMPARE(shape->fillParams.at(i).index, 3);
            QCOMPARE(shape->fillParams.at(i).enableFill, false);
        }
        QCOMPARE(shape->fillParam1.enableOutline, true);
    }

    void countsLargerThanTheirChildrenStopAtTheElement_data()
    {
        QTest::addColumn<QString>("element");
        // Announces nine subpaths and seven points but holds one of each. A loop that trusted the
        // counts would read on past the end of "img" and swallow "after".
        QTest::newRow("crop path") << R"(<img><cropPainterPath subPaths="9"><SubPath pointCount="7"><Point x="1" y="2"/></SubPath></cropPainterPath></img>)";
        QTest::newRow("array") << R"(<img><array m_array_cols="5" m_array_rows="2"><array_offset><data0 x0="1" y0="2"/></array_offset></array></img>)";
        // Nothing at all follows the announced 3 x 3, so the loader has to cope with no offsets as
        // well as with too few.
        QTest::newRow("array without offsets") << R"(<img><array m_array_cols="3" m_array_rows="3"/></img>)";
        QTest::newRow("carried polygons") << R"(<img><param imgPath="pic.png"><data len="6"><data0 len="1" x0="1" y0="1"/></data></param></img>)";
        QTest::newRow("param without data") << R"(<img><param imgPath="pic.png"/></img>)";
    }
    void countsLargerThanTheirChildrenStopAtTheElement()
    {
        QFETCH(QString, element);
        QString next;
        auto shape = readElement(canvasWith(element), &next);
        QVERIFY(shape);
        QCOMPARE(next, QStringLiteral("after"));
    }

    void sizesNoMemoryHolds_data()
    {
        QTest::addColumn<QString>("attributes");
        // A double can hold 1e300 but no integer size can. The value must be refused before it is
        // turned into a pixel count.
        QTest::newRow("huge border and DPI") << R"(BORDER="1" BORDER_SIZE="1e300" DPI="1e300")";
        // A border of 3e9 exceeds the largest 32-bit signed integer, 2147483647, and a negative
        // DPI makes no sense as a resolution.
        QTest::newRow("huge disc") << R"(BORDER="1" BORER_TYPE="1" BORDER_SIZE="3e9" DPI="-5")";
        // Every ordered comparison with NaN is false, so a plain "too large" test would let it
        // through.
        QTest::newRow("not a number") << R"(BORDER="1" BORDER_SIZE="nan" DPI="nan")";
    }
    void sizesNoMemoryHolds()
    {
        QFETCH(QString, attributes);
        // Mode 1 normally yields dots, so the empty dot list below comes from the unusable DPI and
        // not from the mode.
        auto shape = readElement(canvasWith(QStringLiteral(R"(<img %1 m_m11="1" m_m22="1" m_m33="1">)"
                                                           R"(<param imgPath="pic.png" imgMode="1"/></img>)")
                                                .arg(attributes)));
        QVERIFY(shape);
        // The picture stays as loaded and marking makes no dots of it.
        QCOMPARE(shape->sourceImage().size(), QSize(20, 10));
        shape->processedImage();
        QVERIFY(shape->getCropData().rows.isEmpty());
    }

    void cropPathPointsAndCarriedPolygons()
    {
        auto shape = readElement(canvasWith(QStringLiteral(
            R"(<img><param imgPath="pic.png"><data len="1"><data0 len="2" x0="1" y0="2" x1="3" y1="4"/></data></param>)"
            R"(<cropPainterPath subPaths="1"><SubPath pointCount="3"><Point x="-5" y="-5"/><Point x="5" y="-5"/><Point x="0" y="5"/></SubPath></cropPainterPath></img>)")));
        // Two points given as x0, y0, x1, y1 become one polygon of two points. It is carried along
        // so that saving again doesn't lose it.
        QCOMPARE(shape->carriedPolygons(), QList<QPolygonF>({QPolygonF({QPointF(1, 2), QPointF(3, 4)})}));
        // The three points form a triangle 10 wide and 10 high, read as item coordinates centred
        // on the origin.
        QCOMPARE(shape->cropPath().boundingRect(), QRectF(-5, -5, 10, 10));
        // Written back unchanged.
        auto again = readElement(elementOf(*shape));
        QCOMPARE(again->carriedPolygons(), shape->carriedPolygons());
    }

private:
    static QPainterPath rect(double x, double y, double w, double h)
    {
        QPainterPath path;
        path.addRect(x, y, w, h);
        return path;
    }
};

VELTRANE_TEST(TestImageElement)
#include "tst_ImageElement.moc"
