#include "canvas/document/ProjectPackage.h"
#include "canvas/items/GraphicsPLTShape.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"
#include "VectorShapeFixtures.h"

namespace {

// A bare horizontal line and a filled triangle.
QByteArray lineAndTriangle()
{
    return illustratorFile("0 0 m 100 0 l S 10 10 m 50 10 l 50 40 l h f");
}

} // namespace

class TestIllustratorShape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void bareLineSkippedAtConstructionKeptOnReload()
    {
        ProjectPackage project;
        const QString folder = QFileInfo(project.documentPath(QStringLiteral("job.pvkx"))).path();
        QVERIFY(!folder.isEmpty());
        QTemporaryDir elsewhere;
        const QString source = writeFixture(elsewhere, QStringLiteral("mark.ai"), lineAndTriangle());

        QTest::ignoreMessage(QtWarningMsg, "Skipping invalid polygon");
        GraphicsPLTShape shape(source, true, QPainterPath());
        // The shape reads the project's own copy, taken at import.
        QCOMPARE(shape.svgPath(), folder + QStringLiteral("/mark.ai"));
        QCOMPARE(shape.polygons().size(), 1);
        // Importer units at 40 scene units each.
        QCOMPARE(shape.width, 40 * 40.0);
        QCOMPARE(shape.height, 30 * 40.0);

        // A reopened project draws what it holds, even a bare line.
        shape.reloadSourceFile();
        QCOMPARE(shape.polygons().size(), 2);
        QCOMPARE(shape.width, 100 * 40.0);
        QCOMPARE(shape.svgPath(), folder + QStringLiteral("/mark.ai"));
    }

    void unreadableFileLeavesEmptyShape_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no vector file") << QByteArray("plain text");
        QTest::newRow("empty") << QByteArray();
    }

    void unreadableFileLeavesEmptyShape()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        GraphicsPLTShape shape(writeFixture(dir, QStringLiteral("bad.ai"), content), true, QPainterPath());
        QVERIFY(shape.polygons().isEmpty());
        QVERIFY(shape.svgPath().endsWith(QLatin1String("bad.ai")));
    }

    void missingCopyKeepsThePreviousOutline()
    {
        ProjectPackage project;
        QVERIFY(!project.documentPath(QStringLiteral("job.pvkx")).isEmpty());
        QTemporaryDir elsewhere;
        QTest::ignoreMessage(QtWarningMsg, "Skipping invalid polygon");
        GraphicsPLTShape shape(writeFixture(elsewhere, QStringLiteral("gone.ai"), lineAndTriangle()), true,
                               QPainterPath());
        const QList<QPolygonF> before = shape.polygons();
        // The project's copy is gone.
        QVERIFY(QFile::remove(shape.svgPath()));
        shape.reloadSourceFile();
        QCOMPARE(shape.polygons(), before);
        QCOMPARE(shape.width, 40 * 40.0);
    }
};

VELTRANE_TEST(TestIllustratorShape)
#include "tst_IllustratorShape.moc"
