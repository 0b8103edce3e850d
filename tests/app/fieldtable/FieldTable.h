#pragma once

#include "RoadFixture.h"

#include "NumberField.h"

#include <QAction>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// One value field of the program that reaches the controller, as the table
// test drives it: where it is, the range it takes and how to see at the
// controller what it sent. Pages add their rows with FieldTable::Registration
// in a file of their own, <Group>Rows.cpp, registered under that group; the
// tests of the table run a few groups each (VELTRANE_FIELD_GROUP), so the
// table grows without one long run. The test generates the cases of every row (Chinese,
// French with a decimal comma, both ends, beyond the range, empty, not a
// number).
struct FieldTableWindow;

struct FieldRow
{
    QString page;  // where the operator finds the field
    QString field; // its object name
    double low = 0;
    double high = 0;
    bool lowIncluded = true;
    int decimals = 0;
    QString unit;
    // The step the field's values must lie on where it is coarser than its
    // decimals (a power held with two decimals but marked in whole percent:
    // 12.5 is refused naming the step). The cases type whole steps; where
    // unset, the last decimal is the step.
    std::optional<double> step;
    // A value inside the range the Chinese case types; the French case
    // types one a step above it. Where unset, a third of the way up.
    std::optional<double> inside;
    // The object or state the row starts from, set without the field
    // (a rectangle back at its place and size); may be empty.
    std::function<void(FieldTableWindow &)> reset;
    // Puts the field on screen (selects the object, opens the dialog) and
    // returns it: a NumberField, or a device page's parameter field, which
    // reads its text by DeviceParamFields::ruleOf and holds in force what
    // the controller was last sent.
    std::function<QLineEdit *(FieldTableWindow &)> open;
    // For a field in a modal dialog: puts on screen the button that opens
    // it and returns that button. The dialog runs its own event loop until
    // it closes, so the case clicks the button and types from inside that
    // loop (`open` then finds the field in the dialog, `apply` closes it);
    // what reached the controller is read once the dialog has closed, as
    // the page acts on its answer only then.
    std::function<QAbstractButton *(FieldTableWindow &)> modalOpener;
    // After the value was committed or refused: what takes it over (a
    // dialog's OK); may be empty.
    std::function<void(FieldTableWindow &)> apply;
    // True when a job carries the value (F2 commits a typed text); false
    // when the field sends a command itself once it accepts a value.
    bool sentByJob = true;
    // Sends what the field feeds and reads it back at the controller: empty
    // when the controller holds `value` as the screen shows it (or, where
    // the value cannot be marked, nothing was sent and a box said why),
    // else what differs. typedAccepted: the case's text was accepted (a
    // field that sends by itself sent nothing otherwise).
    std::function<QString(FieldTableWindow &, double value, bool typedAccepted)> controllerHolds;
    // Where the machine holds the field below the top of its range (the
    // lift's travel over a picture's layers): the highest value it takes,
    // which the high-end case types. A step above it is a case of its own,
    // refused on commit naming the caption and each of `pastNamed`.
    std::optional<double> reach;
    QStringList pastNamed;
    // Further texts the field must refuse, typed in Chinese, each a case of
    // its own ("0x10": a C reader takes it as 16, an octal one as 8).
    QStringList alsoRefused;
    // Set by the registration: the group whose test runs the row.
    QString group;
};

namespace FieldTable {
std::vector<FieldRow> &rows();

// The groups VELTRANE_FIELD_GROUP names, separated by commas: a test runs
// several groups one after another on one window.
QStringList groupsToRun();
// The rows of those groups, group by group in the order named, or every row.
std::vector<const FieldRow *> rowsToRun();

struct Registration
{
    // group: the <Group> of the file's name, as CMake names its test.
    Registration(const char *group, const std::function<void(std::vector<FieldRow> &)> &add);
};
} // namespace FieldTable

// The controller's dump for the rows: a fibre source with a linear power
// map and the lift in thickness mode.
QList<QPair<QString, QString>> fibreDevice();

// The real main window on the simulator, shared by every row.
struct FieldTableWindow
{
    RoadWindow road;
    // The objects rows start from: a rectangle marked by its outline, and a
    // hatched square; each row selects the one it feeds.
    QGraphicsItem *outlined = nullptr;
    QGraphicsItem *hatched = nullptr;

    TolvicWidget &window() { return road.window; }
    Quarvel *facade() { return road.facade(); }

    // Connected to the simulator with fibreDevice() and shown, marking only
    // the selected object, each job answered as a finished run.
    bool startRows();
    // Selects only this object, as the operator clicks its row.
    bool pick(QGraphicsItem *item);
    // F2 as the operator presses it; the job of `type` the controller then
    // received, decoded, or a failed job when none came (nothing was sent).
    ControllerSimulator::DecodedJob markAndDecode(bool expectJob);
    // The strokes of a decoded job in mm from the field's centre: each
    // marked move from where the beam stood to where it went.
    struct Stroke
    {
        QPointF from;
        QPointF to;
    };
    QList<Stroke> strokes(const ControllerSimulator::DecodedJob &job);
    QRectF extent(const ControllerSimulator::DecodedJob &job);
    // Every segment of the job that marks is repeated `count` times: empty,
    // or what differs.
    static QString repeatedAsCounted(const ControllerSimulator::DecodedJob &job, double count);
};

// A device page opened once from the window's menu action and raised for
// each row that uses it; null when it never showed.
template<class Page>
Page *devicePage(FieldTableWindow &w, const char *action)
{
    static QPointer<Page> page;
    if (!page) {
        if (!w.road.shown())
            return nullptr;
        w.window().findChild<QAction *>(QLatin1String(action))->trigger();
        page = w.window().findChild<Page *>();
    }
    if (!page || !TestWait::until([] { return page && page->isVisible(); }))
        return nullptr;
    page->raise();
    page->activateWindow();
    return page;
}

// The device page's own command for the field: exactly the plain number
// when the typed text was accepted, nothing otherwise.
inline std::function<QString(FieldTableWindow &, double, bool)> settingSent(const QStringList &codes)
{
    return [codes](FieldTableWindow &w, double value, bool typedAccepted) -> QString {
        QList<QByteArray> sent = w.road.sentLines();
        sent.removeIf([&codes](const QByteArray &line) {
            return std::none_of(codes.cbegin(), codes.cend(), [&line](const QString &code) {
                return line.startsWith(QByteArray("$") + code.toLatin1() + '=');
            });
        });
        QList<QByteArray> want;
        if (typedAccepted) {
            for (const QString &code : codes)
                want << QByteArray("$") + code.toLatin1() + '=' + NumberRule::plainNumber(value).toLatin1();
        }
        return sent == want ? QString() : QStringLiteral("sent %1").arg(QString::fromLatin1(sent.join(' ')));
    };
}
