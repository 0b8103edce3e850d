/*
 * Checks how a colour image shape is written to XML and read back. A shape is saved inside a
 * canvas element, the text is inspected or edited, and a shape reads it again, so layout, number
 * format and error handling are tested without a whole project file. A bad value ends the read
 * with an error but leaves what was completed before it. Only the reload test needs a project
 * package, because the picture is looked up in that package's folder.
 */
#include "ColourImageTestSupport.h"

#include "canvas/document/ProjectPackage.h"
#include "imported/GraphicsColorImgShape.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "TestRegistry.h"

using namespace ColourImageTest;

namespace {

// The canvas element around the shape supplies the root that readInto steps through, so the text
// can go straight from one helper to the other.
QString elementOf(GraphicsColorImgShape &shape)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("canvas"));
    shape.saveToXml(&writer);
    writer.writeEndElement();
    return text;
}

// Reads the first element inside the canvas; the reader's error text, empty
// when it read.
QString readInto(GraphicsColorImgShape &shape, const QString &text, bool *result = nullptr)
{
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    // The first call enters the root; this one stops on the shape's own start tag, which is where
    // loadFromXml expects the reader to be.
    reader.readNextStartElement();
    const bool ok = shape.loadFromXml(&reader);
    if (result)
        *result = ok;
    // The shape raises its error on the shared reader, so the text is still available here after
    // the load has returned.
    return reader.hasError() ? reader.errorString() : QString();
}

// The element's children and the content of "param", one word per start
// tag: the name, and the index of a group, contour or point or the value of
// a colour number.
QString outline(const QString &text)
{
    QXmlStreamReader reader(text);
    QStringList words;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The contourGroups element matches the prefix below as well but has no index; value()
        // then gives an empty string and its name stays bare.
        QString word = reader.name().toString();
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name().startsWith(QLatin1String("contour")) || reader.name() == QLatin1String("point"))
            word += a.value(QStringLiteral("index"));
        if (a.hasAttribute(QStringLiteral("value")))
            word += QLatin1Char('=') + a.value(QStringLiteral("value")).toString();
        // Elements whose names begin with "data" are left out, so the expected text need not list
        // them.
        if (!word.startsWith(QLatin1String("data")))
            words << word;
    }
    return words.join(QLatin1Char(' '));
}

// The first group has an outer square and an inner triangle, the second a single contour of five
// points. The differing counts make points or contours filed under the wrong parent show up.
const ContourGroups twoGroups{
    {{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)}, {QPointF(2, 2), QPointF(4, 2), QPointF(3, 4)}},
    {{QPointF(20, 20), QPointF(30, 20), QPointF(35, 25), QPointF(30, 30), QPointF(20, 30)}}};

} // namespace

class tst_ColorImgElement : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Test mode moves Qt's standard paths away from the user's own folders, so it is set
        // before any test can ask for one.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void writesTheLayout()
    {
        GraphicsColorImgShape shape(QString(), false);
        shape.setContourGroups(twoGroups);
        // Three numbers for two groups: the lists are written independently of each other, and
        // negative values are kept.
        shape.setColorNumbers({3, -1, -2});
        const QString text = elementOf(shape);
        QCOMPARE(outline(text),
                 QStringLiteral("canvas ColorImg property array array_offset param contourGroups "
                                "contourGroup0 contour0 point0 point1 point2 point3 contour1 point0 point1 point2 "
                                "contourGroup1 contour0 point0 point1 point2 point3 point4 "
                                "colorNumbers colorNum=3 colorNum=-1 colorNum=-2 fill"));
        QVERIFY(!text.contains(QLatin1String("m_netCounts")));
        // A shape without picture writes an empty path.
        QVERIFY2(text.contains(QLatin1String("imgPath=\"\"")), qPrintable(text));
        // Point indices start again at 0 in each contour, and whole numbers are written without a
        // decimal point.
        QVERIFY(text.contains(QLatin1String("<point index=\"2\" x=\"35\" y=\"25\"/>")));
    }

    void roundTrip()
    {
        GraphicsColorImgShape shape(QString(), false);
        ContourGroups groups = twoGroups;
        // Both coordinates have more than the six significant digits that are written: 12.3456789
        // becomes 12.3457 and 1234567 becomes 1.23457e+06.
        groups[0][0][1] = QPointF(12.3456789, 1234567);
        shape.setContourGroups(groups);
        shape.setColorNumbers({3, -1, -2});
        shape.markParam.SPEED = 321;
        shape.layerIndex = QStringLiteral("4");
        const QString text = elementOf(shape);
        QVERIFY(text.contains(QLatin1String("x=\"12.3457\" y=\"1.23457e+06\"")));

        GraphicsColorImgShape read(QString(), false);
        bool ok = false;
        QCOMPARE(readInto(read, text, &ok), QString());
        QVERIFY(ok);
        // Saving rounds, so the groups read back equal the rounded values and not the ones that
        // were set; the second coordinate comes back 3 units larger.
        groups[0][0][1] = QPointF(12.3457, 1234570);
        QCOMPARE(read.contourGroups(), groups);
        QCOMPARE(read.colorNumbers(), QList<int>({3, -1, -2}));
        QCOMPARE(read.markParam.SPEED, 321.0);
        QCOMPARE(read.layerIndex, QStringLiteral("4"));

        // Reading again replaces rather than adds.
        QCOMPARE(readInto(read, text), QString());
        QCOMPARE(read.contourGroups().size(), 2);
        QCOMPARE(read.colorNumbers().size(), 3);
    }

    void badValuesEndTheRead_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("error");
        // Groups completed before the failure stay.
        QTest::addColumn<int>("groupsKept");
        QTest::addColumn<int>("numbersKept");
        const QString group = QStringLiteral("<contourGroup><contour><point x=\"1\" y=\"2\"/></contour></contourGroup>");
        // These texts are compared literally with the reader's error, so rewording one in the
        // shape means changing it here too.
        const QString points = QStringLiteral("点坐标解析错误");
        const QString numbers = QStringLiteral("colorNum 数值解析错误");
        // The leading group is closed before the bad point comes, so it is kept; the group with
        // the bad point is dropped whole.
        QTest::newRow("point x not a number")
            << group + QStringLiteral("<contourGroup><contour><point x=\"a\" y=\"2\"/></contour></contourGroup>")
            << points << 1 << 0;
        QTest::newRow("point y missing")
            << QStringLiteral("<contourGroup><contour><point x=\"1\"/></contour></contourGroup>") << points << 0 << 0;
        // Qt converts "inf" to a double without complaint, so the shape has to test for finite
        // values itself.
        QTest::newRow("point not finite")
            << QStringLiteral("<contourGroup><contour><point x=\"inf\" y=\"1\"/></contour></contourGroup>") << points
            << 0 << 0;
        // The body closes contourGroups because the surrounding text has already opened it. The 7
        // is stored before 1.5 ends the read, hence one number kept.
        QTest::newRow("number not an integer")
            << QStringLiteral("</contourGroups><colorNumbers><colorNum value=\"7\"/><colorNum value=\"1.5\"/>")
            << numbers << 0 << 1;
        // One more than the largest 32-bit signed integer.
        QTest::newRow("number out of range")
            << QStringLiteral("</contourGroups><colorNumbers><colorNum value=\"2147483648\"/>") << numbers << 0 << 0;
        QTest::newRow("number missing") << QStringLiteral("</contourGroups><colorNumbers><colorNum/>") << numbers
                                        << 0 << 0;
    }

    void badValuesEndTheRead()
    {
        QFETCH(QString, body);
        QFETCH(QString, error);
        QFETCH(int, groupsKept);
        QFETCH(int, numbersKept);
        // Closed loosely: the reader stops at the bad value before any
        // mismatched tag.
        const QString text = QStringLiteral("<canvas><ColorImg><param imgPath=\"x.png\"><contourGroups>%1").arg(body);
        GraphicsColorImgShape shape(QString(), false);
        // Starts as true, so a false afterwards can only come from the load.
        bool ok = true;
        QCOMPARE(readInto(shape, text, &ok), error);
        QVERIFY(!ok);
        QCOMPARE(shape.contourGroups().size(), groupsKept);
        QCOMPARE(shape.colorNumbers().size(), numbersKept);
        // No reload took place.
        QCOMPARE(shape.filePath(), QStringLiteral("x.png"));
    }

    // The picture comes from the open project's folder, whatever folder
    // the stored path names; without a stored path nothing is looked for.
    void reloadsFromTheProjectFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("loads");
        QTest::newRow("other folder") << QStringLiteral("/somewhere/else/logo.png") << true;
        // Backslashes must be split off too, even on a platform whose own separator is the slash;
        // only "logo.png" is used.
        QTest::newRow("windows folder") << QStringLiteral("C:\\Users\\me\\logo.png") << true;
        QTest::newRow("no picture") << QString() << false;
    }

    void reloadsFromTheProjectFolder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, loads);
        // The shape is given nothing but a reader, so it can find the folder only through the
        // current package, which must therefore be set before the read.
        ProjectPackage package;
        QVERIFY(!package.documentPath(m_dir.filePath(QStringLiteral("reload.pvkx"))).isEmpty());
        package.makeCurrent();
        const QString copy = writePicture(package.folder(), QStringLiteral("logo.png"), discPicture(120, 30));
        QVERIFY(!copy.isEmpty());

        GraphicsColorImgShape shape(QString(), false);
        shape.setColorNumbers({4});
        QString text = elementOf(shape);
        // The path goes into an attribute as raw text, so characters special to XML must be
        // escaped first.
        text.replace(QLatin1String("imgPath=\"\""), QStringLiteral("imgPath=\"%1\"").arg(stored.toHtmlEscaped()));
        // The leading space keeps attributes whose names merely end in "width" from matching. 77
        // differs from the picture's 120, so the check below tells which size won.
        text.replace(QRegularExpression(QStringLiteral(" width=\"[^\"]*\"")), QStringLiteral(" width=\"77\""));
        GraphicsColorImgShape read(QString(), false);
        QCOMPARE(readInto(read, text), QString());
        // After a successful reload the shape names the project's copy and no longer the stored
        // path.
        QCOMPARE(read.filePath(), loads ? copy : QString());
        QCOMPARE(read.loadedImage().isNull(), !loads);
        // The picture's size replaces the stored one; without a picture
        // the stored size stays.
        QCOMPARE(read.width, loads ? 120.0 : 77.0);
        QCOMPARE(read.colorNumbers(), QList<int>({4}));
        package.close();
    }
};

VELTRANE_TEST(tst_ColorImgElement)
#include "tst_ColorImgElement.moc"
