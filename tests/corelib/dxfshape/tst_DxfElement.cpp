/*
 * Checks what the dxf element of a shape stores and what a load makes of it. Shapes are written to
 * bytes with saveToXml, or the element is typed by hand, and loadFromXml turns the bytes into a
 * new shape. On loading, the drawing is taken from the open project's folder by file name, so the
 * tests place or omit a file there and compare the path, size, outlines and error state that
 * result. The ProjectPackage has to be in place before the load, and without one nothing is read.
 */
#include "DxfShapeTestSupport.h"

#include "UnitHelpers.h"
#include "canvas/document/ProjectPackage.h"
#include "canvas/items/ItemXml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "TestRegistry.h"

using namespace DxfShapeTest;


namespace {

// Gives the element as bytes, or nothing when saving fails, so a failed save shows up in the
// comparisons that follow.
QByteArray elementOf(GraphicsDXFShape &shape)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    if (!shape.saveToXml(&xml))
        return {};
    return bytes;
}

// A shape read from element bytes, as the project reader does it.
std::unique_ptr<GraphicsDXFShape> loaded(const QByteArray &element, bool *ok = nullptr)
{
    auto shape = std::make_unique<GraphicsDXFShape>(QString(), false);
    QXmlStreamReader xml(element);
    // loadFromXml is called with the reader standing on the dxf start element. With another root
    // it is not called and ok becomes false; the shape is returned either way, so ok has to be
    // looked at before the shape.
    const bool started = xml.readNextStartElement() && xml.name() == QLatin1String("dxf");
    const bool read = started && shape->loadFromXml(&xml);
    if (ok)
        *ok = read;
    return shape;
}

// Finds the dxf element itself or one of its direct children: the loop steps into dxf, skips each
// other element with its whole content, and ends at the closing tag. An unknown name gives empty
// attributes.
QXmlStreamAttributes attributesOf(const QByteArray &element, const QString &name)
{
    QXmlStreamReader xml(element);
    while (xml.readNextStartElement()) {
        if (xml.name() == name)
            return xml.attributes();
        if (xml.name() != QLatin1String("dxf"))
            xml.skipCurrentElement();
    }
    return {};
}

} // namespace

// The "dxf" element: what it stores, and the drawing read again from the
// open project's folder when it is read.
class TestDxfElement : public QObject
{
    Q_OBJECT

private slots:
    void init() { setUnitName(QStringLiteral("mm")); }

    void writtenAndReadBack()
    {
        QTemporaryDir user;
        const QString userPath = user.filePath(QStringLiteral("part.dxf"));
        QVERIFY(DxfFixtures::writeFile(userPath, triangle()));
        GraphicsDXFShape shape(userPath, true);
        shape.setPos(1200, -300);
        shape.markParam.SPEED = 777;
        shape.markParam.REPEAT = 3;
        shape.markParam.FREQ = 55;
        shape.markParam.PLUSE = 120;
        shape.layerIndex = QStringLiteral("3");
        shape.print = false;
        shape.interval = true;
        shape.intervalCount = 4;
        shape.setProperty("useLayer", true);
        shape.rotateTo(30, 0, 0);
        shape.setHMirror(true, 0, 0);
        shape.setShear(0.25);
        fillParam fill;
        fill.enableFill = true;
        fill.enableOutline = false;
        fill.dist = 7.5f;
        fill.angle = 45;
        fill.useCustom = true;
        fill.fillLayer = QStringLiteral("2");
        shape.fillParam1 = fill;
        shape.fillParams = {fill};
        shape.arrayCols = 2;
        shape.arrayRows = 3;
        shape.arrayColMargin = 250;
        shape.arrayRowMargin = 125;
        // The fields above are plain assignments, so the outlines, fill and array have to be
        // rebuilt before the shape is saved and compared.
        shape.rebuild();
        const QByteArray saved = elementOf(shape);

        const QXmlStreamAttributes param = attributesOf(saved, QStringLiteral("param"));
        QCOMPARE(param.value(QStringLiteral("dxfPath")).toString(), userPath);
        QCOMPARE(param.value(QStringLiteral("width")).toString(), ItemXml::number(shape.width));
        QVERIFY(attributesOf(saved, QStringLiteral("property")).hasAttribute(QStringLiteral("m_dx")));
        QVERIFY(!saved.contains("m_netCounts"));

        // The project's folder holds the packed copy.
        ProjectPackage project;
        QVERIFY(!project.documentPath(QStringLiteral("job.pvkx")).isEmpty());
        const QString copyPath = project.folder() + QStringLiteral("/part.dxf");
        QVERIFY(QFile::copy(userPath, copyPath));
        // With the original gone, a load that followed the stored path would find nothing.
        QVERIFY(QFile::remove(userPath));

        bool ok = false;
        const std::unique_ptr<GraphicsDXFShape> back = loaded(saved, &ok);
        QVERIFY(ok);
        QCOMPARE(back->dxfPath, copyPath);
        QVERIFY(back->readError().isEmpty());
        const QList<QPolygonF> written = shape.arrayPolygons();
        const QList<QPolygonF> read = back->arrayPolygons();
        QCOMPARE(read.size(), written.size());
        // The stored transform keeps six digits.
        for (qsizetype i = 0; i < written.size(); ++i) {
            QCOMPARE(read.at(i).size(), written.at(i).size());
            for (qsizetype j = 0; j < written.at(i).size(); ++j)
                QVERIFY(DxfFixtures::near(read.at(i).at(j), written.at(i).at(j), 1e-3));
        }
        QCOMPARE(back->arrayFillPoints().size(), shape.arrayFillPoints().size());
        // Written again, only the path has moved to the project's copy.
        QString expected = QString::fromUtf8(saved);
        expected.replace(userPath, copyPath);
        // A value written but not restored on loading would come out different here, as long as it
        // was set to something other than its default above.
        QCOMPARE(QString::fromUtf8(elementOf(*back)), expected);
    }

    // storedSize is pasted into the element as attribute text, present tells whether part.dxf lies
    // in the project's folder, and readFrom is the file name expected in dxfPath, empty when the
    // stored path is to stay. Stored sizes do not count: 9 x 9 becomes 200 x 100 from the drawing,
    // and 123 x 45 becomes 0 x 0 without one.
    void storedSizeAndFolderDoNotSurvive_data()
    {
        QTest::addColumn<QString>("storedPath");
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("readFrom");

        QTest::newRow("saved after a failed read, present now")
            << "/home/someone/part.dxf" << "width=\"0\" height=\"0\"" << true << QSizeF(200, 100) << "part.dxf";
        QTest::newRow("folder of another system") << "C:\\Drawings\\part.dxf" << "width=\"9\" height=\"9\"" << true
                                                  << QSizeF(200, 100) << "part.dxf";
        QTest::newRow("climbing out of the folder") << "../../part.dxf" << "" << true << QSizeF(200, 100)
                                                    << "part.dxf";
        // A drawing the package lacks is looked for in the package only; the
        // shape keeps the reference as stored, to be saved again unread.
        QTest::newRow("missing from the package")
            << "/home/someone/gone.dxf" << "width=\"123\" height=\"45\"" << false << QSizeF(0, 0) << "";
        QTest::newRow("no path") << "" << "width=\"123\" height=\"45\"" << false << QSizeF(0, 0) << "";
        // The last part of this path is .., which names no file to look for.
        QTest::newRow("only a folder") << "/home/someone/.." << "" << false << QSizeF(0, 0) << "";
    }
    void storedSizeAndFolderDoNotSurvive()
    {
        QFETCH(QString, storedPath);
        QFETCH(QString, storedSize);
        QFETCH(bool, present);
        QFETCH(QSizeF, size);
        QFETCH(QString, readFrom);
        ProjectPackage project;
        QVERIFY(!project.documentPath(QStringLiteral("job.pvkx")).isEmpty());
        if (present)
            QVERIFY(DxfFixtures::writeFile(project.folder() + QStringLiteral("/part.dxf"),
                                           rectangle(QRectF(0, 0, 4, 2))));
        if (!present)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));

        QString pathAttribute = storedPath.toHtmlEscaped();
        // The two-argument arg() fills both places in one pass, so a percent sign in the path is
        // not taken for a marker.
        const QByteArray element = QStringLiteral("<dxf x=\"100\" y=\"200\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param %1 dxfPath=\"%2\"/></dxf>")
                                       .arg(storedSize, pathAttribute)
                                       .toUtf8();
        bool ok = false;
        const std::unique_ptr<GraphicsDXFShape> shape = loaded(element, &ok);
        // Loading succeeds even when the drawing is missing; the loss is told by lostSource() and
        // readError() instead.
        QVERIFY(ok);
        QCOMPARE(QSizeF(shape->width, shape->height), size);
        QCOMPARE(shape->pos(), QPointF(100, 200));
        QCOMPARE(shape->dxfPath, readFrom.isEmpty() ? storedPath : project.folder() + u'/' + readFrom);
        QCOMPARE(shape->lostSource().isEmpty(), present);
        QCOMPARE(shape->readError().isEmpty(), present);
    }

    // Without an open project there is no folder to read from: the stored
    // path is not followed.
    void noOpenProjectReadsNothing()
    {
        QTemporaryDir user;
        const QString userPath = user.filePath(QStringLiteral("part.dxf"));
        QVERIFY(DxfFixtures::writeFile(userPath, triangle()));
        // No project may be open at this point, or the load would have a folder to look in.
        QVERIFY(ProjectPackage::currentFolder().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
        // The file named here exists, so following the stored path would succeed and fail the
        // checks below.
        const QByteArray element = "<dxf m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param width=\"200\" height=\"100\" dxfPath=\"" + userPath.toUtf8() + "\"/></dxf>";
        bool ok = false;
        const std::unique_ptr<GraphicsDXFShape> shape = loaded(element, &ok);
        QVERIFY(ok);
        // Only the file name is reported, not its folder.
        QCOMPARE(shape->lostSource(), QStringLiteral("part.dxf"));
        QVERIFY(shape->m_polygons.isEmpty());
        QCOMPARE(shape->width, 0.0);
    }
};

VELTRANE_TEST(TestDxfElement)
#include "tst_DxfElement.moc"
