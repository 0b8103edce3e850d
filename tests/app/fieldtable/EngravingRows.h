#pragma once

#include "FieldTable.h"

#include "EngravingFixture.h"
#include "GalvoExtent.h"

#include "GeneralWidget/LaserProgressDialog.h"
#include "MarkingFlags.h"
#include "stl3D/stl3DModelWidget.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <functional>

// The 3D engraving page as the field table's engraving groups drive it: its
// laser values, scale and refractive index (EngravingRows.cpp), and the
// model's sides and place (EngravingModelRows.cpp), each group a test of
// its own on the same program.
//
// The page has a box model of 1 x 0.5 x 0.25 mm open, seen from the top.
// The extraction samples the model's surface, and every sample is a dot
// sent and decoded, so a case costs as much as the box's marked area: the
// box is the smallest on which each row still shows, its sides all
// different, so that a side taken for another is seen. Every case ends
// with the page's Mark, and the job the controller got is decoded.
namespace EngravingRows {

inline constexpr double kBoxX = 1;
inline constexpr double kBoxY = 0.5;
inline constexpr double kBoxZ = 0.25;

// The lift most controllers report: 5 mm lead, 51200 pulses, 0.1 to 10 mm/s at 20 mm/s².
inline const QList<QPair<QString, QString>> kLift{
    {"$M201", "5"}, {"$M207", "51200"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}};
inline constexpr double kLiftMmPerPulse = 5.0 / 51200.0;

inline stl3DModelWidget *engravingPage(FieldTableWindow &w)
{
    return w.window().engravingPage();
}

template<typename T>
T *engravingChild(FieldTableWindow &w, const char *name)
{
    return engravingPage(w)->findChild<T *>(QLatin1String(name));
}

// The page on screen with the box loaded and the lift reported.
inline NumberField *engravingField(FieldTableWindow &w, const char *name)
{
    for (const auto &[code, value] : kLift)
        CommonApi::GlobaDevParam.insert(code, value);
    stl3DModelWidget *page = engravingPage(w);
    if (!page->isVisible()) {
        page->show();
        if (!QTest::qWaitForWindowExposed(page))
            return nullptr;
    }
    if (!page->modelLoaded()) {
        static QTemporaryDir folder;
        const QString box = EngravingModels::writeBox(folder.filePath(QStringLiteral("box.stl")), kBoxX, kBoxY, kBoxZ);
        Prompt::Answers answers({box});
        QTest::mouseClick(engravingChild<QPushButton>(w, "openReliefFileBtn"), Qt::LeftButton);
        if (!page->modelLoaded())
            return nullptr;
    }
    NumberField *field = engravingChild<NumberField>(w, name);
    if (field)
        field->setFocus();
    return field;
}

// Every value back to where the rows start, put in force as the operator
// would type it; the row's own field too, so that its "before" is known.
inline void resetEngraving(FieldTableWindow &w, const char *own)
{
    if (!engravingField(w, own))
        return;
    const QList<QPair<const char *, double>> start = {
        {"doubleSpinBox_ScaleModel", 1},   {"doubleSpinBox_skewX", 0},     {"doubleSpinBox_skewY", 0},
        {"doubleSpinBox_skewZ", 0},        {"doubleSpinBox_refractiveIndex", 0.65}, {"lineEdit_frequency", 30},
        {"lineEdit_power", 60},            {"lineEdit_dotDelay", 120}};
    for (const auto &[name, value] : start) {
        NumberField *field = engravingChild<NumberField>(w, name);
        field->setText(field->rule().format(value, true));
        field->commit();
    }
}

inline void clickEngravingMark(FieldTableWindow &w)
{
    QTest::mouseClick(engravingChild<QPushButton>(w, "markBtn"), Qt::LeftButton);
}

// The job a run started by Mark delivered, decoded; not ok when Mark
// started no run (a box said why) or the run sent nothing.
inline ControllerSimulator::DecodedJob engravingJob(FieldTableWindow &w, bool *started)
{
    *started = MarkingFlags::engraving3DActive;
    if (!*started)
        return {};
    const bool arrived = TestWait::until(
        [] { return simulator().commandLines().contains("$SM") || !MarkingFlags::engraving3DActive; }, 60000);
    const bool ended = arrived && TestWait::until([] { return !MarkingFlags::engraving3DActive; }, 15000);
    w.road.tip()->close();
    if (!ended || !simulator().commandLines().contains("$SM"))
        return {};
    return ControllerSimulator::decodeJob(lastFileOf(2), true);
}

inline QString engravingNothingSent(bool started)
{
    if (started)
        return QStringLiteral("a run started");
    return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a file reached the controller");
}

// The box the job's dots span, in mm from the field's centre.
inline QRectF engravingDotsExtent(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job)
{
    const std::optional<QRectF> galvo = galvoPointExtent(job.lines);
    if (!galvo)
        return {};
    const double field = w.facade()->galvoFieldWidth();
    return QRectF(QPointF(galvoToMm(galvo->left(), field), galvoToMm(galvo->top(), field)),
                  QPointF(galvoToMm(galvo->right(), field), galvoToMm(galvo->bottom(), field)));
}

// The lift's longest step: the way back over every slice's depth.
inline quint64 engravingWayBack(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression step(QStringLiteral("^ZSTEP (\\d+)"));
    quint64 longest = 0;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = step.match(line);
        if (m.hasMatch())
            longest = std::max(longest, m.captured(1).toULongLong());
    }
    return longest;
}

// The job's dots span the box at `scale`, centred `at` mm from the field's
// centre; a box reaching past the field is the operator's choice, asked
// and here declined, so nothing is sent; one too small to slice fails on
// screen with its reason and sends nothing. With `deep`, the lift also
// steps down the box's depth at that scale: its way back, undone of the
// pulse size and of the refractive index in force.
inline QString engravingMarksBox(FieldTableWindow &w, double scale, QPointF at, bool typedAccepted, bool deep = false)
{
    bool started = false;
    const ControllerSimulator::DecodedJob job = engravingJob(w, &started);
    if (!typedAccepted && !started)
        return engravingNothingSent(started);
    const QSizeF size(kBoxX * scale, kBoxY * scale);
    const double half = w.facade()->galvoFieldWidth() / 2;
    if (std::abs(at.x()) + size.width() / 2 > half || std::abs(at.y()) + size.height() / 2 > half)
        return engravingNothingSent(started);
    if (!job.ok) {
        LaserProgressDialog *progress = engravingPage(w)->progressDialog();
        const QString title = progress->isVisible() ? progress->windowTitle() : QString();
        progress->hideAndReset();
        // A model of a few micrometres leaves no layer to step between, or
        // no contour: the run fails on screen with its reason.
        const bool said = title == QStringLiteral("没有提取到轮廓") || title == QStringLiteral("数据生成失败");
        if (size.width() < 0.1 && said)
            return engravingNothingSent(false);
        return QStringLiteral("no job arrived for %1 x %2 mm (%3)").arg(size.width()).arg(size.height()).arg(title);
    }
    const QRectF marked = engravingDotsExtent(w, job);
    // The dots lie on the model's surface and inside it, a slice's spacing
    // apart at most.
    const double slack = 0.05 + 0.05 * size.width();
    if (std::abs(marked.width() - size.width()) > slack || std::abs(marked.height() - size.height()) > slack
        || std::abs(marked.center().x() - at.x()) > slack || std::abs(std::abs(marked.center().y()) - std::abs(at.y())) > slack)
        return QStringLiteral("marked %1 x %2 mm at %3, %4; shown %5 x %6 mm at %7, %8")
            .arg(marked.width())
            .arg(marked.height())
            .arg(marked.center().x())
            .arg(marked.center().y())
            .arg(size.width())
            .arg(size.height())
            .arg(at.x())
            .arg(at.y());
    if (deep) {
        const double index = engravingChild<NumberField>(w, "doubleSpinBox_refractiveIndex")->value();
        const double depth = double(engravingWayBack(job)) * kLiftMmPerPulse / index;
        if (std::abs(depth - kBoxZ * scale) > slack)
            return QStringLiteral("the lift went %1 mm deep; shown %2 mm").arg(depth).arg(kBoxZ * scale);
    }
    return {};
}

inline QString engravingHoldsWord(FieldTableWindow &w, bool typedAccepted,
                  const std::function<QString(const ControllerSimulator::DecodedJob &)> &check)
{
    bool started = false;
    const ControllerSimulator::DecodedJob job = engravingJob(w, &started);
    if (!typedAccepted && !started)
        return engravingNothingSent(started);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    return check(job);
}

// A row of the page: reset to where the rows start, opened on the page
// with the box loaded, applied by the page's Mark.
inline FieldRow engravingRow(const char *name, double low, double high, bool lowIncluded, int decimals,
                             const char *unit, double inside)
{
    FieldRow r{QStringLiteral("3D engraving page"), QLatin1String(name), low, high, lowIncluded, decimals,
               QLatin1String(unit)};
    r.inside = inside;
    r.reset = [name](FieldTableWindow &w) { resetEngraving(w, name); };
    r.open = [name](FieldTableWindow &w) { return engravingField(w, name); };
    r.apply = clickEngravingMark;
    return r;
}

} // namespace EngravingRows
