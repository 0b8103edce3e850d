#include "FieldTable.h"

#include "Device/PluseFreqSetDialog.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/PowerMapping.h"
#include "DeviceInfo/LaserSources.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cmath>

// The modal dialogs of the laser page, opened with the operator's clicks:
// the power map's points (sent as "$PM" codes on OK, and applied to every
// job) and a row of the MOPA pulse table (sent packed as "$MP" once the
// row dialog's OK is pressed).
namespace {

LaserSources *laserPage(FieldTableWindow &w, int tab)
{
    LaserSources *page = devicePage<LaserSources>(w, "actionLaser");
    if (page)
        page->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    return page;
}

// The lines of the controller's codes `prefix`NN sent since the case began.
QList<QByteArray> codesSent(FieldTableWindow &w, const QByteArray &prefix)
{
    QList<QByteArray> sent = w.road.sentLines();
    sent.removeIf([&prefix](const QByteArray &line) { return !line.startsWith(prefix); });
    return sent;
}

// --- Power map -------------------------------------------------------------

// The table's points sent on OK, every one in order, the point as the
// field shows it. A refused value leaves the field on the one in force,
// which OK may send again as it stands, or the operator cancels: nothing.
QString pointSent(FieldTableWindow &w, PowerMapping::LightType type, int index, double value, bool typedAccepted)
{
    const QList<QByteArray> sent = codesSent(w, "$PM");
    if (!typedAccepted && sent.isEmpty())
        return {};
    if (sent.size() != 11)
        return QStringLiteral("%1 points sent: %2").arg(sent.size()).arg(QString::fromLatin1(sent.join(' ')));
    for (int k = 0; k <= 10; ++k) {
        const QByteArray code = '$' + PowerMapping::code(type, k).toLatin1() + '=';
        if (!sent.at(k).startsWith(code))
            return QStringLiteral("point %1 sent as %2").arg(k).arg(QString::fromLatin1(sent.at(k)));
    }
    const QByteArray want = '$' + PowerMapping::code(type, index).toLatin1() + '=' + NumberRule::plainNumber(value).toLatin1();
    if (sent.at(index) != want)
        return QStringLiteral("sent %1, want %2").arg(QString::fromLatin1(sent.at(index)), QString::fromLatin1(want));
    return {};
}

// The outlined rectangle marked at the point's own power: every marking
// move's power byte is the point's ratio of 255 (a fibre source).
QString markedAtRatio(FieldTableWindow &w, int percent, double ratio)
{
    if (!w.pick(w.outlined))
        return QStringLiteral("the rectangle could not be picked");
    auto *power = w.road.panel()->findChild<NumberField *>(QStringLiteral("powerLineEdit"));
    if (power->value() != percent) {
        QTest::mouseClick(power, Qt::LeftButton);
        QTest::keyClick(power, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(power, QString::number(percent));
        QTest::keyClick(power, Qt::Key_Return);
        if (power->value() != percent)
            return QStringLiteral("the panel's power did not take %1").arg(percent);
    }
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    static const QRegularExpression move(QStringLiteral("^MOVE -?\\d+,-?\\d+ v=(\\d+)"));
    const double want = ratio * 255.0 / 100.0;
    int moves = 0;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = move.match(line);
        if (!m.hasMatch())
            continue;
        ++moves;
        if (std::abs(m.captured(1).toDouble() - want) > 1)
            return QStringLiteral("power word %1, want %2 (ratio %3 %)").arg(m.captured(1)).arg(want).arg(ratio);
    }
    return moves > 0 ? QString() : QStringLiteral("nothing marked");
}

FieldRow pointRow(PowerMapping::LightType type, int index, bool marked)
{
    const QString name = QStringLiteral("lineEdit_%1").arg(index);
    FieldRow row{type == PowerMapping::RedLight ? QStringLiteral("laser page, power map of source 0")
                                                : QStringLiteral("laser page, power map of source 1"),
                 name, 0, 100, true, 2, QStringLiteral("%")};
    row.modalOpener = [type](FieldTableWindow &w) -> QAbstractButton * {
        LaserSources *page = laserPage(w, type == PowerMapping::RedLight ? 0 : 1);
        return page ? page->findChild<QPushButton *>(type == PowerMapping::RedLight ? QStringLiteral("rPowerMapBtn")
                                                                                     : QStringLiteral("bPowerMapBtn"))
                    : nullptr;
    };
    row.open = [name](FieldTableWindow &) -> QLineEdit * {
        auto *dialog = qobject_cast<PowerMapping *>(QApplication::activeModalWidget());
        return dialog ? dialog->findChild<NumberField *>(name) : nullptr;
    };
    row.apply = [](FieldTableWindow &) {
        auto *dialog = qobject_cast<PowerMapping *>(QApplication::activeModalWidget());
        if (!dialog)
            return; // Return already pressed OK
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
        // A refused value keeps the dialog open: the operator gives up.
        if (dialog->isVisible())
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CancleBrn")), Qt::LeftButton);
    };
    row.sentByJob = false;
    row.controllerHolds = [type, index, marked](FieldTableWindow &w, double value, bool typedAccepted) {
        const QString sent = pointSent(w, type, index, value, typedAccepted);
        if (!sent.isEmpty() || !marked)
            return sent;
        return markedAtRatio(w, 10 * index, value);
    };
    return row;
}

// --- Pulse table -----------------------------------------------------------

// The row the pulse rows edit: 200 ns, reduced power from 0 kHz, maximum
// 10230 kHz, so that either frequency may take its whole range.
constexpr int startWidth = 200;

PluseFrequencyMap *pulseTable(FieldTableWindow &w)
{
    return w.window().findChild<PluseFrequencyMap *>();
}

// The packed "$MP01" word as the controller reads it: bits 0-9 the width
// in ns, 10-21 the reduced-power frequency, 22-31 the maximum in tens of
// kHz.
struct PulseWord
{
    int width = 0;
    int currentKHz = 0;
    int maxKHz = 0;
};

std::optional<PulseWord> pulseWordSent(FieldTableWindow &w, QString *lines)
{
    QList<QByteArray> sent = codesSent(w, "$MP");
    *lines = QString::fromLatin1(sent.join(' '));
    if (sent.size() != 1 || !sent.first().startsWith("$MP01="))
        return std::nullopt;
    bool ok = false;
    const quint32 word = sent.first().mid(6).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return PulseWord{int(word & 0x3ff), int((word >> 10) & 0xfff), int(word >> 22) * 10};
}

// Clicks `button` and answers the modal dialog it opens with `answer`.
void answerModal(QAbstractButton *button, const std::function<void(QDialog *)> &answer)
{
    QTimer inside;
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, [&answer] {
        QDialog *dialog = nullptr;
        if (TestWait::until([&dialog] {
                dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                return dialog != nullptr;
            })) {
            answer(dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    inside.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
}

void typeInto(QDialog *dialog, const char *name, const QString &text)
{
    auto *field = dialog->findChild<NumberField *>(QLatin1String(name));
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The laser page with a MOPA source and its pulse table shown, holding the
// row the cases edit (added through the table's own dialog once).
PluseFrequencyMap *openPulseTable(FieldTableWindow &w)
{
    PluseFrequencyMap *table = pulseTable(w);
    if (table && table->isVisible())
        return table;
    LaserSources *page = laserPage(w, 0);
    if (!page || !table)
        return nullptr;
    auto *mopa = page->findChild<QRadioButton *>(QStringLiteral("source0MOPA"));
    if (!mopa->isChecked())
        QTest::mouseClick(mopa, Qt::LeftButton, {}, QPoint(5, mopa->height() / 2));
    auto *button = page->findChild<QPushButton *>(QStringLiteral("PluseFrequencyBtn"));
    if (!TestWait::until([button] { return button->isVisible(); }))
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    if (!TestWait::until([table] { return table->isVisible(); }))
        return nullptr;
    auto *view = table->findChild<QTableView *>(QStringLiteral("tableView"));
    if (view->model()->rowCount() == 0) {
        answerModal(table->findChild<QPushButton *>(QStringLiteral("btn_add")), [](QDialog *dialog) {
            typeInto(dialog, "lineEdit_pluse", QString::number(startWidth));
            typeInto(dialog, "lineEdit_curFreq", QStringLiteral("0"));
            typeInto(dialog, "lineEdit_maxFreq", QStringLiteral("10230"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
        });
        if (view->model()->rowCount() != 1)
            return nullptr;
    }
    return table;
}

FieldRow pulseRow(const char *name, double low, double high, bool lowIncluded, const char *companion,
                  const QString &companionText, int PulseWord::*sent)
{
    FieldRow row{QStringLiteral("laser page, pulse table row"), QLatin1String(name), low, high, lowIncluded, 0,
                 QStringLiteral("ns")};
    if (sent != &PulseWord::width)
        row.unit = QStringLiteral("kHz");
    row.modalOpener = [](FieldTableWindow &w) -> QAbstractButton * {
        PluseFrequencyMap *table = openPulseTable(w);
        if (!table)
            return nullptr;
        auto *view = table->findChild<QTableView *>(QStringLiteral("tableView"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 1)).center());
        return table->findChild<QPushButton *>(QStringLiteral("ModifyBtn"));
    };
    row.open = [name, companion, companionText](FieldTableWindow &) -> QLineEdit * {
        auto *dialog = qobject_cast<PluseFreqSetDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return nullptr;
        // The other frequency typed as well, so that every value of this
        // one keeps the reduced-power frequency at or below the maximum.
        if (companion)
            typeInto(dialog, companion, companionText);
        return dialog->findChild<NumberField *>(QLatin1String(name));
    };
    row.apply = [](FieldTableWindow &) {
        auto *dialog = qobject_cast<PluseFreqSetDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return; // Return already pressed OK
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
        if (dialog->isVisible())
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
    };
    row.sentByJob = false;
    // The maximum is kept in tens of kHz: a typed value between two tens is
    // refused, so the cases type whole tens.
    if (sent == &PulseWord::maxKHz)
        row.step = 10;
    row.controllerHolds = [sent](FieldTableWindow &w, double value, bool typedAccepted) -> QString {
        QString lines;
        const std::optional<PulseWord> word = pulseWordSent(w, &lines);
        // A refused value leaves the row as it was: sent again as it
        // stands, or nothing.
        if (!typedAccepted && lines.isEmpty())
            return {};
        if (!word)
            return QStringLiteral("no one row sent: %1").arg(lines);
        if ((*word).*sent != value)
            return QStringLiteral("%1 decoded %2, want %3").arg(lines).arg((*word).*sent).arg(value);
        return {};
    };
    return row;
}

const FieldTable::Registration deviceDialogRows("DeviceDialog", [](std::vector<FieldRow> &rows) {
    // Source 0's table at its ends and its middle point, which a job at
    // 50 % is then marked with; source 1's top point.
    rows.push_back(pointRow(PowerMapping::RedLight, 0, false));
    rows.push_back(pointRow(PowerMapping::RedLight, 5, true));
    rows.push_back(pointRow(PowerMapping::BlueLight, 10, false));
    // The pulse table goes last: it makes source 0 a MOPA laser, and its
    // window stays open over the laser page.
    rows.push_back(pulseRow("lineEdit_pluse", 0, PulseFreqRow::MaxPulseWidth, false, nullptr, {}, &PulseWord::width));
    rows.push_back(pulseRow("lineEdit_curFreq", 0, PulseFreqRow::MaxCurrentFreq, true, "lineEdit_maxFreq",
                            QStringLiteral("10230"), &PulseWord::currentKHz));
    rows.push_back(pulseRow("lineEdit_maxFreq", 0, PulseFreqRow::MaxMaxFreq / 10 * 10, true, "lineEdit_curFreq",
                            QStringLiteral("0"), &PulseWord::maxKHz));
});

} // namespace
