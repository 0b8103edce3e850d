#include "ObjectBarMarks.h"

#include "GalvoExtent.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

// The object property bar's image page: the DPI a picture is marked at.
// The picture must hold the value typed, and the job must mark its lines
// 25.4 / DPI mm apart, each where that pitch puts it, over the picture's
// size on screen (short of it by less than a pitch).
// The range starts where the picture's shorter side still holds two dots,
// so it follows the picture's size: rows resize the picked picture by
// its typed size in the position bar while the page shows it, and the
// field then takes what the new size marks.
namespace {

namespace Marks = ObjectBarMarks;

QGraphicsItem *dpiPicture = nullptr;

// A black picture 3 x 2 mm at the field's centre, in grey scale: each line
// is one run from its first pixel to its last.
QGraphicsItem *dpiPictureOnce(FieldTableWindow &w)
{
    if (dpiPicture)
        return dpiPicture;
    QImage black(60, 40, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QString path =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(QStringLiteral("fieldtable-black.png"));
    if (!black.save(path, "PNG"))
        return nullptr;
    dpiPicture = w.road.added([&w, &path] { w.facade()->addImgToScene(path); });
    if (!dpiPicture)
        return nullptr;
    s_imageParam param = w.facade()->getImgParam(dpiPicture);
    param.imgMode = 0;
    w.facade()->setImgParam(dpiPicture, param);
    w.facade()->setItemWH(dpiPicture, 3, 2);
    w.facade()->setItemXY(dpiPicture, 0, 0, true, true, 0);
    w.facade()->setSelected(nullptr, false);
    return dpiPicture;
}

// Empty when the lines lie at the DPI's pitch over the picture's size.
QString linesAtPitch(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double dpi)
{
    static const QRegularExpression jump(QStringLiteral("^JUMP (-?\\d+),(-?\\d+) "));
    QSet<int> xs, ys;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = jump.match(line);
        if (m.hasMatch()) {
            xs.insert(m.captured(1).toInt());
            ys.insert(m.captured(2).toInt());
        }
    }
    const std::optional<QRectF> box = galvoPointExtent(job.lines);
    if (!box || xs.isEmpty())
        return QStringLiteral("no line marked at %1 DPI").arg(dpi);
    // The lines run along the axis whose starts vary least.
    const bool rows = ys.size() > xs.size();
    QList<int> lines = (rows ? ys : xs).values();
    std::sort(lines.begin(), lines.end());
    const double perMm = 65535.0 / w.facade()->galvoFieldWidth();
    const double pitch = 25.4 / dpi * perMm;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const double off = lines.at(k) - (lines.first() + k * pitch);
        if (std::abs(off) > 1.0)
            return QStringLiteral("line %1 of %2 is %3 galvo units off the pitch of %4 DPI")
                .arg(k)
                .arg(lines.size())
                .arg(off)
                .arg(dpi);
    }
    const s_itemPropety shown = w.facade()->getItemPropety(dpiPicture);
    const double across = (rows ? box->height() : box->width()) / perMm;
    const double shownAcross = rows ? shown.height : shown.width;
    const double slack = 25.4 / dpi + 0.02 + 2 / perMm;
    if (across > shownAcross + 2 / perMm || (shownAcross - across >= slack && shownAcross > 25.4 / dpi))
        return QStringLiteral("%1 mm across the lines at %2 DPI, %3 shown").arg(across).arg(dpi).arg(shownAcross);
    return {};
}

// The picture at 3 x 2 mm and 254 DPI, as every row starts.
void dpiReset(FieldTableWindow &w)
{
    if (QGraphicsItem *image = dpiPictureOnce(w)) {
        w.facade()->setItemWH(image, 3, 2);
        MARK_PARAM param = w.facade()->getItemPropety(image).markParam;
        param.DPI = 254;
        w.facade()->setBaseParam(image, param);
    }
}

// A size typed into the position bar's field and committed with Return,
// as the operator does; false when it was refused.
bool typeSize(FieldTableWindow &w, const char *name, double mm)
{
    auto *field = w.window().objectPropertyWidget()->findChild<NumberField *>(QLatin1String(name));
    if (!field || !field->isEnabled())
        return false;
    Prompt::Answers boxes({QMessageBox::Ok});
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, NumberRule::plainNumber(mm));
    QTest::keyClick(field, Qt::Key_Return);
    return boxes.requests().isEmpty();
}

// The picture picked with its page showing, then made `width` x `height`
// mm by typed sizes, in its own ratio so that a lock on it changes
// nothing; the DPI field, or null when the picture is not that size.
QLineEdit *dpiFieldAfterTypedSize(FieldTableWindow &w, double width, double height)
{
    NumberField *dpi = Marks::barField(w, dpiPictureOnce(w), "DPILineEdit");
    if (!dpi || !dpi->isVisible() || !typeSize(w, "WidthlineEdit", width) || !typeSize(w, "HeightLineEdit", height))
        return nullptr;
    const s_itemPropety shown = w.facade()->getItemPropety(dpiPicture);
    if (std::abs(shown.width - width) > 1e-6 || std::abs(shown.height - height) > 1e-6)
        return nullptr;
    return dpi;
}

const FieldTable::Registration objectBarDpiRows("ObjectBarDpi", [](std::vector<FieldRow> &rows) {
    // The range starts at the least DPI at which the picture's lines hold
    // two dots across its 2 mm side (100 pixels at 50 a millimetre: a pitch
    // of 1270 / DPI pixels up to 99, 12.83 DPI); one below it would mark
    // nothing and is refused on screen as any value out of range.
    FieldRow dpi{QStringLiteral("object bar, image"), QStringLiteral("DPILineEdit"), 12.83, 10000, true, 2, QString()};
    dpi.inside = 1000.25;
    // Inside the range any DPI once took, and just below the least one.
    dpi.alsoRefused = {QStringLiteral("0.01"), QStringLiteral("12.82")};
    dpi.reset = dpiReset;
    dpi.open = [](FieldTableWindow &w) { return Marks::barField(w, dpiPictureOnce(w), "DPILineEdit"); };
    dpi.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const double held = w.facade()->getItemPropety(dpiPicture).markParam.DPI;
        if (held != value)
            return QStringLiteral("the picture holds %1 DPI for %2").arg(held).arg(value);
        if (!w.pick(dpiPicture))
            return QStringLiteral("the picture could not be picked");
        // A pitch past the picture's size leaves not one dot to mark.
        const s_itemPropety shown = w.facade()->getItemPropety(dpiPicture);
        if (25.4 / value > std::max(shown.width, shown.height)) {
            const ControllerSimulator::DecodedJob none = w.markAndDecode(false);
            return none.ok || !simulator().receivedFiles().isEmpty()
                ? QStringLiteral("a job was sent at %1 DPI, a pitch past the picture").arg(value)
                : QString();
        }
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived at %1 DPI").arg(value);
        return linesAtPitch(w, job, value);
    };
    rows.push_back(dpi);

    // Made 1.5 x 1 mm: 50 pixels across, a pitch of at most 49 from 25.92
    // DPI. What the 2 mm picture took is refused now, as Start would.
    FieldRow lower = dpi;
    lower.page = QStringLiteral("object bar, image typed 1.5 x 1 mm");
    lower.low = 25.92;
    lower.alsoRefused = {QStringLiteral("12.83"), QStringLiteral("25.91")};
    lower.open = [](FieldTableWindow &w) { return dpiFieldAfterTypedSize(w, 1.5, 1); };
    rows.push_back(lower);

    // Made 6 x 4 mm: 200 pixels across, a pitch of at most 199 from 6.39
    // DPI, which the 2 mm picture refused.
    FieldRow higher = dpi;
    higher.page = QStringLiteral("object bar, image typed 6 x 4 mm");
    higher.low = 6.39;
    higher.alsoRefused = {QStringLiteral("0.01"), QStringLiteral("6.38")};
    higher.open = [](FieldTableWindow &w) { return dpiFieldAfterTypedSize(w, 6, 4); };
    rows.push_back(higher);
});

} // namespace
