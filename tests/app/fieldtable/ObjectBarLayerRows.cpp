/*
 * Registers two table rows that check a typed value against what the simulated controller
 * receives, and defines the picture helpers declared in ObjectBarLayers.h. A row's reset measures
 * a baseline of strokes and puts the picture back to known settings, its open hands out the bar's
 * field, and its controllerHolds reads the value back, marks the picture and compares the decoded
 * strokes with the baseline. The rows share one lazily made picture, layeredPicture, and one
 * cached baseline. That baseline has to be taken before a value is typed, because measuring it
 * resets the picture.
 */
#include "ObjectBarLayers.h"
#include "ObjectBarMarks.h"

#include "Device/DeviceState.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

// The object property bar's image page, layered engraving: the passes of
// each layer and the angle each layer's lines turn by. The picture must
// hold the value typed; the job must mark every layer as many times as
// typed (the marks of one pass, repeated), and the second layer's lines
// turned by the angle typed from the first's.
namespace {

namespace Marks = ObjectBarMarks;
using namespace ObjectBarLayers;

// The marked strokes of the picture engraved as reset, measured once.
QList<FieldTableWindow::Stroke> onePass(FieldTableWindow &w)
{
    // Only a non-empty result counts as measured: after a failed pick or job the list stays empty
    // and the next call tries again.
    static QList<FieldTableWindow::Stroke> strokes;
    if (!strokes.isEmpty())
        return strokes;
    resetLayers(w);
    if (!w.pick(layeredPicture))
        return strokes;
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    w.facade()->setSelected(nullptr, false);
    if (job.ok)
        strokes = w.strokes(job);
    return strokes;
}

// The direction of a stroke, degrees within [0, 180).
double directionOf(const FieldTableWindow::Stroke &s)
{
    // atan2 gives -180 to 180; adding 360 keeps the fmod argument positive, and the modulus drops
    // the sense of travel. A stroke at -30° becomes 330, then 150, the same as one drawn the other
    // way at 150°.
    const double angle = std::atan2(s.to.y() - s.from.y(), s.to.x() - s.from.x()) * 180 / M_PI;
    return std::fmod(angle + 360, 180);
}

// The smaller angle between two undirected lines, 0 to 90°. The inputs need not be folded first:
// 179 and 1 differ by 178, which gives 2, and 90 against 270 gives 0.
double apart(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 180);
    return std::min(d, 180 - d);
}

FieldRow layerRow(const char *name, double low, double high, double inside)
{
    FieldRow row{QStringLiteral("object bar, layered image"), QLatin1String(name), low, high, true, 0, QString()};
    row.inside = inside;
    // onePass comes first so that its call inside controllerHolds finds the cached strokes and
    // leaves the typed value in place. resetLayers follows because a cached onePass returns
    // without touching the picture, which still holds the previous case's value.
    row.reset = [](FieldTableWindow &w) {
        onePass(w);
        resetLayers(w);
    };
    // The lambda keeps the bare pointer, so name must outlive the row; the callers pass string
    // literals.
    row.open = [name](FieldTableWindow &w) { return Marks::barField(w, layeredPictureOnce(w), name); };
    return row;
}

const FieldTable::Registration objectBarLayerRows("ObjectBarLayer", [](std::vector<FieldRow> &rows) {
    FieldRow passes = layerRow("lineEdit_LaMination_Times", 1, 10000, 3);
    passes.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const int held = w.facade()->getImgParam(layeredPicture).LAMINATION_TIMES;
        if (held != value)
            return QStringLiteral("the picture holds %1 passes for %2").arg(held).arg(value);
        const QList<FieldTableWindow::Stroke> one = onePass(w);
        if (one.isEmpty())
            return QStringLiteral("one pass marked nothing");
        if (!w.pick(layeredPicture))
            return QStringLiteral("the picture could not be picked");
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const QList<FieldTableWindow::Stroke> marked = w.strokes(job);
        // Repeated passes must multiply the stroke count exactly: with 40 strokes in the baseline,
        // 3 passes need 120. Only the count is compared, not where the strokes lie.
        if (marked.size() != one.size() * qsizetype(value))
            return QStringLiteral("%1 strokes for %2 passes of %3").arg(marked.size()).arg(value).arg(one.size());
        return {};
    };
    rows.push_back(passes);

    FieldRow angle = layerRow("lineEdit_StepAngle", -360, 360, 30);
    angle.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const int held = w.facade()->getImgParam(layeredPicture).STEP_ANGLE;
        if (held != value)
            return QStringLiteral("the picture holds %1° for %2°").arg(held).arg(value);
        const QList<FieldTableWindow::Stroke> reset = onePass(w);
        // max_element on an empty list returns the end iterator, so this return has to precede the
        // dereference below.
        if (reset.isEmpty())
            return QStringLiteral("one pass marked nothing");
        // Every line of the layers as reset runs one way: the longest reads it best.
        const FieldTableWindow::Stroke longest = *std::max_element(
            reset.cbegin(), reset.cend(), [](const FieldTableWindow::Stroke &a, const FieldTableWindow::Stroke &b) {
                return QLineF(a.from, a.to).length() < QLineF(b.from, b.to).length();
            });
        const double first = directionOf(longest);
        if (!w.pick(layeredPicture))
            return QStringLiteral("the picture could not be picked");
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        // Strokes long enough for their direction to be read within the
        // galvo's grid. Either sense of turning, as long as it is one: the
        // picture's frame on the machine may be mirrored.
        const double turnedOne = first + value;
        const double turnedOther = first - value;
        int one = 0;
        int other = 0;
        for (const FieldTableWindow::Stroke &s : w.strokes(job)) {
            // One grid step of 0.0017 mm across 0.3 mm shifts the direction read by about 0.3°,
            // well inside the 1° allowed below.
            if (QLineF(s.from, s.to).length() < 0.3)
                continue;
            const double d = directionOf(s);
            const bool isOne = apart(d, turnedOne) < 1;
            const bool isOther = apart(d, turnedOther) < 1;
            // When both senses give the same direction, as at 360°, the stroke cannot tell them
            // apart and counts for neither.
            if (isOne && isOther)
                continue;
            if (isOne)
                ++one;
            else if (isOther)
                ++other;
            else if (apart(d, first) >= 1)
                return QStringLiteral("a stroke runs at %1°, the layers at %2° and %2 ± %3°").arg(d).arg(first).arg(value);
        }
        if (one > 0 && other > 0)
            return QStringLiteral("strokes turned both ways by %1°").arg(value);
        // At 0, 180 or 360° the turned lines fall on the first layer's direction, so a count of
        // zero is accepted there. At 30° at least one stroke must have turned.
        if (apart(first, turnedOne) >= 1 && apart(first, turnedOther) >= 1 && one + other == 0)
            return QStringLiteral("no stroke turned by %1°").arg(value);
        return {};
    };
    rows.push_back(angle);
});

} // namespace

namespace ObjectBarLayers {

QGraphicsItem *layeredPicture = nullptr;

QGraphicsItem *layeredPictureOnce(FieldTableWindow &w)
{
    if (layeredPicture)
        return layeredPicture;
    // At 254 DPI there are 10 dots to the millimetre, so 20 x 10 pixels match the 2 x 1 mm set
    // below, one pixel to a dot.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 2; ++x)
            image.setPixelColor(x, y, Qt::black);
    }
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("fieldtable-layers.png"));
    if (!image.save(path, "PNG"))
        return nullptr;
    // The pointer is kept for later calls, so the item must stay in the scene. If adding fails it
    // stays null and the next call tries again.
    layeredPicture = w.road.added([&w, &path] { w.facade()->addImgToScene(path); });
    if (!layeredPicture)
        return nullptr;
    w.facade()->setItemWH(layeredPicture, 2, 1);
    w.facade()->setItemXY(layeredPicture, 0, 0, true, true, 0);
    MARK_PARAM mark = w.facade()->getItemPropety(layeredPicture).markParam;
    mark.DPI = 254;
    w.facade()->setBaseParam(layeredPicture, mark);
    w.facade()->setSelected(nullptr, false);
    return layeredPicture;
}

void resetLayers(FieldTableWindow &w)
{
    QGraphicsItem *image = layeredPictureOnce(w);
    if (!image)
        return;
    // Read, change and write back, so that settings not named here keep their values.
    s_imageParam param = w.facade()->getImgParam(image);
    param.imgMode = 0;
    param.BLAMINATION = true;
    param.LAMINATION_SIZE = 2;
    param.LAMINATION_TIMES = 1;
    param.STEP_DEEP = 0;
    param.STEP_ANGLE = 0;
    w.facade()->setImgParam(image, param);
    w.facade()->setSelected(nullptr, false);
}

bool reported(FieldTableWindow &w, const QList<QPair<QString, QString>> &entries)
{
    // Values are compared as text, so an entry must be spelled just as the program stores it.
    const auto taken = [&entries] {
        return std::all_of(entries.cbegin(), entries.cend(), [](const QPair<QString, QString> &entry) {
            return CommonApi::GlobaDevParam.value(entry.first).toString() == entry.second;
        });
    };
    if (taken())
        return true;
    const QList<QPair<QString, QString>> saved = simulator().parameters();
    QList<QPair<QString, QString>> now;
    // The list starts from what the program holds, not from the simulator's own list: that one is
    // restored after each call, so starting from it would undo entries reported earlier.
    for (auto it = CommonApi::GlobaDevParam.cbegin(); it != CommonApi::GlobaDevParam.cend(); ++it) {
        const bool replaced = std::any_of(entries.cbegin(), entries.cend(),
                                          [&it](const QPair<QString, QString> &entry) { return entry.first == it.key(); });
        if (!replaced)
            now.append({it.key(), it.value().toString()});
    }
    now.append(entries);
    simulator().setParameters(now);
    simulator().clearRecords();
    simulator().sendParameters();
    const bool done = TestWait::until(taken, 5000) && w.road.settle();
    // Only the simulator's list goes back, and nothing is sent again here, so the program keeps
    // the new values after the return. The restore also runs when the wait fails.
    simulator().setParameters(saved);
    return done;
}

LayerDrops layerDrops(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression step(QStringLiteral("^ZSTEP (\\d+)( bit31)?"));
    LayerDrops steps;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = step.match(line);
        // The second group is empty unless the suffix is there: "ZSTEP 400 bit31" puts 400 in
        // flagged, "ZSTEP 800" puts 800 in plain. Each list keeps the job's order.
        if (m.hasMatch())
            (m.capturedLength(2) > 0 ? steps.flagged : steps.plain) << m.captured(1).toULongLong();
    }
    return steps;
}

// Marks the picture with whatever settings it holds, so the caller prepares it first. On failure
// drops is left as it was passed in.
QString markLayeredPicture(FieldTableWindow &w, LayerDrops &drops)
{
    if (!w.pick(layeredPicture))
        return QStringLiteral("the picture could not be picked");
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    drops = layerDrops(job);
    return {};
}

} // namespace ObjectBarLayers
