#include "FieldTable.h"

#include "AppTranslation.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "GeneralWidget/Prompt.h"
#include "WindowManager.h"

#include <QCheckBox>
#include <QDialog>
#include <QJsonObject>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

#include "TestRegistry.h"

std::vector<FieldRow> &FieldTable::rows()
{
    static std::vector<FieldRow> table;
    return table;
}

FieldTable::Registration::Registration(const char *group, const std::function<void(std::vector<FieldRow> &)> &add)
{
    std::vector<FieldRow> &table = rows();
    const size_t first = table.size();
    add(table);
    for (size_t i = first; i < table.size(); ++i)
        table[i].group = QString::fromLatin1(group);
}

QStringList FieldTable::groupsToRun()
{
    return qEnvironmentVariable("VELTRANE_FIELD_GROUP").split(QLatin1Char(','), Qt::SkipEmptyParts);
}

std::vector<const FieldRow *> FieldTable::rowsToRun()
{
    const QStringList groups = groupsToRun();
    std::vector<const FieldRow *> chosen;
    if (groups.isEmpty()) {
        for (const FieldRow &r : rows())
            chosen.push_back(&r);
        return chosen;
    }
    // Group by group in the order named, whatever order the files
    // registered in, so that a test runs its groups the same way each time.
    for (const QString &group : groups) {
        for (const FieldRow &r : rows()) {
            if (r.group == group)
                chosen.push_back(&r);
        }
    }
    return chosen;
}

QList<QPair<QString, QString>> fibreDevice()
{
    QList<QPair<QString, QString>> device{{"$FUN1", "1"}, {"$M220", "1"}};
    for (int i = 0; i <= 10; ++i)
        device.append({QStringLiteral("$PM%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i * 10)});
    return device;
}

bool FieldTableWindow::startRows()
{
    if (!road.connectNetwork(QStringLiteral("VK-B"), fibreDevice()) || !road.shown())
        return false;
    QCheckBox *selectedOnly = road.panel()->form().checkBox;
    if (!selectedOnly->isChecked())
        QTest::mouseClick(selectedOnly, Qt::LeftButton, {}, QPoint(5, selectedOnly->height() / 2));
    simulator().setReplyScript("$SM", {{10, statusLine("Run")}, {10, "Finish\r\n"}, {10, statusLine("Idle")}});
    return selectedOnly->isChecked();
}

bool FieldTableWindow::pick(QGraphicsItem *item)
{
    return road.clickRowOf(item) && TestWait::until([this, item] {
               const auto selected = facade()->selectedItems();
               return selected.size() == 1 && selected.contains(item);
           });
}

ControllerSimulator::DecodedJob FieldTableWindow::markAndDecode(bool expectJob)
{
    simulator().clearRecords();
    if (!road.press(Qt::Key_F2))
        return {};
    if (!expectJob) {
        // Whatever was sent has arrived once the marker line has.
        road.sentLines();
        return {};
    }
    const bool arrived = TestWait::until(
        [this] { return road.fileTypes().contains(2) && simulator().commandLines().contains("$SM"); }, 15000);
    // The job ends as the controller reports it (the script on "$SM").
    const bool ended = arrived && TestWait::until([this] { return !road.tip()->isVisible(); }, 15000);
    if (!ended)
        return {};
    return ControllerSimulator::decodeJob(lastFileOf(2), true);
}

QList<FieldTableWindow::Stroke> FieldTableWindow::strokes(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression point(QStringLiteral("^(JUMP|MOVE) (-?\\d+),(-?\\d+)"));
    const double field = facade()->galvoFieldWidth();
    const double half = facade()->getSceneSize() / 2.0;
    const auto mm = [field, half](double galvo) { return galvo * field / 65535.0 - half; };
    QList<Stroke> strokes;
    std::optional<QPointF> beam;
    for (const QStringList &segment : job.segments) {
        for (const QString &line : segment) {
            const QRegularExpressionMatch m = point.match(line);
            if (!m.hasMatch())
                continue;
            const QPointF at(mm(m.captured(2).toDouble()), mm(m.captured(3).toDouble()));
            if (m.captured(1) == QLatin1String("MOVE") && beam)
                strokes.append({*beam, at});
            beam = at;
        }
    }
    return strokes;
}

QRectF FieldTableWindow::extent(const ControllerSimulator::DecodedJob &job)
{
    QRectF box;
    for (const Stroke &s : strokes(job)) {
        const QRectF one = QRectF(s.from, s.to).normalized();
        box = box.isNull() ? one : box.united(one);
    }
    return box;
}

QString FieldTableWindow::repeatedAsCounted(const ControllerSimulator::DecodedJob &job, double count)
{
    const QJsonArray segments = job.header.value(QStringLiteral("data")).toArray();
    int marking = 0;
    for (qsizetype i = 0; i < segments.size() && i < job.segments.size(); ++i) {
        const bool marks = std::any_of(job.segments.at(i).cbegin(), job.segments.at(i).cend(),
                                       [](const QString &line) { return line.startsWith(QLatin1String("MOVE")); });
        if (!marks)
            continue;
        ++marking;
        const double times = segments.at(i).toObject().value(QStringLiteral("times")).toDouble();
        if (times != count)
            return QStringLiteral("segment repeated %1 times, want %2").arg(times).arg(count);
    }
    return marking == 0 ? QStringLiteral("no segment marks") : QString();
}

namespace {

enum class Case { Chinese, FrenchComma, LowEnd, HighEnd, Above, Below, Empty, NotANumber, AlsoRefused, PastReach };

struct Typed
{
    int language = 0;
    QString text;
    bool accepted = false;
    double value = 0;
    // Typed and F2 pressed without Return: the job commits (or refuses) it.
    bool straightToJob = false;
    // What a refusal on Return names besides the caption; the range where
    // empty.
    QStringList named;
};

// The digits the cases type after the separator: a field that keeps any
// number of them is typed with two.
int digitsOf(const FieldRow &row)
{
    return row.decimals < 0 ? 2 : row.decimals;
}

double stepOf(const FieldRow &row)
{
    return row.step ? *row.step : std::pow(10.0, -digitsOf(row));
}

// The cases type a fraction where the field keeps one, so that the
// separator is read; a field on coarser steps gets whole steps.
bool typesFraction(const FieldRow &row)
{
    return digitsOf(row) > 0 && !row.step;
}

// The rule a field reads its text by.
NumberRule fieldRule(const QLineEdit *field)
{
    if (auto *number = qobject_cast<const NumberField *>(field))
        return number->rule();
    return DeviceParamFields::ruleOf(field);
}

// The value in force: a NumberField's, or what the controller holds for a
// device page's parameter field.
double fieldValue(const QLineEdit *field)
{
    if (auto *number = qobject_cast<const NumberField *>(field))
        return number->value();
    const QString code = DeviceParamFields::codeOf(field->objectName());
    return CommonApi::GlobaDevParam.value(QLatin1Char('$') + code).toString().toDouble();
}

// What a case types for a row, and what the field must make of it.
Typed typedFor(const FieldRow &row, Case which, int extra)
{
    NumberRule rule;
    rule.decimals = digitsOf(row);
    const double step = stepOf(row);
    const double span = row.high - row.low;
    const auto rounded = [step](double v) { return std::round(v / step) * step; };
    const auto shown = [&rule](double v, int language) { return rule.format(v, true, localeForLanguage(language)); };
    // A fraction where the field keeps one, so that the separator is read.
    const double inside = row.inside ? *row.inside : rounded(row.low + span * 0.3) + (typesFraction(row) ? 0.25 : 0);
    Typed typed;
    switch (which) {
    case Case::Chinese:
        typed = {0, {}, true, inside};
        break;
    case Case::FrenchComma:
        typed = {4, {}, true, inside + (typesFraction(row) ? 0.25 : stepOf(row)), row.sentByJob};
        break;
    case Case::LowEnd:
        typed = {0, {}, true, row.lowIncluded ? row.low : row.low + step};
        break;
    case Case::HighEnd:
        typed = {0, {}, true, row.reach.value_or(row.high)};
        break;
    case Case::PastReach:
        typed = {0, {}, false, row.reach.value_or(row.high) + step};
        typed.named = row.pastNamed;
        break;
    case Case::Above:
        typed = {0, {}, false, rounded(row.high + qMax(1.0, span / 10))};
        break;
    case Case::Below:
        typed = {0, {}, false, row.lowIncluded ? rounded(row.low - qMax(1.0, span / 10)) : row.low};
        break;
    case Case::Empty:
        return {0, QString(), false, 0};
    case Case::NotANumber:
        return {0, QStringLiteral("1e9"), false, 0, row.sentByJob};
    case Case::AlsoRefused:
        return {0, row.alsoRefused.value(extra), false, 0, row.sentByJob};
    }
    typed.text = shown(typed.value, typed.language);
    return typed;
}

const char *caseName(Case which)
{
    switch (which) {
    case Case::Chinese: return "zh";
    case Case::FrenchComma: return "fr comma";
    case Case::LowEnd: return "low end";
    case Case::HighEnd: return "high end";
    case Case::Above: return "above";
    case Case::Below: return "below";
    case Case::Empty: return "empty";
    case Case::NotANumber: return "not a number";
    case Case::AlsoRefused: return "refused";
    case Case::PastReach: return "past the machine's reach";
    }
    return "";
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestFieldTable : public QObject
{
    Q_OBJECT
    std::unique_ptr<FieldTableWindow> m_w;
    // On an X server (the groups whose pages draw with OpenGL) windows are
    // placed and focused by a window manager, as the operator meets them.
    WindowManager m_manager;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<Case>();
        // A group named in the test's environment that holds no row is a
        // file renamed without its test, not a pass.
        QVERIFY(!FieldTable::rows().empty());
        for (const QString &group : FieldTable::groupsToRun()) {
            QVERIFY2(std::any_of(FieldTable::rows().cbegin(), FieldTable::rows().cend(),
                                 [&group](const FieldRow &r) { return r.group == group; }),
                     qPrintable(QStringLiteral("no rows in group %1").arg(group)));
        }
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QString why = m_manager.start();
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        resetRoadState();
        m_w = std::make_unique<FieldTableWindow>();
        FieldTableWindow &w = *m_w;
        QVERIFY(w.startRows());
        w.outlined = w.road.addRect(QRectF(-500, -200, 1000, 400));
        QPainterPath square;
        square.addRect(QRectF(0, 0, 500, 500));
        w.hatched = w.facade()->addScenePathItem(square, true);
        w.hatched->moveBy(w.window().canvasView()->scene()->sceneRect().center().x() + 1000
                              - w.hatched->sceneBoundingRect().center().x(),
                          w.window().canvasView()->scene()->sceneRect().center().y()
                              - w.hatched->sceneBoundingRect().center().y());
        w.facade()->setSelected(nullptr, false);
        QVERIFY(w.outlined && w.hatched);
    }
    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale::c());
        m_w.reset();
        resetRoadState();
    }
    void cleanup() { applyLanguageLocale(0); }

    void everyField_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Case>("which");
        QTest::addColumn<int>("extra"); // the row's alsoRefused text of the case
        const Case cases[] = {Case::Chinese, Case::FrenchComma, Case::LowEnd, Case::HighEnd,
                              Case::Above,   Case::Below,       Case::Empty,  Case::NotANumber};
        const std::vector<const FieldRow *> rows = FieldTable::rowsToRun();
        for (int i = 0; i < int(rows.size()); ++i) {
            for (Case which : cases)
                QTest::addRow("%s %s: %s", qPrintable(rows[i]->page), qPrintable(rows[i]->field), caseName(which))
                    << i << which << 0;
            if (rows[i]->reach)
                QTest::addRow("%s %s: %s", qPrintable(rows[i]->page), qPrintable(rows[i]->field),
                              caseName(Case::PastReach))
                    << i << Case::PastReach << 0;
            for (int extra = 0; extra < rows[i]->alsoRefused.size(); ++extra)
                QTest::addRow("%s %s: %s %s", qPrintable(rows[i]->page), qPrintable(rows[i]->field),
                              caseName(Case::AlsoRefused), qPrintable(rows[i]->alsoRefused.at(extra)))
                    << i << Case::AlsoRefused << extra;
        }
    }
    void everyField()
    {
        QFETCH(int, row);
        QFETCH(Case, which);
        QFETCH(int, extra);
        FieldTableWindow &w = *m_w;
        const FieldRow &r = *FieldTable::rowsToRun().at(row);
        const Typed typed = typedFor(r, which, extra);
        applyLanguageLocale(0);
        if (r.reset)
            r.reset(w);
        if (!r.modalOpener) {
            typeCase(r, typed, nullptr);
            return;
        }
        QAbstractButton *opener = r.modalOpener(w);
        QVERIFY2(opener && opener->isVisible() && opener->isEnabled(), qPrintable(r.field));
        // The dialog's own loop runs the case; the timer is this case's, so
        // it never fires in a later one.
        Decode decode;
        bool ran = false;
        QTimer inside;
        inside.setSingleShot(true);
        connect(&inside, &QTimer::timeout, this, [&] {
            ran = true;
            QDialog *dialog = nullptr;
            if (!TestWait::until([&dialog] {
                    dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    return dialog != nullptr;
                }))
                return;
            typeCase(r, typed, &decode);
            // A case that failed half-way leaves the dialog open.
            if (dialog->isVisible())
                dialog->reject();
        });
        inside.start(0);
        QTest::mouseClick(opener, Qt::LeftButton);
        QVERIFY2(ran, "the dialog's loop never ran the case");
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(decode.due, "the case stopped before its value was decoded");
        applyLanguageLocale(0);
        const QString differs = r.controllerHolds(w, decode.value, decode.accepted);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

private:
    // What a modal row's case leaves to decode once its dialog has closed.
    struct Decode
    {
        bool due = false;
        double value = 0;
        bool accepted = false;
    };

    // Opens the row's field, types the case and checks the screen's answer;
    // then reads the controller, or, for a field in a modal dialog, leaves
    // that to `later` once the dialog has closed.
    void typeCase(const FieldRow &r, const Typed &typed, Decode *later)
    {
        FieldTableWindow &w = *m_w;
        QLineEdit *field = r.open(w);
        QVERIFY2(field, qPrintable(r.field));
        QCOMPARE(field->objectName(), r.field);
        QVERIFY2(field->isVisible() && field->isEnabled(), qPrintable(r.field));
        // The table and the field agree on the range.
        const NumberRule rule = fieldRule(field);
        QCOMPARE(rule.low, r.low);
        QCOMPARE(rule.high, r.high);
        QCOMPARE(rule.lowIncluded, r.lowIncluded);
        QCOMPARE(rule.decimals, r.decimals);
        const double before = fieldValue(field);
        w.road.clearSent();
        applyLanguageLocale(typed.language);

        // Every box answered OK, and counted.
        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed.text);
        // Shown as typed, in force only once committed.
        QCOMPARE(field->text(), typed.text);
        QCOMPARE(fieldValue(field), before);
        if (typed.straightToJob && r.apply) {
            // A dialog's OK commits what is still typed, as F2 does for the
            // main window's fields.
            r.apply(w);
            QCOMPARE(boxes.requests().size(), typed.accepted ? 0 : 1);
            if (!typed.accepted)
                QVERIFY2(boxes.requests().first().text.contains(rule.caption),
                         qPrintable(boxes.requests().first().text));
            const double inForce = typed.accepted ? typed.value : before;
            QVERIFY2(qAbs(fieldValue(field) - inForce) < 1e-9, qPrintable(field->text()));
            applyLanguageLocale(0);
            const QString differs = r.controllerHolds(w, inForce, typed.accepted);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
            return;
        }
        if (typed.straightToJob) {
            const ControllerSimulator::DecodedJob job = w.markAndDecode(typed.accepted);
            if (!typed.accepted) {
                QVERIFY(!job.ok);
                QVERIFY2(simulator().receivedFiles().isEmpty(), "a refused value must send nothing");
                QCOMPARE(boxes.requests().size(), 1);
                QVERIFY2(boxes.requests().first().text.contains(rule.caption),
                         qPrintable(boxes.requests().first().text));
                QCOMPARE(fieldValue(field), before);
                return;
            }
            QVERIFY2(job.ok, "no job arrived");
            QVERIFY2(qAbs(fieldValue(field) - typed.value) < 1e-9, qPrintable(field->text()));
            QCOMPARE(boxes.requests().size(), 0);
            if (r.apply)
                r.apply(w);
            applyLanguageLocale(0);
            const QString differs = r.controllerHolds(w, typed.value, true);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
            return;
        }
        QTest::keyClick(field, Qt::Key_Return);
        if (typed.accepted) {
            QCOMPARE(boxes.requests().size(), 0);
            QVERIFY2(qAbs(fieldValue(field) - typed.value) < 1e-9,
                     qPrintable(QStringLiteral("%1 for %2").arg(fieldValue(field)).arg(typed.value)));
        } else {
            QCOMPARE(boxes.requests().size(), 1);
            const QString said = boxes.requests().first().text;
            QVERIFY2(said.contains(rule.caption), qPrintable(said));
            if (typed.named.isEmpty())
                QVERIFY2(said.contains(rule.rangeText()), qPrintable(said));
            for (const QString &part : typed.named)
                QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" not in: ") + said));
            QCOMPARE(fieldValue(field), before);
        }
        if (r.apply)
            r.apply(w);
        applyLanguageLocale(0);
        // The controller holds what the screen shows: the typed value, or
        // the one still in force.
        const double shown = typed.accepted ? typed.value : before;
        if (later) {
            *later = {true, shown, typed.accepted};
            return;
        }
        const QString differs = r.controllerHolds(w, shown, typed.accepted);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
};

VELTRANE_TEST(TestFieldTable)
#include "tst_FieldTable.moc"
