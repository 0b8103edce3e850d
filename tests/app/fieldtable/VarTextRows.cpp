#include "VarTextRows.h"

#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "SystemSwitches.h"
#include "text/TextParam.h"

#include <QDateTime>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <map>

// A text's serial number, edited in the variable-text element window as the
// operator reaches it: the text picked by its row, its serial part opened
// with a double click on the part list, a field typed and OK clicked. The
// job then marks the number the screen shows: its strokes are those of a
// plain text holding that number, marked alone.
namespace {

using namespace VarTextMarks;

constexpr double largest = largestNumber;

QGraphicsItem *serialText = nullptr;

// The number as the element writes it, worked out here from the record.
QString serialShown(const s_serialText &s)
{
    const QString digits = QString::number(s.current);
    return digits.rightJustified(s.bits, QChar(char16_t('0' + s.pre_c)));
}

void setSerial(FieldTableWindow &w, QGraphicsItem *text, const s_serialText &serial)
{
    s_varTextData data;
    data.textList = {{{SerialNumber, serialShown(serial)}}};
    data.serialList.insert(0, serial);
    setPart(w, text, data, serialShown(serial));
}

s_serialText heldSerial(FieldTableWindow &w, QGraphicsItem *text)
{
    return w.facade()->getTextParam(text)->varTextData.serialList.value(0);
}

// Empty when the element window's part list and the text show `shown`.
QString showsNumber(FieldTableWindow &w, QGraphicsItem *text, const QString &shown)
{
    QListWidget *parts = w.window().privatePropertyBar()->textVarWidget()->listWidget();
    if (parts->count() != 1 || !parts->item(0)->text().endsWith(shown))
        return QStringLiteral("the part list shows \"%1\", not %2")
            .arg(parts->count() ? parts->item(0)->text() : QString(), shown);
    // The text box takes the part list's text and the object follows it
    // after the box's typing pause.
    if (!TestWait::until([&w, text, &shown] { return w.facade()->getTextParam(text)->text == shown; }, 5000))
        return QStringLiteral("the text reads \"%1\", not %2").arg(w.facade()->getTextParam(text)->text, shown);
    return {};
}

// The field's value is in the text's element, the element window's part
// list shows the number, and the job marks exactly that number.
QString markedAsShown(FieldTableWindow &w, const std::function<double(const s_serialText &)> &field, double value)
{
    const s_serialText held = heldSerial(w, serialText);
    if (field(held) != value)
        return QStringLiteral("the element holds %1 for %2").arg(field(held)).arg(value);
    const QString shown = serialShown(held);
    const QString differs = showsNumber(w, serialText, shown);
    if (!differs.isEmpty())
        return differs;
    return marksAsText(w, serialText, [&shown] { return shown; });
}

FieldRow currentSerialRow(const char *name, double low, double high, std::function<double(const s_serialText &)> field)
{
    FieldRow row{QStringLiteral("variable text, serial"), QLatin1String(name), low, high, true, 0, QString()};
    row.reset = [](FieldTableWindow &w) { setSerial(w, textOnce(w, serialText), startingSerial()); };
    row.open = [name](FieldTableWindow &w) { return elementField(w, serialText, name); };
    row.apply = closeElementWindow;
    row.controllerHolds = [field](FieldTableWindow &w, double value, bool) { return markedAsShown(w, field, value); };
    return row;
}

const FieldTable::Registration varTextRows("VarText", [](std::vector<FieldRow> &rows) {
    // The number marked, the largest number kept (ten digits at its top)
    // and the fill, which changes what is marked; the fields that act as the
    // number advances, and its width, run as groups of their own
    // (VarTextStepRows.cpp, VarTextPrintsRows.cpp, VarTextCountRows.cpp,
    // VarTextMinimumRows.cpp, VarTextDigitsRows.cpp).
    rows.push_back(
        currentSerialRow("CurrentSeqNumLineEdit", 0, largest, [](const s_serialText &s) { return s.current; }));
    rows.push_back(currentSerialRow("MaximumSeqNumLineEdit", 0, largest, [](const s_serialText &s) { return s.end; }));
    rows.push_back(currentSerialRow("FillInlineEdit", 0, 9, [](const s_serialText &s) { return s.pre_c; }));
});

} // namespace

namespace VarTextMarks {

TextElementsWidget *elementWindow(FieldTableWindow &w)
{
    return w.window().privatePropertyBar()->textVarWidget()->elementsWidget();
}

// Strokes from the top left of what they mark.
QList<FieldTableWindow::Stroke> fromCorner(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job)
{
    QList<FieldTableWindow::Stroke> strokes = w.strokes(job);
    const QPointF corner = w.extent(job).topLeft();
    for (FieldTableWindow::Stroke &s : strokes) {
        s.from -= corner;
        s.to -= corner;
    }
    return strokes;
}

// What a plain text holding `text` marks, from its corner; empty when no
// job arrived.
QList<FieldTableWindow::Stroke> plainTextMarks(FieldTableWindow &w, const QString &text, int size)
{
    // Marked strokes of a plain text per string and size, made once.
    static std::map<std::pair<QString, int>, QList<FieldTableWindow::Stroke>> referenceMarks;
    const auto known = referenceMarks.find({text, size});
    if (known != referenceMarks.end())
        return known->second;
    QGraphicsItem *plain = w.road.addText(text);
    if (plain && size > 0) {
        s_textParam *record = w.facade()->getTextParam(plain);
        record->size = size;
        w.facade()->setTextParam(plain, record);
    }
    if (!plain || !w.pick(plain))
        return {};
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    w.facade()->setSelected(nullptr, false);
    if (!job.ok)
        return {};
    return referenceMarks[{text, size}] = fromCorner(w, job);
}

// Empty when both mark the same strokes within the galvo's grid.
QString sameMarks(const QList<FieldTableWindow::Stroke> &marked, const QList<FieldTableWindow::Stroke> &wanted,
                  const QString &text)
{
    if (wanted.isEmpty())
        return QStringLiteral("the plain text \"%1\" marked nothing").arg(text);
    if (marked.size() != wanted.size())
        return QStringLiteral("%1 strokes marked, \"%2\" has %3").arg(marked.size()).arg(text).arg(wanted.size());
    const double tolerance = 0.01;
    const auto near = [tolerance](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
    };
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (!near(marked.at(i).from, wanted.at(i).from) || !near(marked.at(i).to, wanted.at(i).to))
            return QStringLiteral("stroke %1 differs from the one of \"%2\"").arg(i).arg(text);
    }
    return {};
}

NumberField *elementField(FieldTableWindow &w, QGraphicsItem *text, const char *name)
{
    if (!text || !w.pick(text))
        return nullptr;
    QListWidget *parts = w.window().privatePropertyBar()->textVarWidget()->listWidget();
    if (!TestWait::until([parts] { return parts->isVisible() && parts->count() == 1; }))
        return nullptr;
    const QPoint at = parts->visualItemRect(parts->item(0)).center();
    QTest::mouseClick(parts->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(parts->viewport(), Qt::LeftButton, {}, at);
    TextElementsWidget *window = elementWindow(w);
    if (!TestWait::until([window] { return window->isVisible(); }))
        return nullptr;
    return window->findChild<NumberField *>(QLatin1String(name));
}

void closeElementWindow(FieldTableWindow &w)
{
    TextElementsWidget *window = elementWindow(w);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    // A value OK refused leaves the window open: the operator gives up.
    if (window->isVisible())
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CancelBtn")), Qt::LeftButton);
}

QString marksAsText(FieldTableWindow &w, QGraphicsItem *text, const std::function<QString()> &expected)
{
    if (!w.pick(text))
        return QStringLiteral("the text could not be picked");
    const QString before = expected();
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    const QString after = expected();
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const QList<FieldTableWindow::Stroke> marked = fromCorner(w, job);
    const QString differs = sameMarks(marked, plainTextMarks(w, before), before);
    if (differs.isEmpty() || after == before)
        return differs;
    return sameMarks(marked, plainTextMarks(w, after), after).isEmpty() ? QString() : differs;
}

namespace {
QGraphicsItem *dateText = nullptr;

// A date of whole days, which every offset row changes.
const QString dateFormat = QStringLiteral("yyyyMMdd");

} // namespace

QGraphicsItem *textOnce(FieldTableWindow &w, QGraphicsItem *&text)
{
    if (!text) {
        text = w.road.addText(QStringLiteral("0000"));
        w.facade()->setSelected(nullptr, false);
    }
    return text;
}

void setPart(FieldTableWindow &w, QGraphicsItem *text, const s_varTextData &data, const QString &shown)
{
    s_textParam *record = w.facade()->getTextParam(text);
    record->varTextData = data;
    record->text = shown;
    w.facade()->setTextParam(text, record);
    w.facade()->setVarText(text, true);
    // Picked afresh, the part list reads the element set here.
    w.facade()->setSelected(nullptr, false);
}

namespace {

// The date part with no offset.
void resetDate(FieldTableWindow &w)
{
    s_datetime date;
    date.format = dateFormat;
    s_varTextData data;
    const QString today = QDateTime::currentDateTime().toString(dateFormat);
    data.textList = {{{DateTime, today}}};
    data.dateList.insert(0, date);
    setPart(w, textOnce(w, dateText), data, today);
}

// The date now moved by the offset, as a clock-watcher reads it: years,
// months and days on the calendar, then hours, minutes and seconds.
QString dateMovedBy(int unit, qint64 offset)
{
    QDateTime time = QDateTime::currentDateTime();
    switch (unit) {
    case 0: time = time.addYears(int(offset)); break;
    case 1: time = time.addMonths(int(offset)); break;
    case 2: time = time.addDays(offset); break;
    case 3: time = time.addSecs(offset * 3600); break;
    case 4: time = time.addSecs(offset * 60); break;
    default: time = time.addSecs(offset); break;
    }
    return time.toString(dateFormat);
}

} // namespace

s_serialText startingSerial()
{
    s_serialText s;
    s.start = 0;
    s.end = int(largest);
    s.current = 0;
    s.step = 1;
    s.bits = 4;
    s.pre_c = 0;
    s.time = 1;
    s.cur_time = 1;
    s.system = 10;
    s.cycle = true;
    return s;
}

FieldRow serialRow(QGraphicsItem *&text, const char *name, double low, double high,
                   const std::function<double(const s_serialText &)> &field,
                   const std::function<void(s_serialText &)> &start,
                   const std::function<qint64(const s_serialText &)> &next, int textSize)
{
    FieldRow row{QStringLiteral("variable text, serial"), QLatin1String(name), low, high, true, 0, QString()};
    row.reset = [&text, start, textSize](FieldTableWindow &w) {
        s_serialText s = startingSerial();
        start(s);
        QGraphicsItem *item = textOnce(w, text);
        if (textSize > 0 && w.facade()->getTextParam(item)->size != textSize) {
            s_textParam *record = w.facade()->getTextParam(item);
            record->size = textSize;
            w.facade()->setTextParam(item, record);
        }
        setSerial(w, item, s);
    };
    row.open = [&text, name](FieldTableWindow &w) { return elementField(w, text, name); };
    row.apply = closeElementWindow;
    row.controllerHolds = [&text, field, next, textSize](FieldTableWindow &w, double value, bool) -> QString {
        const s_serialText held = heldSerial(w, text);
        if (field(held) != value)
            return QStringLiteral("the element holds %1 for %2").arg(field(held)).arg(value);
        const QString first = serialShown(held);
        QString differs = showsNumber(w, text, first);
        if (!differs.isEmpty())
            return differs;
        if (!w.pick(text))
            return QStringLiteral("the text could not be picked");
        // Only this job's end advances the number: the plain texts marked
        // to compare with leave it as it is.
        SystemSwitches::autoUpdate = bool(next);
        QSignalSpy replies(w.road.link(), &ComNetwork::readTelnet);
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        // The number advances on the controller's end of the job, which
        // may come after the job's tip has gone.
        const bool ended = !next || TestWait::until([&replies] {
            return std::any_of(replies.cbegin(), replies.cend(), [](const QList<QVariant> &reply) {
                return reply.first().toString().contains(QLatin1String("Finish"));
            });
        });
        SystemSwitches::autoUpdate = false;
        if (!job.ok)
            return QStringLiteral("no job arrived");
        if (!ended)
            return QStringLiteral("the controller never ended the job");
        differs = sameMarks(fromCorner(w, job), plainTextMarks(w, first, textSize), first);
        if (!differs.isEmpty() || !next)
            return differs;
        s_serialText advanced = held;
        advanced.current = int(next(held));
        const QString second = serialShown(advanced);
        const s_serialText after = heldSerial(w, text);
        if (after.current != advanced.current)
            return QStringLiteral("after the job the element holds %1, want %2")
                .arg(after.current)
                .arg(advanced.current);
        if (!w.pick(text))
            return QStringLiteral("the text could not be picked");
        const ControllerSimulator::DecodedJob following = w.markAndDecode(true);
        if (!following.ok)
            return QStringLiteral("no second job arrived");
        return sameMarks(fromCorner(w, following), plainTextMarks(w, second, textSize), second);
    };
    return row;
}

FieldRow dateOffsetRow(const char *name, int unit, double limit)
{
    FieldRow row{QStringLiteral("variable text, date"), QLatin1String(name), -limit, limit, true, 0, QString()};
    row.reset = resetDate;
    row.open = [name](FieldTableWindow &w) { return elementField(w, dateText, name); };
    row.apply = closeElementWindow;
    row.controllerHolds = [unit](FieldTableWindow &w, double value, bool) {
        const qint64 offset = qint64(value);
        return marksAsText(w, dateText, [unit, offset] { return dateMovedBy(unit, offset); });
    };
    return row;
}

} // namespace VarTextMarks
