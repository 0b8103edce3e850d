#include "ColourRoad.h"
#include "RoadFixture.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "GeneralWidget/Prompt.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "TestRegistry.h"

// What the operator set is what burns: a pen is what the layer window says
// (an edit saved there reaches every object that uses the pen, whichever
// object is selected, and the edits of several pens in one visit all reach
// theirs), a colour entry is what its contours burn, and the canvas draws
// what the job marks. Each case drives the real window, from the canvas to
// the job the simulated controller receives.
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

// "power,speed,frequency,passes"
PenValues penValues(const QString &text)
{
    const QStringList v = text.split(QLatin1Char(','));
    return {v.value(0).toDouble(), v.value(1).toDouble(), v.value(2).toDouble(), v.value(3).toInt()};
}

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

// The pens the site has before a case: pen k (row k of the layer window,
// layer index k + 2) is named "Penk" and marks at 10 k %, 1000 + 100 k
// mm/s, 30 + k kHz, once.
constexpr int SitePens = 4;
PenValues sitePen(int pen)
{
    return {10.0 * pen, 1000.0 + 100 * pen, 30.0 + pen, 1};
}
QString penName(int pen)
{
    return QStringLiteral("Pen%1").arg(pen);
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

bool writeSitePens()
{
    QDir(LayerFiles::folder()).removeRecursively();
    if (!QDir().mkpath(LayerFiles::folder()))
        return false;
    for (int pen = 1; pen <= SitePens; ++pen) {
        const PenValues v = sitePen(pen);
        LayerParameters p;
        p.serialNumber = pen;
        p.numberMachining = v.passes;
        p.codingSpeed = v.speed;
        p.axisSpeed = 1;
        p.powerSpeed = v.power;
        p.frequence = v.frequency;
        p.pulseWidth = QStringLiteral("200");
        p.source = 1;
        p.color = QColor(Qt::blue);
        if (!LayerFiles::write(LayerFiles::pathFor(penName(pen)), p))
            return false;
    }
    return true;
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
    // Every case builds its window over its own pens: the layer box lists
    // the layer files the window found when it was made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        resetRoadState();
        shortenStaticBoardLead();
    }
    void cleanup()
    {
        resetRoadState();
        QDir(LayerFiles::folder()).removeRecursively();
    }

    // Objects on pens ("1", or "1-" with "Use" unticked), the one selected
    // when the layer window opens (-1: none), the edits of one visit pen by
    // pen ("pen:field=value,...;..."; the last pen edited is the shown one),
    // how the visit ends, and what each object then burns
    // ("power,speed,frequency,passes;...") and the panel shows for it.
    void penEditsReachEveryObjectOnThePen_data()
    {
        QTest::addColumn<QStringList>("objects");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("burnt");
        const QString pen2 = QStringLiteral("20,1200,32,1");
        QTest::newRow("nothing selected: both objects of the pen")
            << QStringList{"1", "1", "2"} << -1 << "1:power=80"
            << "save" << QStringList{"80,1100,31,1", "80,1100,31,1", pen2};
        QTest::newRow("one selected: the other of its pen too")
            << QStringList{"1", "1", "2"} << 0 << "1:power=80,speed=600,frequency=45,passes=3"
            << "save" << QStringList{"80,600,45,3", "80,600,45,3", pen2};
        QTest::newRow("the second selected") << QStringList{"1", "1", "2"} << 1 << "1:power=70"
                                             << "save" << QStringList{"70,1100,31,1", "70,1100,31,1", pen2};
        // "Use" unticked: the object marks with its own values.
        QTest::newRow("an object not using the pen keeps its own")
            << QStringList{"1", "1-", "2"} << -1 << "1:power=80"
            << "save" << QStringList{"80,1100,31,1", "10,1100,31,1", pen2};
        QTest::newRow("four pens in one visit, saved on the fourth")
            << QStringList{"1", "2", "3", "4"} << -1 << "1:power=61;2:power=62;3:power=63;4:power=64"
            << "save" << QStringList{"61,1100,31,1", "62,1200,32,1", "63,1300,33,1", "64,1400,34,1"};
        QTest::newRow("a pen edited again after another")
            << QStringList{"1", "2"} << -1 << "1:power=61;2:speed=900;1:frequency=50"
            << "save" << QStringList{"61,1100,50,1", "20,900,32,1"};
        QTest::newRow("closed with edits: Save")
            << QStringList{"1", "2", "3"} << -1 << "1:power=61;2:power=62;3:passes=2"
            << "close:save" << QStringList{"61,1100,31,1", "62,1200,32,1", "30,1300,33,2"};
        QTest::newRow("closed with edits: Discard") << QStringList{"1", "2"} << -1 << "1:power=61;2:power=62"
                                                    << "close:discard" << QStringList{"10,1100,31,1", pen2};
        QTest::newRow("closed with edits: Cancel, then Save")
            << QStringList{"1", "2"} << -1 << "1:power=61;2:power=62"
            << "close:cancel" << QStringList{"61,1100,31,1", "62,1200,32,1"};
    }
    void penEditsReachEveryObjectOnThePen()
    {
        QFETCH(QStringList, objects);
        QFETCH(int, selected);
        QFETCH(QString, edits);
        QFETCH(QString, ending);
        QFETCH(QStringList, burnt);
        QVERIFY(writeSitePens());
        RoadWindow w;
        QVERIFY(w.shown());
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), penDevice()));

        // Each object placed and put on its pen as the operator does: its
        // row picked, the pen chosen in the layer box.
        QList<QGraphicsItem *> items;
        for (int i = 0; i < objects.size(); ++i) {
            QGraphicsItem *item = w.addRect(QRectF(-1400 + i * 700, -250, 500, 500));
            QVERIFY(item);
            items << item;
        }
        for (int i = 0; i < objects.size(); ++i) {
            const int pen = objects.at(i).left(1).toInt();
            QVERIFY(choosePen(w, items.at(i), pen));
            if (objects.at(i).endsWith(QLatin1Char('-'))) {
                QCheckBox *use = w.panel()->form().checkBox_isUseLayers;
                QVERIFY(use->isChecked());
                QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, use->height() / 2));
                QVERIFY(!use->isChecked());
                QVERIFY(!w.facade()->getItemPropety(items.at(i)).useLayer);
            }
        }
        if (selected >= 0) {
            QVERIFY(w.clickRowOf(items.at(selected)));
            QTRY_VERIFY(w.facade()->selectedItems().contains(items.at(selected)));
        } else {
            // A click on empty canvas drops the selection.
            QTest::mouseClick(w.window.canvasView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_VERIFY(w.facade()->selectedItems().isEmpty());
        }

        MaterialParWidget *layers = openLayerWindow(w);
        QVERIFY(layers);
        // Each pen's edits in turn; the table shows every edit at once.
        QMap<int, PenValues> edited;
        for (const QString &visit : edits.split(QLatin1Char(';'))) {
            const int pen = visit.section(QLatin1Char(':'), 0, 0).toInt();
            QVERIFY(clickPenRow(layers, pen));
            PenValues &values = edited.contains(pen) ? edited[pen] : (edited[pen] = sitePen(pen));
            for (const QString &change : visit.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
                const QString field = change.section(QLatin1Char('='), 0, 0);
                const QString typed = change.section(QLatin1Char('='), 1);
                static const QMap<QString, const char *> names{{"power", "PowerSpinBox"},
                                                               {"speed", "CodingSpeedSpinBox"},
                                                               {"frequency", "FrequanceSpinBox"},
                                                               {"passes", "NumberMachiningSpinBox"}};
                QVERIFY(typeInto(layers, names.value(field), typed));
                const double number = typed.toDouble();
                if (field == QLatin1String("power"))
                    values.power = number;
                else if (field == QLatin1String("speed"))
                    values.speed = number;
                else if (field == QLatin1String("frequency"))
                    values.frequency = number;
                else
                    values.passes = int(number);
            }
            QCOMPARE(cell(layers, pen, 4), LayerFiles::tableNumber(values.power, 2));
        }
        // Every pen left keeps its edits in the table.
        for (auto pen = edited.cbegin(); pen != edited.cend(); ++pen) {
            QCOMPARE(cell(layers, pen.key(), 4), LayerFiles::tableNumber(pen->power, 2));
            QCOMPARE(cell(layers, pen.key(), 3), LayerFiles::tableNumber(pen->passes, 0));
        }

        if (ending == QLatin1String("save")) {
            QTest::mouseClick(layers->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
        } else {
            const QString answer = ending.section(QLatin1Char(':'), 1);
            const QMessageBox::StandardButton button = answer == QLatin1String("save") ? QMessageBox::Save
                : answer == QLatin1String("discard")                                   ? QMessageBox::Discard
                                                                                       : QMessageBox::Cancel;
            Prompt::Answers answers({QVariant::fromValue(button)});
            // The window's frame closes it, as the operator's click on its
            // close button does.
            layers->close();
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("笔号")),
                     qPrintable(answers.requests().first().text));
            for (int pen : edited.keys())
                QVERIFY2(answers.requests().first().text.contains(QString::number(pen)),
                         qPrintable(answers.requests().first().text));
            if (button == QMessageBox::Cancel) {
                // Nothing thrown away: the window stays, the edits in it.
                QVERIFY(layers->isVisible());
                for (auto pen = edited.cbegin(); pen != edited.cend(); ++pen)
                    QCOMPARE(cell(layers, pen.key(), 4), LayerFiles::tableNumber(pen->power, 2));
                QTest::mouseClick(layers->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
            }
        }
        QTRY_VERIFY(!layers->isVisible());

        // The job: each object, in the list's order, with its pen's values.
        const int work = w.facade()->getSceneSize();
        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        const QList<Burnt> marked = burntObjects(job);
        QCOMPARE(marked.size(), burnt.size());
        for (int i = 0; i < burnt.size(); ++i) {
            const QString wrong = burntAs(marked.at(i), penValues(burnt.at(i)), work);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("object %1: %2").arg(i).arg(wrong)));
        }
        // The panel shows each object's values as it burns them.
        for (int i = 0; i < burnt.size(); ++i) {
            QVERIFY(w.clickRowOf(items.at(i)));
            QTRY_VERIFY(w.facade()->selectedItems().contains(items.at(i)));
            const PenValues want = penValues(burnt.at(i));
            const MarkSettingsForm &form = w.panel()->form();
            QCOMPARE(w.panel()->findChild<NumberField *>(QStringLiteral("powerLineEdit"))->value(), want.power);
            QCOMPARE(form.SpeedEdit->value(), want.speed);
            QCOMPARE(form.frequencyLineEdit->value(), want.frequency);
            QCOMPARE(form.MarkNumberLineEdit->value(), double(want.passes));
        }
        // Opened again, the window shows what was saved.
        layers = openLayerWindow(w);
        QVERIFY(layers);
        const bool discarded = ending == QLatin1String("close:discard");
        for (auto pen = edited.cbegin(); pen != edited.cend(); ++pen) {
            const double power = discarded ? sitePen(pen.key()).power : pen->power;
            QCOMPARE(cell(layers, pen.key(), 4), LayerFiles::tableNumber(power, 2));
        }
        Prompt::Answers none({});
        layers->close();
        QCOMPARE(none.requests().size(), 0);
    }

    // A pen made a fill pen reaches its objects' fill as well: their hatch
    // is made (behind the fill's progress box) and burnt, whichever object
    // is selected; an object of another pen keeps its outline.
    void fillOfAPenReachesItsObjects()
    {
        QVERIFY(writeSitePens());
        RoadWindow w;
        QVERIFY(w.shown());
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), penDevice()));
        QList<QGraphicsItem *> items;
        for (int i = 0; i < 3; ++i) {
            items << w.addRect(QRectF(-1400 + i * 700, -250, 500, 500));
            QVERIFY(items.last());
            QVERIFY(choosePen(w, items.last(), i < 2 ? 1 : 2));
        }
        QTest::mouseClick(w.window.canvasView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(w.facade()->selectedItems().isEmpty());

        MaterialParWidget *layers = openLayerWindow(w);
        QVERIFY(layers);
        QVERIFY(clickPenRow(layers, 1));
        // The mode walked to "填充" with the keys, then its page.
        auto *mode = layers->findChild<QComboBox *>(QStringLiteral("comboBox_type"));
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Down);
        QCOMPARE(mode->currentIndex(), 1);
        QCOMPARE(cell(layers, 1, 2), QStringLiteral("填充"));
        QTest::mouseClick(layers->findChild<QPushButton *>(QStringLiteral("GeneralBtn")), Qt::LeftButton);
        QVERIFY(typeInto(layers, "FillSpaceLineEdit", QStringLiteral("0.5")));
        QTest::mouseClick(layers->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
        QTRY_VERIFY(!layers->isVisible());

        for (int i = 0; i < 3; ++i) {
            const fillParam fill = w.facade()->getFillParam(items.at(i)).value(0);
            QCOMPARE(fill.enableFill, i < 2);
            if (i < 2)
                QCOMPARE(fill.dist, 25.0f);
        }
        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        const QList<Burnt> marked = burntObjects(job);
        // A 10 mm square hatched 0.5 mm apart, and one marked by its sides.
        QCOMPARE(marked.size(), 3);
        QVERIFY2(marked.at(0).moves >= 19 && marked.at(1).moves >= 19,
                 qPrintable(QStringLiteral("%1, %2 moves").arg(marked.at(0).moves).arg(marked.at(1).moves)));
        QVERIFY2(marked.at(2).moves <= 5, qPrintable(QString::number(marked.at(2).moves)));
        for (int i = 0; i < 3; ++i) {
            const QString wrong = burntAs(marked.at(i), sitePen(i < 2 ? 1 : 2), w.facade()->getSceneSize());
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("object %1: %2").arg(i).arg(wrong)));
        }
    }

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
        QVERIFY(ColourRoad::writeLibrary(
            "[Item_0_MarkParam]\nCOLOR_NAME=红\nrgb=220, 0, 0\nFREQ=45\nPOWER_MIN=40\nSPEED=800\nREPEAT=2\n"
            "[Item_0_FillParam]\n"
            + fill));
        const QString path = ColourRoad::redSquarePicture(dir);
        QVERIFY(!path.isEmpty());
        // The colour page reads the library as the window is made.
        RoadWindow w;
        QGraphicsItem *image = ColourRoad::keptOnThePage(w, path);
        QVERIFY(image);
        QVERIFY(w.facade()->getCIMGParam(image).contains(0));
        auto *page = qobject_cast<MarkColoursWidget *>(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")));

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

    // The object's row picked, then the pen walked to with the keys in the
    // closed layer box: the pen's values and "Use" go to the object.
    static bool choosePen(RoadWindow &w, QGraphicsItem *item, int pen)
    {
        if (!w.clickRowOf(item) || !TestWait::until([&] { return w.facade()->selectedItems().contains(item); }))
            return false;
        QComboBox *box = w.panel()->form().comboBox_2;
        const int at = box->findText(penName(pen));
        if (at < 0 || !TestWait::until([box] { return box->isEnabled(); }))
            return false;
        box->setFocus();
        while (box->currentIndex() != at) {
            const int before = box->currentIndex();
            QTest::keyClick(box, before < at ? Qt::Key_Down : Qt::Key_Up);
            if (box->currentIndex() == before)
                return false;
        }
        const s_itemPropety record = w.facade()->getItemPropety(item);
        return record.layer.toInt() == pen + 2 && record.useLayer;
    }

    // The panel's settings button opens the layer window.
    static MaterialParWidget *openLayerWindow(RoadWindow &w)
    {
        MaterialParWidget *layers = w.panel()->materialParWidget();
        QTest::mouseClick(w.panel()->form().AdvancedBtn, Qt::LeftButton);
        if (!TestWait::until([layers] { return layers->isVisible(); }))
            return nullptr;
        // The operator works in it: it has the keyboard.
        QApplication::setActiveWindow(layers);
        return QTest::qWaitForWindowActive(layers) ? layers : nullptr;
    }

    static QTableWidget *table(MaterialParWidget *layers)
    {
        return layers->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    }

    static QString cell(MaterialParWidget *layers, int row, int column)
    {
        const QTableWidgetItem *item = table(layers)->item(row, column);
        return item ? item->text() : QString();
    }

    // A click on the pen's name in the table.
    static bool clickPenRow(MaterialParWidget *layers, int pen)
    {
        QTableWidget *t = table(layers);
        QTableWidgetItem *name = t->item(pen, 1);
        if (!name || name->text() != penName(pen))
            return false;
        t->scrollToItem(name);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(name).center());
        return t->currentRow() == pen
            && layers->findChild<QLineEdit *>(QStringLiteral("MaterialNameLineEdit"))->text() == penName(pen);
    }

    // Typed into the window's field key by key and left with Tab.
    static bool typeInto(MaterialParWidget *layers, const char *name, const QString &text)
    {
        auto *field = layers->findChild<NumberField *>(QLatin1String(name));
        if (!field || !field->isVisible()) {
            qWarning() << name << "is not shown";
            return false;
        }
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        // Left with Tab: the field takes the value as focus moves on.
        QTest::keyClick(field, Qt::Key_Tab);
        if (field->hasFocus() || !field->hasValue() || field->value() != text.toDouble()) {
            qWarning() << name << "holds" << field->text() << field->value() << "focus" << field->hasFocus();
            return false;
        }
        return true;
    }
};

VELTRANE_TEST(TestPenRoad)
#include "tst_PenRoad.moc"
