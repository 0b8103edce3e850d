#pragma once

#include "DeviceInfo/DeviceParamRanges.h"
#include "NumberRule.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QLineEdit;
class QWidget;

// How a device page edits the settings the controller keeps. A line edit
// named "<free name>_<code>" ("pulses_M502") is a parameter field: it shows
// "$<code>" of the device-parameter map and writes "$<code>=<text>\n" when
// it is finished. Switches and sliders write one whole setting or one bit
// of it. Every write is one command line on the command link, then the map
// entry, then the whole map handed to the core library.
//
// Nothing is written while the command link is down: a value the controller
// never got must not reach the map, or the core library would generate with
// it. Switches and sliders then go back to what the map holds.
class DeviceParamFields : public QObject
{
    Q_OBJECT
public:
    // The text a field shows for the value stored under its code.
    using Display = std::function<QString(const QString &code, const QVariant &stored)>;

    // logPrefix starts the debug lines of this page's commits.
    explicit DeviceParamFields(QWidget *page, const QString &logPrefix = QString());

    // "pulses_M502" gives "M502"; a name that does not split at "_" into
    // exactly two parts gives an empty code: no parameter field.
    static QString codeOf(const QString &objectName);

    // Every line edit of the page, in child order: marks it "noinput",
    // shows its code's value from source (display, or the stored text), then
    // connects its editingFinished to commit, so filling sends nothing.
    QList<QLineEdit *> fillAndWire(const QVariantMap &source, const Display &display = {});

    // Sends a field of this page when the focus leaves it with a change
    // that has not gone out yet (the toolkit does not signal every focus
    // loss of an edited field).
    void enableFocusResend();

    // The field handler; false when nothing was sent. A field goes out once
    // per change: a text already sent, or the one it was filled with, is
    // not sent again. The text is read by the field's rule (ruleOf) in the
    // locale of the program's language; empty, not a number or outside the
    // range, it is refused on screen and the field goes back to what was
    // last sent. What goes out and is recorded is the plain decimal number.
    bool commit(QLineEdit *edit);
    // The rule a field's text is read by: its code's row of the command
    // table, named as titleOf names it, narrowed by the field's properties
    // deviceParamAboveLow (the low end itself refused) and
    // deviceParamDecimals (the digits the page keeps).
    static NumberRule ruleOf(const QLineEdit *edit);
    static constexpr const char *deviceParamAboveLow = "deviceParamAboveLow";
    static constexpr const char *deviceParamDecimals = "deviceParamDecimals";
    // The field's text as the plain number that would be sent; empty when
    // the rule refuses it.
    static QString plainText(const QLineEdit *edit);
    // A stored plain number ("12.5") as a field shows it in the locale of
    // the program's language ("12,5" in French); other text as it is.
    static QString localText(const QString &stored);
    // Whether the field holds a change that has not gone out yet.
    static bool isUnsent(const QLineEdit *edit);
    // The text the field last sent, or was filled with.
    static QString sentText(const QLineEdit *edit);
    // The field's text is what the controller holds (a page that shows a
    // value in its own format after filling).
    static void markSent(QLineEdit *edit);
    // Whether finishing the field now would send it: a parameter field,
    // changed, the link up and the value within its range. Handlers that
    // send a companion setting before the field's own ask this first.
    static bool wouldSend(const QLineEdit *edit);

    static bool linkUp();
    // "$code=value\n" while the link is up and the value holds no control
    // character; records stored (the value text when invalid) under "$code"
    // and pushes the map. False when nothing went out.
    static bool sendSetting(const QString &code, const QString &value, const QVariant &stored = QVariant());
    // A line that changes no map entry ("$$H\n", "?\n"), handed to the link
    // as it stands.
    static void sendLine(const QByteArray &line);
    // The login line for the connected controller's ID; nothing while the
    // ID is empty.
    static void sendLogin();

    // The map's value of "$code" as a whole number; 0 when missing or not
    // one. Reading adds no entry.
    static qint64 intParam(const QString &code);
    static bool bitSet(const QString &code, int bit) { return (intParam(code) >> bit) & 1; }

    // A check box bound to one bit: shows the bit (signals blocked), and
    // writes the setting with the bit set or cleared, keeping the others.
    static void showBit(QAbstractButton *box, const QString &code, int bit);
    static bool commitBit(QAbstractButton *box, const QString &code, int bit, bool checked);
    // A check box or slider bound to a whole setting; the widget returns to
    // the map's value when nothing went out.
    static bool commitSwitch(QAbstractButton *box, const QString &code, bool checked);
    static bool commitSlider(QAbstractSlider *slider, const QString &code, int value);

    // The label beside a field in its page's grid or form; empty when none.
    static QString labelOf(const QLineEdit *edit);
    // How a refusal names a field: the tabs it sits on, then its label
    // ("指引光 > 频率(kHz)"). A field whose label is ambiguous or missing
    // carries its own in the property deviceParamLabel; a widget that stands
    // for a choice made outside any tab (a lens) carries it in
    // deviceParamGroup. Without a label the code ("$L303").
    static QString titleOf(const QLineEdit *edit);
    static constexpr const char *deviceParamLabel = "deviceParamLabel";
    static constexpr const char *deviceParamGroup = "deviceParamGroup";
    // A value outside its range, empty or no number: the field goes back to
    // what the controller holds, and a box on page says why text, for the
    // value called name, was not sent, with the range.
    static void refuseOutOfRange(QWidget *page, QLineEdit *edit, const QString &name, const QString &text,
                                 const DeviceParamRanges::Range &range);

    // Input methods off; no validator: what is typed stays as typed.
    static void prepareNumberField(QLineEdit *edit);

    // The re-send itself, for a page that relays the application's focus
    // changes through a slot of its own.
    void onFocusChanged(QWidget *old, QWidget *now);

private:

    QPointer<QWidget> m_page;
    QString m_logPrefix;
    // Says on screen why a field's value was not sent; the field shows what
    // was last sent again.
    void refuse(QLineEdit *edit, const QString &why);
};
