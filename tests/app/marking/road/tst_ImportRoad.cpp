#include "RoadFixture.h"

#include "GeneralWidget/Prompt.h"
#include "TopCommonWindows/DrawToolBar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

#include "TestRegistry.h"

// Drawings brought in as the operator brings them, with the Image tool or
// dropped on the canvas, from an empty canvas to the job the controller
// takes: the canvas and the job hold the file's contours at the size its
// format gives them, and what the file holds that is not read is said once.
namespace {

// One contour of a marked job: the box of its marked moves in galvo units.
struct MarkedContour
{
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    void take(const QPointF &p)
    {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
};

// The job's contours: each jump followed by marked moves starts one.
QList<MarkedContour> contoursOf(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression point(QStringLiteral("^(JUMP|MOVE) (-?\\d+),(-?\\d+)"));
    QList<MarkedContour> contours;
    std::optional<QPointF> jumpedTo;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = point.match(line);
        if (!m.hasMatch())
            continue;
        const QPointF at(m.captured(2).toDouble(), m.captured(3).toDouble());
        if (m.captured(1) == QLatin1String("JUMP")) {
            jumpedTo = at;
            continue;
        }
        if (jumpedTo) {
            contours << MarkedContour();
            contours.last().take(*jumpedTo);
            jumpedTo.reset();
        }
        if (!contours.isEmpty())
            contours.last().take(at);
    }
    return contours;
}

QByteArray svgFile(const QByteArray &outer, const QByteArray &body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + outer + ">"
        + body + "</svg>";
}

QByteArray dxfGroup(int code, const QByteArray &value)
{
    return QByteArray::number(code) + '\n' + value + '\n';
}

// Within 0.1 % or 0.05 mm, whichever is more.
bool sameMillimetres(double a, double b)
{
    return std::abs(a - b) <= std::max(0.001 * std::abs(b), 0.05);
}

} // namespace

class TestImportRoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<RoadWindow> m_w;
    QTemporaryDir m_files;

    // Drags the file onto the canvas and drops it there, as a file manager does.
    bool dropOnCanvas(const QString &path)
    {
        QWidget *viewport = m_w->window.canvasView()->viewport();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(viewport->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(viewport->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_files.isValid());
        SharedRoadWindow::begin();
    }
    void cleanupTestCase() { SharedRoadWindow::end(); }
    void init()
    {
        resetRoadState();
        shortenStaticBoardLead();
        m_w = std::make_unique<RoadWindow>();
    }
    void cleanup()
    {
        m_w.reset();
        resetRoadState();
    }

    void importedAsMeantAndMarkedSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("dropped"); // else through the Image tool's file box
        // The contours' boxes in millimetres on the canvas (an SVG pixel is
        // 0.8 mm there, a drawing's unit 1 mm), relative to the first one's
        // corner, worked out from the format.
        QTest::addColumn<QList<QRectF>>("contours");
        QTest::addColumn<QString>("told"); // empty: no message

        // A circle of radius 4 in a view box scaled by 1 (the smaller of 2
        // and 1), not stretched: 8 pixels across either way.
        QTest::newRow("1 default aspect, Image tool")
            << "circle.svg"
            << svgFile("width=\"20\" height=\"10\" viewBox=\"0 0 10 10\"", "<circle cx=\"5\" cy=\"5\" r=\"4\"/>")
            << false << QList<QRectF>{{0, 0, 6.4, 6.4}} << QString();
        // The nested view box at half size and moved by its transform.
        QTest::newRow("2 nested svg with a transform, dropped")
            << "nested.svg"
            << svgFile("width=\"20\" height=\"20\"",
                       "<rect width=\"20\" height=\"20\"/><svg width=\"10\" height=\"10\" viewBox=\"0 0 20 20\" "
                       "transform=\"translate(2 3)\"><rect width=\"20\" height=\"20\"/></svg>")
            << true << QList<QRectF>{{0, 0, 16, 16}, {1.6, 2.4, 8, 8}} << QString();
        QTest::newRow("2 use with both links, Image tool")
            << "used.svg"
            << svgFile("width=\"20\" height=\"20\"",
                       "<rect id=\"r\" width=\"5\" height=\"5\"/><use href=\"#r\" xlink:href=\"#r\" x=\"10\"/>")
            << false << QList<QRectF>{{0, 0, 4, 4}, {8, 0, 4, 4}} << QString();
        // The symbol at half size in its 5 x 10 viewport, centred in
        // height; the use of a missing element is named.
        QTest::newRow("2 symbol drawn by a use, one use not drawn, Image tool")
            << "symbols.svg"
            << svgFile("width=\"20\" height=\"20\"",
                       "<symbol id=\"s\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></symbol>"
                       "<rect width=\"5\" height=\"5\"/><use href=\"#s\" x=\"10\" width=\"5\" height=\"10\"/>"
                       "<use href=\"#gone\"/>")
            << false << QList<QRectF>{{0, 0, 4, 4}, {8, 2, 4, 4}}
            << QStringLiteral("已添加文件 symbols.svg，以下内容未读取：1 个无法绘制的引用");
        QTest::newRow("6 SVG texts and a picture, dropped")
            << "labelled.svg"
            << svgFile("width=\"20\" height=\"20\"",
                       "<rect width=\"10\" height=\"5\"/><text y=\"15\">A</text><text y=\"19\">B</text>"
                       "<image width=\"4\" height=\"4\"/>")
            << true << QList<QRectF>{{0, 0, 8, 4}}
            << QStringLiteral("已添加文件 labelled.svg，以下内容未读取：2 个文字、1 个图像");
        QTest::newRow("6 drawing with points and a hatch, Image tool")
            << "marked.dxf"
            << dxfGroup(0, "SECTION") + dxfGroup(2, "ENTITIES") + dxfGroup(0, "LINE") + dxfGroup(8, "0")
                + dxfGroup(10, "0") + dxfGroup(20, "0") + dxfGroup(11, "12") + dxfGroup(21, "0") + dxfGroup(0, "LINE")
                + dxfGroup(8, "0") + dxfGroup(10, "0") + dxfGroup(20, "5") + dxfGroup(11, "12") + dxfGroup(21, "5")
                + dxfGroup(0, "POINT") + dxfGroup(8, "0") + dxfGroup(10, "3") + dxfGroup(20, "3") + dxfGroup(0, "HATCH")
                + dxfGroup(8, "0") + dxfGroup(10, "0") + dxfGroup(20, "0") + dxfGroup(2, "SOLID") + dxfGroup(70, "1")
                + dxfGroup(71, "0") + dxfGroup(91, "0") + dxfGroup(75, "0") + dxfGroup(76, "1") + dxfGroup(98, "0")
                + dxfGroup(0, "ENDSEC") + dxfGroup(0, "EOF")
            << false << QList<QRectF>{{0, 5, 12, 0}, {0, 0, 12, 0}}
            << QStringLiteral("已添加文件 marked.dxf，以下内容未读取：1 个点、1 个填充图案");
    }
    void importedAsMeantAndMarkedSo()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, dropped);
        QFETCH(QList<QRectF>, contours);
        QFETCH(QString, told);
        const QString path = m_files.filePath(name);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        QVERIFY(m_w->shown());
        QCOMPARE(m_w->rows()->count(), 0);
        if (!told.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^文件部分内容未添加: ")
                                                    + QRegularExpression::escape(path)
                                                    + QStringLiteral(" .*未读取: ")));
        QList<Prompt::Request> asked;
        {
            QList<QVariant> answers;
            if (!dropped)
                answers << QVariant(path);
            if (!told.isEmpty())
                answers << QVariant::fromValue(QMessageBox::Ok);
            Prompt::Answers prompt(answers);
            if (dropped)
                QVERIFY(dropOnCanvas(path));
            else
                QTest::mouseClick(m_w->window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
            QTRY_COMPARE(m_w->rows()->count(), 1);
            asked = prompt.requests();
        }
        // Said once, on screen, for the file.
        QStringList messages;
        for (const Prompt::Request &request : asked) {
            if (request.kind == Prompt::Kind::Message)
                messages << request.text;
        }
        QCOMPARE(messages, told.isEmpty() ? QStringList() : QStringList{told});

        // What the canvas holds, in millimetres.
        QGraphicsItem *item = m_w->rows()->item(0)->data(CustomListWidget::ItemRole).value<QGraphicsItem *>();
        QVERIFY(item);
        const QList<QPolygonF> polygons = m_w->facade()->getItemPolygons(item);
        QCOMPARE(polygons.size(), contours.size());
        const double perMillimetre = 50;
        QRectF canvasAll;
        for (const QPolygonF &polygon : polygons)
            canvasAll = canvasAll.isNull() ? polygon.boundingRect() : canvasAll.united(polygon.boundingRect());
        QRectF meantAll;
        for (const QRectF &r : contours)
            meantAll = meantAll.isNull() ? r : meantAll.united(r);
        for (qsizetype i = 0; i < polygons.size(); ++i) {
            const QRectF r = polygons.at(i).boundingRect();
            const QRectF canvas((r.topLeft() - canvasAll.topLeft()) / perMillimetre, r.size() / perMillimetre);
            const QRectF meant(contours.at(i).topLeft() - meantAll.topLeft(), contours.at(i).size());
            QVERIFY2(sameMillimetres(canvas.x(), meant.x()) && sameMillimetres(canvas.y(), meant.y())
                         && sameMillimetres(canvas.width(), meant.width())
                         && sameMillimetres(canvas.height(), meant.height()),
                     qPrintable(QStringLiteral("canvas contour %1: %2,%3 %4x%5 mm")
                                    .arg(i)
                                    .arg(canvas.x())
                                    .arg(canvas.y())
                                    .arg(canvas.width())
                                    .arg(canvas.height())));
        }
        // The object bar shows the whole at that size.
        QCOMPARE(m_w->facade()->selectedItems().keys(), QList<QGraphicsItem *>{item});
        const s_itemPropety shown = m_w->facade()->getItemPropety(item);
        QVERIFY2(sameMillimetres(shown.width, meantAll.width()) && sameMillimetres(shown.height, meantAll.height()),
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(shown.width).arg(shown.height)));

        // What the controller takes: the same contours, each where the
        // canvas has it, in the job's galvo units.
        fillParam fill = m_w->facade()->getItemPropety(item).fill;
        fill.enableOutline = true;
        m_w->facade()->setFillParam(item, fill, true, 1);
        QVERIFY(m_w->connectNetwork(QStringLiteral("VK-B")));
        {
            Prompt::Answers none({});
            QVERIFY(m_w->press(Qt::Key_F2));
            QVERIFY(TestWait::until([this] { return m_w->fileTypes() == QList<uint32_t>{7, 2}; }, 10000));
            QVERIFY(TestWait::until([] { return simulator().commandLines().contains("$SM"); }, 5000));
            QVERIFY(none.requests().isEmpty());
        }
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(job.ok);
        const QList<MarkedContour> marked = contoursOf(job);
        QCOMPARE(marked.size(), contours.size());
        const double field = m_w->facade()->galvoFieldWidth();
        const double work = m_w->facade()->getSceneSize();
        const auto mm = [field](double galvo) { return galvo * field / 65535.0; };
        for (qsizetype i = 0; i < marked.size(); ++i) {
            // Scene units from the canvas's centre; the job's galvo units
            // from the field's corner.
            const QRectF onCanvas = item->mapToScene(polygons.at(i)).boundingRect();
            const QPointF centre = item->scene()->sceneRect().center();
            const MarkedContour &m = marked.at(i);
            const double x = mm(m.minX) - work / 2;
            const double y = mm(m.minY) - work / 2;
            QVERIFY2(sameMillimetres(x, (onCanvas.left() - centre.x()) / perMillimetre)
                         && sameMillimetres(y, (onCanvas.top() - centre.y()) / perMillimetre)
                         && sameMillimetres(mm(m.maxX - m.minX), onCanvas.width() / perMillimetre)
                         && sameMillimetres(mm(m.maxY - m.minY), onCanvas.height() / perMillimetre),
                     qPrintable(QStringLiteral("job contour %1: %2,%3 %4x%5 mm")
                                    .arg(i)
                                    .arg(x)
                                    .arg(y)
                                    .arg(mm(m.maxX - m.minX))
                                    .arg(mm(m.maxY - m.minY))));
        }
        m_w->tip()->close();
    }
};

VELTRANE_TEST(TestImportRoad)
#include "tst_ImportRoad.moc"
