#include "RoadFixture.h"

#include "GeneralWidget/Prompt.h"
#include "MarkColours/ColourParamList.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QToolButton>

#include "TestRegistry.h"

// What the operator set is what burns: a colour entry is what its contours
// burn, and the canvas draws what the job marks. Each case drives the real
// window, from the canvas to the job the simulated controller receives.
namespace {

// One marked object of a job, as the controller reads it: the power word of
// its moves (one value, or -2 when they differ), the speed and pulse period
// words before them and how often its segment is run.
struct Burnt
{
    int power = -1;
    quint64 speed = 0;
    quint64 period = 0;
    int passes = 0;
    int moves = 0;
};

QList<Burnt> burntObjects(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression move(QStringLiteral("^MOVE -?\\d+,-?\\d+ v=(\\d+)"));
    static const QRegularExpression operand(QStringLiteral("^(SPEED|PERIOD) (\\d+)"));
    const QJsonArray data = job.header.value(QStringLiteral("data")).toArray();
    QList<Burnt> objects;
    // A segment of settings alone hands them to the object that follows.
    Burnt settings;
    for (qsizetype i = 0; i < job.segments.size(); ++i) {
        Burnt o = settings;
        for (const QString &line : job.segments.at(i)) {
            if (const QRegularExpressionMatch m = move.match(line); m.hasMatch()) {
                const int power = m.captured(1).toInt();
                o.power = o.moves == 0 || o.power == power ? power : -2;
                ++o.moves;
            } else if (const QRegularExpressionMatch s = operand.match(line); s.hasMatch()) {
                (s.captured(1) == QLatin1String("SPEED") ? o.speed : o.period) = s.captured(2).toULongLong();
            }
        }
        if (o.moves == 0) {
            settings = o;
            continue;
        }
        o.passes = qRound(data.at(i).toObject().value(QStringLiteral("times")).toDouble());
        objects << o;
        settings = Burnt();
    }
    return objects;
}

// The values a pen marks with, as the layer window shows them.
struct PenValues
{
    double power = 0;
    double speed = 0;
    double frequency = 0;
    int passes = 0;
};

// The speed word for mm/s: galvo units per 10 us with 20 fraction bits
// (scale 1, work area W mm).
quint64 penSpeedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

// Empty when the object burnt with the values; else what differs. A fibre
// source with the linear power map: the word is the percent x 2.55.
QString burntAs(const Burnt &o, const PenValues &want, int workArea)
{
    QStringList wrong;
    if (o.power < 0 || std::abs(o.power - want.power * 2.55) > 1)
        wrong << QStringLiteral("power word %1 for %2 %").arg(o.power).arg(want.power);
    if (o.speed != penSpeedWord(want.speed, workArea))
        wrong << QStringLiteral("speed word %1 for %2 mm/s").arg(o.speed).arg(want.speed);
    if (o.period != periodWord(want.frequency))
        wrong << QStringLiteral("period word %1 for %2 kHz").arg(o.period).arg(want.frequency);
    if (o.passes != want.passes)
        wrong << QStringLiteral("%1 passes for %2").arg(o.passes).arg(want.passes);
    return wrong.join(QStringLiteral("; "));
}

// The controller's dump: jobParameters() and a linear power map for the
// fibre source, so that a power word is the percent x 2.55.
QList<QPair<QString, QString>> penDevice()
{
    QList<QPair<QString, QString>> device;
    for (int i = 0; i <= 10; ++i)
        device.append({QStringLiteral("$PM%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i * 10)});
    return jobParameters(device);
}

// The canvas's picture of an item and a job's marked strokes, drawn in one
// frame: `area` of the scene, `scale` pixels to a scene unit.
struct InkFrame
{
    QRectF area;
    double scale = 1;
    QImage blank() const
    {
        QImage image(QSize(qCeil(area.width() * scale), qCeil(area.height() * scale)), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    void place(QPainter &painter) const
    {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        painter.translate(-area.topLeft());
    }
};

// What the canvas paints of the item, not selected.
QImage canvasInk(QGraphicsItem *item, const InkFrame &frame)
{
    QImage image = frame.blank();
    QPainter painter(&image);
    frame.place(painter);
    painter.setTransform(item->sceneTransform(), true);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    return image;
}

// The job's marked moves, each from where the beam stood, in the scene:
// a galvo unit is field / 65535 mm from the field's edge, the work area's
// centre is the scene's.
QList<QLineF> jobStrokes(const ControllerSimulator::DecodedJob &job, const QPointF &sceneCentre, double field,
                         int workArea)
{
    static const QRegularExpression point(QStringLiteral("^(JUMP|MOVE) (-?\\d+),(-?\\d+) "));
    const auto toScene = [&](double gx, double gy) {
        return sceneCentre
            + QPointF(gx * field / 65535.0 - workArea / 2.0, gy * field / 65535.0 - workArea / 2.0) * 50.0;
    };
    QList<QLineF> strokes;
    std::optional<QPointF> beam;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = point.match(line);
        if (!m.hasMatch())
            continue;
        const QPointF at = toScene(m.captured(2).toDouble(), m.captured(3).toDouble());
        if (m.captured(1) == QLatin1String("MOVE") && beam)
            strokes << QLineF(*beam, at);
        beam = at;
    }
    return strokes;
}

QRectF boundsOf(const QList<QLineF> &strokes)
{
    QRectF bounds;
    for (const QLineF &stroke : strokes)
        bounds |= QRectF(stroke.p1(), stroke.p2()).normalized().adjusted(-1, -1, 1, 1);
    return bounds;
}

QImage jobInk(const QList<QLineF> &strokes, const InkFrame &frame)
{
    QImage image = frame.blank();
    QPainter painter(&image);
    frame.place(painter);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLines(strokes);
    return image;
}

// The share of `ink`'s inked pixels that lie within `reach` pixels of
// `other`'s ink, and how many pixels `ink` has.
QPair<double, qsizetype> inkNear(const QImage &ink, const QImage &other, int reach)
{
    const auto inked = [](const QImage &image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 200;
    };
    qsizetype all = 0;
    qsizetype near = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (!inked(ink, x, y))
                continue;
            ++all;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy) {
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = inked(other, x + dx, y + dy);
            }
            near += found ? 1 : 0;
        }
    }
    return {all ? double(near) / double(all) : 0.0, all};
}

} // namespace

class TestPenRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        resetRoadState();
        shortenStaticBoardLead();
    }
    void cleanup() { resetRoadState(); }

    // The canvas draws what the job burns: a text filled through the Fill
    // dialog (which switches the outline off) shows its hatch and no glyph
    // contour, one outlined shows its contours; SHX text is always its
    // strokes, and a code's bars and human-readable text alike. The canvas's
    // picture and the decoded job's strokes, drawn in one frame, ink the
    // same pixels, give or take two.
    void canvasDrawsWhatBurns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how"); // the Fill dialog's box: "fill" or "outline"
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("spacing"); // mm
        QTest::newRow("TrueType, fill at 90°") << "ttf"
                                               << "fill" << 90.0 << 0.5;
        QTest::newRow("TrueType, fill at 45°") << "ttf"
                                               << "fill" << 45.0 << 0.5;
        QTest::newRow("TrueType, outline") << "ttf"
                                           << "outline" << 90.0 << 0.5;
        QTest::newRow("TrueType on an arc, fill") << "arc"
                                                  << "fill" << 90.0 << 0.5;
        QTest::newRow("SHX, fill asked") << "shx"
                                         << "fill" << 90.0 << 0.5;
        QTest::newRow("barcode with its text, fill") << "barcode"
                                                     << "fill" << 90.0 << 0.1;
        QTest::newRow("barcode with its text, outline") << "barcode"
                                                        << "outline" << 90.0 << 0.1;
        QTest::newRow("QR code, fill") << "qr"
                                       << "fill" << 0.0 << 0.1;
    }
    void canvasDrawsWhatBurns()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QFETCH(double, angle);
        QFETCH(double, spacing);
        RoadWindow w;
        QVERIFY(w.shown());
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), penDevice()));
        QGraphicsItem *item = nullptr;
        if (kind == QLatin1String("barcode")) {
            item = w.addCode(QStringLiteral("O8B123"));
            QVERIFY(item);
            s_barCodeParam record = *w.facade()->getBCParam(item);
            record.textParam.enableText = true;
            w.facade()->setBCParam(item, &record);
        } else if (kind == QLatin1String("qr")) {
            item = w.addQRCode(QStringLiteral("O8B"));
        } else {
            item = w.addText(QStringLiteral("O8B"));
            QVERIFY(item);
            s_textParam record = *w.facade()->getTextParam(item);
            record.size = 500;
            if (kind == QLatin1String("shx")) {
                record.type = 0;
                record.fontpath = QStringLiteral("hershey_romans.shx");
                record.fontzhpath = QStringLiteral("hershey_jpn.shx");
            } else if (kind == QLatin1String("arc")) {
                record.arcenable = true;
                record.arcradius = 1000;
                record.arcrange = 120;
            }
            w.facade()->setTextParam(item, &record);
        }
        QVERIFY(item);

        // The Fill dialog, as the operator fills it in.
        QVERIFY(w.clickRowOf(item));
        QTRY_VERIFY(w.facade()->selectedItems().contains(item));
        QToolButton *fillButton = w.window.topPropertyBar()->button(TopPropertyBar::Fill);
        QTRY_VERIFY(fillButton->isEnabled());
        QTest::mouseClick(fillButton, Qt::LeftButton);
        FillWidget *dialog = w.window.topPropertyBar()->fillWidget();
        QTRY_VERIFY(dialog->isVisible());
        auto *box = dialog->findChild<QCheckBox *>(how == QLatin1String("fill") ? QStringLiteral("EnableFillCheckBox")
                                                                                : QStringLiteral("OutLineCheckBox"));
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(box->isChecked());
        for (const auto &[name, value] : {std::pair<const char *, double>{"FillSpaceLineEdit", spacing},
                                          std::pair<const char *, double>{"AngleLineEdit", angle},
                                          std::pair<const char *, double>{"IndentationLineEdit", 0.0}}) {
            auto *field = dialog->findChild<NumberField *>(QLatin1String(name));
            QVERIFY2(field, name);
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::number(value));
            QTest::keyClick(field, Qt::Key_Tab);
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
        // SHX text is marked by its strokes, whatever the dialog asks.
        QCOMPARE(w.facade()->getFillParam(item).value(0).enableFill,
                 how == QLatin1String("fill") && kind != QLatin1String("shx"));

        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        QVERIFY(!burntObjects(job).isEmpty());
        // Hatch lines four pixels apart or more, so that none is thinned
        // from the canvas's picture.
        const QList<QLineF> strokes = jobStrokes(job, w.window.canvasView()->scene()->sceneRect().center(),
                                                 w.facade()->galvoFieldWidth(), w.facade()->getSceneSize());
        // Over the item and whatever the job marks beyond it.
        const InkFrame frame{(item->sceneBoundingRect() | boundsOf(strokes)).adjusted(-100, -100, 100, 100),
                             std::max(0.2, 4.0 / (spacing * 50))};
        const QImage canvas = canvasInk(item, frame);
        const QImage marked = jobInk(strokes, frame);
        const QString shots = QStringLiteral(TEST_SHOT_DIR "/")
            + QString::fromLatin1(QTest::currentDataTag())
                  .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        canvas.save(shots + QStringLiteral("-canvas.png"));
        marked.save(shots + QStringLiteral("-job.png"));
        const auto [drawnBurnt, drawn] = inkNear(canvas, marked, 2);
        const auto [burntDrawn, burnt] = inkNear(marked, canvas, 2);
        QVERIFY2(drawn > 500 && burnt > 500, qPrintable(QStringLiteral("%1 drawn, %2 burnt").arg(drawn).arg(burnt)));
        QVERIFY2(drawnBurnt > 0.995,
                 qPrintable(QStringLiteral("%1 % of the drawn pixels are burnt").arg(drawnBurnt * 100)));
        QVERIFY2(burntDrawn > 0.995,
                 qPrintable(QStringLiteral("%1 % of the burnt pixels are drawn").arg(burntDrawn * 100)));
    }

    // A colour image's contours burn with the colour entries the colour
    // page gives them: each object the page makes takes its entry's
    // marking values and fill (the page's applyColourParamToObject).
    void colourEntriesReachTheirObjects_data()
    {
        QTest::addColumn<QByteArray>("fill");
        QTest::addColumn<bool>("hatched");
        QTest::newRow("entry marks the outline") << QByteArray("enableOutline=true\n") << false;
        QTest::newRow("entry hatches") << QByteArray("enableFill=true\nenableOutline=false\ndist=0.1\nangle=90\n")
                                       << true;
    }
    void colourEntriesReachTheirObjects()
    {
        QFETCH(QByteArray, fill);
        QFETCH(bool, hatched);
        QTemporaryDir dir;
        const QString library = ColourParamList::defaultPath();
        QVERIFY(QDir().mkpath(QFileInfo(library).absolutePath()));
        {
            QFile file(library);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[Item_0_MarkParam]\nCOLOR_NAME=红\nrgb=220, 0, 0\nFREQ=45\nPOWER_MIN=40\nSPEED=800\nREPEAT=2\n"
                       "[Item_0_FillParam]\n"
                       + fill);
        }
        QImage picture(200, 120, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(QRect(60, 30, 50, 50), QColor(220, 0, 0));
        const QString path = dir.filePath(QStringLiteral("colours.png"));
        QVERIFY(picture.save(path, "PNG"));

        // The colour page reads the library as the window is made.
        RoadWindow w;
        QGraphicsItem *image = w.added([&] { w.facade()->addCImgToScene(path); });
        QVERIFY(image);
        QVERIFY(w.clickRowOf(image));
        auto *page = qobject_cast<MarkColoursWidget *>(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")));
        QVERIFY(page);
        QSignalSpy coloured(page, &MarkColoursWidget::colouringFinished);
        QPushButton *configure = w.window.privatePropertyBar()->form().configurationBtn;
        QTRY_VERIFY(configure->isVisible());
        QTest::mouseClick(configure, Qt::LeftButton);
        QVERIFY(coloured.count() > 0 || coloured.wait(20000));
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QVERIFY(w.facade()->getCIMGParam(image).contains(0));

        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), penDevice()));
        QVERIFY(w.clickRowOf(image));
        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        const QList<Burnt> marked = burntObjects(job);
        QCOMPARE(marked.size(), 1);
        const QString wrong = burntAs(marked.first(), PenValues{40, 800, 45, 2}, w.facade()->getSceneSize());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The object the job was made of holds the entry's fill.
        const QList<QGraphicsItem *> objects = page->getColourObjects(image);
        QCOMPARE(objects.size(), 1);
        QCOMPARE(w.facade()->getFillParam(objects.first()).value(0).enableFill, hatched);
        QCOMPARE(w.facade()->getItemFillPoints(objects.first()).isEmpty(), !hatched);
    }

private:
    // The operator's F2 on a network board: the mark pass the controller
    // took, decoded; not ok when none came or a box spoke.
    static ControllerSimulator::DecodedJob markedByF2(RoadWindow &w)
    {
        simulator().clearRecords();
        Prompt::Answers answers({});
        if (!w.press(Qt::Key_F2) || !TestWait::until([] { return simulator().commandLines().contains("$SM"); }, 10000))
            return {};
        w.tip()->hide();
        if (!answers.requests().isEmpty()) {
            qWarning() << "A box spoke:" << answers.requests().first().text;
            return {};
        }
        return ControllerSimulator::decodeJob(lastFileOf(2), true);
    }

};

VELTRANE_TEST(TestPenRoad)
#include "tst_PenRoad.moc"
