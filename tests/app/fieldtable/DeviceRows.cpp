#include "FieldTable.h"

#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/LaserSources.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

// The device pages' fields: the correction page's Test panel and work range,
// and the laser page's timing. Each page is opened once from the window's
// menu and serves all its rows.
namespace {

AreaMirrorCorrect *correctionPage(FieldTableWindow &w)
{
    return devicePage<AreaMirrorCorrect>(w, "actioncorrection");
}

QLineEdit *correctionField(FieldTableWindow &w, const char *name)
{
    AreaMirrorCorrect *page = correctionPage(w);
    return page ? page->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
}

QLineEdit *laserField(FieldTableWindow &w, const char *name)
{
    LaserSources *page = devicePage<LaserSources>(w, "actionLaser");
    if (!page)
        return nullptr;
    // The first source's tab holds the timing fields.
    page->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
    return page->findChild<QLineEdit *>(QLatin1String(name));
}

// The lines of a test pattern the controller received once the page's
// button was clicked; empty when nothing went out.
QList<QByteArray> patternSent(FieldTableWindow &w, const char *button)
{
    w.road.clearSent();
    AreaMirrorCorrect *page = correctionPage(w);
    if (!page)
        return {"no correction page"};
    QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    QList<QByteArray> sent = w.road.sentLines();
    // The status requests the page's link exchanges are no pattern's.
    sent.removeIf([](const QByteArray &line) { return line == "?" || line.startsWith('$'); });
    return sent;
}

// The numbers a word letter carries in the pattern's moves ("G1 X…Y…S…F…
// Q…P…"), in order: the head and tail lines switch the laser off with
// words of their own ("G1 S0").
QList<double> wordsOf(const QList<QByteArray> &lines, QChar letter)
{
    const QRegularExpression word(QStringLiteral("%1(-?[0-9]+(\\.[0-9]+)?)").arg(letter));
    QList<double> values;
    for (const QByteArray &line : lines) {
        if (!line.startsWith("G0 X") && !line.startsWith("G1 X"))
            continue;
        const QRegularExpressionMatch m = word.match(QString::fromLatin1(line));
        if (m.hasMatch())
            values << m.captured(1).toDouble();
    }
    return values;
}

// A pattern marked with `value` in the word `letter` (scaled from the
// field's unit to the controller's), every such word the same.
std::function<QString(FieldTableWindow &, double, bool)> patternWord(const char *button, QChar letter, double scale)
{
    return [button, letter, scale](FieldTableWindow &w, double value, bool) -> QString {
        const QList<QByteArray> sent = patternSent(w, button);
        const QList<double> words = wordsOf(sent, letter);
        const double want = value * scale;
        if (words.isEmpty())
            return QStringLiteral("no %1 word sent: %2").arg(letter).arg(QString::fromLatin1(sent.join(' ')));
        for (double got : words) {
            if (std::abs(got - want) > 1e-6)
                return QStringLiteral("%1%2 sent, want %1%3").arg(letter).arg(got).arg(want);
        }
        return {};
    };
}

const FieldTable::Registration deviceRows("Device", [](std::vector<FieldRow> &rows) {
    // The correction page's Test panel: read when a test mark is sent. The
    // first source is a fibre laser (no pulse width) on a 110 mm field.
    const auto testField = [](const char *name) {
        return [name](FieldTableWindow &w) { return correctionField(w, name); };
    };
    FieldRow frequency{QStringLiteral("correction Test panel"), QStringLiteral("line_frequence"), 1, 2000, true, 0,
                       QStringLiteral("kHz")};
    frequency.open = testField("line_frequence");
    frequency.sentByJob = false;
    frequency.controllerHolds = patternWord("btnSend0Rect", QLatin1Char('Q'), 1000);
    rows.push_back(frequency);

    FieldRow power{QStringLiteral("correction Test panel"), QStringLiteral("line_power"), 1, 100, true, 0,
                   QStringLiteral("%")};
    power.open = testField("line_power");
    power.sentByJob = false;
    // The red table is linear: tenths of the percent typed.
    power.controllerHolds = patternWord("btnSend0Rect", QLatin1Char('S'), 10);
    rows.push_back(power);

    FieldRow speed{QStringLiteral("correction Test panel"), QStringLiteral("line_speed"), 0, 10000, false, 0,
                   QStringLiteral("mm/s")};
    speed.open = testField("line_speed");
    speed.sentByJob = false;
    speed.controllerHolds = patternWord("btnSend0Text", QLatin1Char('F'), 60);
    rows.push_back(speed);

    FieldRow size{QStringLiteral("correction Test panel"), QStringLiteral("line_size"), 0, 110, false, 0,
                  QStringLiteral("mm")};
    size.open = testField("line_size");
    size.sentByJob = false;
    size.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        // The square is centred on the field and as wide as typed.
        const QList<double> xs = wordsOf(patternSent(w, "btnSend0Rect"), QLatin1Char('X'));
        if (xs.isEmpty())
            return QStringLiteral("no square sent");
        const auto [left, right] = std::minmax_element(xs.cbegin(), xs.cend());
        const double width = *right - *left;
        if (std::abs(width - value) > 0.001 || std::abs(*left - (110 - value) / 2) > 0.001)
            return QStringLiteral("square %1 mm wide from X%2, want %3 mm").arg(width).arg(*left).arg(value);
        return {};
    };
    rows.push_back(size);

    FieldRow emission{QStringLiteral("correction Test panel"), QStringLiteral("lineEdit_ExposureTime"), 0, 60000,
                      false, 0, QStringLiteral("ms")};
    emission.open = testField("lineEdit_ExposureTime");
    emission.sentByJob = false;
    emission.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        // The dot's dwell: "G4 P<ms>".
        const QList<QByteArray> sent = patternSent(w, "btnSend0Dot");
        QList<QByteArray> dwell = sent;
        dwell.removeIf([](const QByteArray &line) { return !line.startsWith("G4 "); });
        const QList<QByteArray> want{QByteArray("G4 P") + QByteArray::number(qint64(value))};
        return dwell == want ? QString() : QStringLiteral("dwell %1").arg(QString::fromLatin1(dwell.join(' ')));
    };
    rows.push_back(emission);

    // The laser page's timing: sent by the field itself. A laser-on delay
    // may be negative (the laser ahead of the mirrors).
    const double longestDelay = 999999;
    FieldRow onDelay{QStringLiteral("laser page"), QStringLiteral("line_L109"), -longestDelay, longestDelay, true, -1,
                     QStringLiteral("μs")};
    onDelay.open = [](FieldTableWindow &w) { return laserField(w, "line_L109"); };
    onDelay.sentByJob = false;
    onDelay.inside = 120.5;
    // A C reader takes "0x10" as 16 and "010" as 8: neither is the number
    // shown, so neither reaches the controller.
    onDelay.alsoRefused = {QStringLiteral("0x10"), QStringLiteral("10 0"), QStringLiteral("inf")};
    onDelay.controllerHolds = settingSent({QStringLiteral("L109")});
    rows.push_back(onDelay);

    FieldRow offDelay{QStringLiteral("laser page"), QStringLiteral("line_L110"), 0, longestDelay, true, -1,
                      QStringLiteral("μs")};
    offDelay.open = [](FieldTableWindow &w) { return laserField(w, "line_L110"); };
    offDelay.sentByJob = false;
    offDelay.controllerHolds = settingSent({QStringLiteral("L110")});
    rows.push_back(offDelay);

    // The rest of the first source's timing, each sent by itself.
    const struct
    {
        const char *code;
        double high;
        bool lowIncluded;
        const char *unit;
    } timing[] = {{"L101", 100000, false, "mm/s"},
                  {"L105", longestDelay, true, "μs"},
                  {"L106", longestDelay, true, "μs"},
                  {"L108", longestDelay, true, "μs"}};
    for (const auto &t : timing) {
        const QString name = QStringLiteral("line_") + QLatin1String(t.code);
        FieldRow row{QStringLiteral("laser page"), name, 0, t.high, t.lowIncluded, -1, QString::fromUtf8(t.unit)};
        row.open = [name](FieldTableWindow &w) { return laserField(w, qPrintable(name)); };
        row.sentByJob = false;
        row.controllerHolds = settingSent({QLatin1String(t.code)});
        rows.push_back(row);
    }

    // The work range goes last: it moves the field the patterns above are
    // laid out in. Its companion code goes out first.
    FieldRow range{QStringLiteral("correction page"), QStringLiteral("line_FM01"), 0, 2000, false, 3,
                   QStringLiteral("mm")};
    range.open = testField("line_FM01");
    range.sentByJob = false;
    range.inside = 150.25;
    range.controllerHolds = settingSent({QStringLiteral("FM02"), QStringLiteral("FM01")});
    rows.push_back(range);
});

} // namespace
