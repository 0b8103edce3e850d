#include "canvas/items/GraphicsPLTShape.h"
#include "imported/HpglReader.h"

#include <QRegularExpression>
#include <QTest>

#include "TestRegistry.h"
#include "VectorShapeFixtures.h"

Q_DECLARE_METATYPE(QList<QPolygonF>)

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
