#include "ObjectBarMarks.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <map>

// The object property bar's image page: contrast and brightness. Each
// scales or shifts every grey level (contrast position / 100 times the
// level, plus the brightness position less 100). The picture must hold the
// value typed, and a picture of grey 100 marked in grey scale must send
// exactly the words a plain picture of the grey the value makes sends.
namespace {

namespace Marks = ObjectBarMarks;

constexpr int adjustedGrey = 100;

// A picture of one grey, 2 x 1 mm at the field's centre, marked in grey
// scale at 254 DPI; unselected.
QGraphicsItem *greyPicture(FieldTableWindow &w, int level)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(QColor(level, level, level));
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("fieldtable-grey-%1.png").arg(level));
    if (!image.save(path, "PNG"))
        return nullptr;
    QGraphicsItem *item = w.road.added([&w, &path] { w.facade()->addImgToScene(path); });
    if (!item)
        return nullptr;
    s_imageParam param = w.facade()->getImgParam(item);
    param.imgMode = 0;
    w.facade()->setImgParam(item, param);
    w.facade()->setItemWH(item, 2, 1);
    w.facade()->setItemXY(item, 0, 0, true, true, 0);
    MARK_PARAM mark = w.facade()->getItemPropety(item).markParam;
    mark.DPI = 254;
    w.facade()->setBaseParam(item, mark);
    w.facade()->setSelected(nullptr, false);
    return item;
}

QGraphicsItem *adjustedPicture = nullptr;

QGraphicsItem *adjustedPictureOnce(FieldTableWindow &w)
{
    if (!adjustedPicture)
        adjustedPicture = greyPicture(w, adjustedGrey);
    return adjustedPicture;
}

// The marked lines of a job.
QStringList markedLines(const ControllerSimulator::DecodedJob &job)
{
    QStringList lines;
    for (const QString &line : job.lines) {
        if (line.startsWith(QLatin1String("MOVE")) || line.startsWith(QLatin1String("JUMP")))
            lines << line;
    }
    return lines;
}

// What a plain picture of the grey marks, made and marked once per grey;
// empty when it sent nothing.
QStringList plainMarks(FieldTableWindow &w, int level)
{
    static std::map<int, QStringList> known;
    const auto found = known.find(level);
    if (found != known.end())
        return found->second;
    QGraphicsItem *plain = greyPicture(w, level);
    if (!plain || !w.pick(plain))
        return {};
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    w.facade()->setSelected(nullptr, false);
    if (!job.ok)
        return {};
    return known[level] = markedLines(job);
}

FieldRow adjustmentRow(const char *name, std::function<bool(const s_imageParam &, double)> holds,
                       std::function<double(double)> levelOf)
{
    FieldRow row{QStringLiteral("object bar, image"), QLatin1String(name), 0, 200, true, 0, QString()};
    row.reset = [](FieldTableWindow &w) {
        if (QGraphicsItem *image = adjustedPictureOnce(w)) {
            s_imageParam param = w.facade()->getImgParam(image);
            param.constrast = 1;
            param.brightness = 0;
            w.facade()->setImgParam(image, param);
        }
    };
    row.open = [name](FieldTableWindow &w) { return Marks::barField(w, adjustedPictureOnce(w), name); };
    row.controllerHolds = [holds, levelOf](FieldTableWindow &w, double value, bool) -> QString {
        const s_imageParam param = w.facade()->getImgParam(adjustedPicture);
        if (!holds(param, value))
            return QStringLiteral("the picture holds contrast %1, brightness %2 for %3")
                .arg(param.constrast)
                .arg(param.brightness)
                .arg(value);
        // Levels are rounded half to even, and kept within 0 … 255.
        const int level = int(std::clamp(std::nearbyint(levelOf(value)), 0.0, 255.0));
        const QStringList wanted = plainMarks(w, level);
        if (wanted.isEmpty())
            return QStringLiteral("the plain picture of grey %1 sent nothing").arg(level);
        if (!w.pick(adjustedPicture))
            return QStringLiteral("the picture could not be picked");
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const QStringList marked = markedLines(job);
        if (marked != wanted)
            return QStringLiteral("%1 marks sent, %2 from a plain picture of grey %3; first: %4 / %5")
                .arg(marked.size())
                .arg(wanted.size())
                .arg(level)
                .arg(marked.value(0), wanted.value(0));
        return {};
    };
    return row;
}

const FieldTable::Registration objectBarImageRows("ObjectBarImage", [](std::vector<FieldRow> &rows) {
    rows.push_back(adjustmentRow(
        "alphaLineEdit", [](const s_imageParam &p, double v) { return p.constrast == v / 100 && p.brightness == 0; },
        [](double v) { return adjustedGrey * v / 100; }));
    rows.push_back(adjustmentRow(
        "deltaLineEdit",
        [](const s_imageParam &p, double v) { return p.constrast == 1 && p.brightness == int(v) - 100; },
        [](double v) { return adjustedGrey + v - 100; }));
});

} // namespace
