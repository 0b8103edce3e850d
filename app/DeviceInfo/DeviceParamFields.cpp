/*
 * Moves device settings between page widgets, the shared map CommonApi::GlobaDevParam and the
 * command link. fillAndWire loads the line edits and records on each parameter field the text that
 * later edits are compared with. A finished edit reaches commit, which reads the text by the
 * field's rule, asks the command gate, sends one line, then updates the map and hands it on. Check
 * boxes and sliders go through sendSetting instead and are put back from the map when it returns
 * false. No reply is awaited, so the map holds what was sent, not what the controller confirmed.
 */
#include "DeviceParamFields.h"

#include "Device/ComNetwork.h"
#include "Device/CommandGate.h"
#include "Device/CommandTable.h"
#include "Device/DeviceState.h"
#include "Device/RegisteredComponents.h"
#include "DeviceParamRanges.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDebug>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Looked up by name on each call and not kept, so callers must handle null when the lookup yields
// no ComNetwork.
ComNetwork *fieldsLink()
{
    return qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
}

// A "\r" or "\n" inside a value would end the line early and make the rest
// a command of its own.
bool holdsControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The text a field last sent, or was filled with: what the controller holds.
const char *const deviceFieldsSentText = "deviceParamSentText";

} // namespace

// Tries the form layout's own label first, then searches the grids under the parent widget. The
// field's direct parent must carry a layout, otherwise the result is empty.
QString DeviceParamFields::labelOf(const QLineEdit *edit)
{
    QWidget *parent = edit->parentWidget();
    if (!parent || !parent->layout())
        return {};
    if (auto *form = qobject_cast<QFormLayout *>(parent->layout())) {
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(const_cast<QLineEdit *>(edit))))
            return label->text();
    }
    // findChildren also reaches grids nested in other layouts. The parent's own layout is added by
    // a cast that gives null when it is not a grid, hence the null test in the loop.
    const QList<QGridLayout *> grids = parent->findChildren<QGridLayout *>() << qobject_cast<QGridLayout *>(parent->layout());
    for (QGridLayout *grid : grids) {
        if (!grid)
            continue;
        const int index = grid->indexOf(const_cast<QLineEdit *>(edit));
        if (index < 0)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // Walks over empty cells and other widgets to the nearest label: a field in column 3 tries
        // columns 2, 1, then 0.
        for (int left = column - 1; left >= 0; --left) {
            QLayoutItem *item = grid->itemAtPosition(row, left);
            if (auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr)
                return label->text();
        }
    }
    return {};
}

QString DeviceParamFields::titleOf(const QLineEdit *edit)
{
    QString name = edit->property(deviceParamLabel).toString();
    if (name.isEmpty())
        name = labelOf(edit);
    if (name.isEmpty())
        name = QLatin1Char('$') + codeOf(edit->objectName());
    // The tabs and groups the field sits in, outermost first: the same label
    // stands on every tab of a page.
    QStringList path{name};
    // The walk goes from the field outwards and prepends each name, so the outermost ends up
    // first. A group property on the field itself is passed over.
    for (const QWidget *child = edit; child->parentWidget(); child = child->parentWidget()) {
        const QString group = child->property(deviceParamGroup).toString();
        if (!group.isEmpty() && child != edit)
            path.prepend(group);
        // QTabWidget keeps its pages in an inner QStackedWidget, so a tab page is recognised by a
        // stack as parent and the tab widget as grandparent.
        auto *stack = qobject_cast<const QStackedWidget *>(child->parentWidget());
        auto *tabs = stack ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs) {
            const int index = tabs->indexOf(const_cast<QWidget *>(child));
            if (index >= 0)
                path.prepend(tabs->tabText(index));
        }
    }
    return path.join(QStringLiteral(" > "));
}

DeviceParamFields::DeviceParamFields(QWidget *page, const QString &logPrefix)
    : QObject(page)
    , m_page(page)
    , m_logPrefix(logPrefix)
{
}

QString DeviceParamFields::codeOf(const QString &objectName)
{
    const QStringList parts = objectName.split(QLatin1Char('_'));
    return parts.size() == 2 ? parts.at(1) : QString();
}

QList<QLineEdit *> DeviceParamFields::fillAndWire(const QVariantMap &source, const Display &display)
{
    const QList<QLineEdit *> edits = m_page->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        edit->setProperty("noinput", true);
        const QString code = codeOf(edit->objectName());
        if (!code.isEmpty()) {
            const QVariant stored = source.value(QLatin1Char('$') + code);
            edit->setText(DeviceParamFields::localText(display ? display(code, stored) : stored.toString()));
            // Read back from the widget, not from the source value: a length limit or mask may
            // have changed the text, and an untouched field would then count as changed.
            edit->setProperty(deviceFieldsSentText, edit->text());
        }
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { commit(edit); });
    }
    return edits;
}

void DeviceParamFields::enableFocusResend()
{
    connect(qApp, &QApplication::focusChanged, this, &DeviceParamFields::onFocusChanged);
}

void DeviceParamFields::onFocusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(now)
    // Only this page's fields: other windows' line edits have commits of
    // their own that must not run again. A field whose change went out
    // already (Return, or the toolkit's own signal) is left alone.
    auto *edit = qobject_cast<QLineEdit *>(old);
    // Raises the signal instead of calling commit, so other handlers connected to the field run
    // too. Fields without a code get no recorded text from fillAndWire and drop out at the isValid
    // test.
    if (edit && m_page && m_page->isAncestorOf(edit) && edit->property(deviceFieldsSentText).isValid()
        && isUnsent(edit))
        emit edit->editingFinished();
}

bool DeviceParamFields::isUnsent(const QLineEdit *edit)
{
    // The modified flag catches typing; the comparison catches text set by code, because setText
    // clears that flag.
    return edit->isModified() || edit->text() != sentText(edit);
}

QString DeviceParamFields::sentText(const QLineEdit *edit)
{
    return edit->property(deviceFieldsSentText).toString();
}

void DeviceParamFields::markSent(QLineEdit *edit)
{
    edit->setProperty(deviceFieldsSentText, edit->text());
    edit->setModified(false);
}

// Shown in the program's language, so that it reads back as the same number
// when edited.
QString DeviceParamFields::localText(const QString &stored)
{
    // Only digits with at most one point pass, so the replacement below can touch nothing but the
    // decimal point. Text such as "1e5" or ".5" comes back unchanged.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!plain.match(stored).hasMatch())
        return stored;
    QString text = stored;
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Runs the same tests as commit but without a message box or any change of state. A test added to
// one belongs in the other too, or a companion setting could go out without its field.
bool DeviceParamFields::wouldSend(const QLineEdit *edit)
{
    const QString code = codeOf(edit->objectName());
    return !code.isEmpty() && isUnsent(edit) && linkUp() && !holdsControlCharacter(edit->text())
        && !plainText(edit).isEmpty()
        && CommandGate::valueRefusal(code, plainText(edit), CommonApi::GlobaDevParam).isEmpty();
}

NumberRule DeviceParamFields::ruleOf(const QLineEdit *edit)
{
    const QString code = codeOf(edit->objectName());
    const CommandTable::Entry entry = CommandTable::entryOf(code, CommonApi::GlobaDevParam);
    // A code the table does not list as a number still gets a rule, so its field accepts numbers
    // from -1e15 to 1e15 and refuses other text.
    NumberRule rule = entry.listed && entry.kind == CommandTable::Kind::Number
        ? entry.rule
        // The controller's own range: any plain number.
        : NumberRule::closed(QString(), QString(), -1e15, 1e15, -1);
    rule.caption = titleOf(edit);
    if (edit->property(deviceParamAboveLow).toBool())
        rule.lowIncluded = false;
    // Testing isValid keeps a property set to 0 apart from one that was never set, which leaves
    // the table's own digits in force.
    const QVariant decimals = edit->property(deviceParamDecimals);
    if (decimals.isValid())
        rule.decimals = decimals.toInt();
    return rule;
}

QString DeviceParamFields::plainText(const QLineEdit *edit)
{
    const NumberRule::Reading reading = ruleOf(edit).read(edit->text());
    return reading.accepted() ? NumberRule::plainNumber(reading.value) : QString();
}

void DeviceParamFields::refuse(QLineEdit *edit, const QString &why)
{
    qWarning().noquote() << m_logPrefix << "refused:" << edit->objectName() << edit->text();
    // Back to what the controller holds before the box takes the focus, so
    // the focus change does not offer the value again.
    edit->setText(sentText(edit));
    edit->setModified(false);
    Prompt::message(m_page, QMessageBox::Warning, tr("提示"), tr("%1，未发送").arg(why), QMessageBox::Ok);
}

void DeviceParamFields::refuseOutOfRange(QWidget *page, QLineEdit *edit, const QString &name, const QString &text,
                                         const DeviceParamRanges::Range &range)
{
    // Back to what the controller holds before the box takes the focus, so
    // the focus change does not offer the value again.
    edit->setText(sentText(edit));
    edit->setModified(false);
    bool number = false;
    text.trimmed().toDouble(&number);
    QString reason;
    if (text.trimmed().isEmpty())
        reason = tr("%1：未填写数值（允许范围 %2），未发送").arg(name, range.text());
    else if (!number)
        reason = tr("%1：“%2”不是数字（允许范围 %3），未发送").arg(name, text, range.text());
    else
        reason = tr("%1：“%2”不在允许范围 %3 内，未发送").arg(name, text, range.text());
    Prompt::message(page, QMessageBox::Warning, tr("提示"), reason, QMessageBox::Ok);
}

// With a French locale, "12,5" in pulses_M502 goes out as "$M502=12.5"; the field keeps "12,5" and
// the map receives "12.5".
bool DeviceParamFields::commit(QLineEdit *edit)
{
    const QString text = edit->text();
    qDebug().noquote() << m_logPrefix << "editingFinished:" << text << edit->objectName();
    const QString code = codeOf(edit->objectName());
    if (code.isEmpty())
        return false;
    if (!isUnsent(edit))
        return false;
    // Leaves the text in place without a message. The field still counts as unsent, so finishing
    // it again once the link is up sends it.
    if (!linkUp() || holdsControlCharacter(text))
        return false;
    // Read in the locale of the program's language ("12,5" in French) and
    // sent as the plain decimal the controller reads: never an exponent, a
    // leading zero or a dropped character.
    const NumberRule rule = ruleOf(edit);
    const NumberRule::Reading reading = rule.read(text);
    if (!reading.accepted()) {
        refuse(edit, rule.refusal(reading));
        return false;
    }
    const QString value = NumberRule::plainNumber(reading.value);
    if (const QString why = CommandGate::valueRefusal(code, value, CommonApi::GlobaDevParam); !why.isEmpty()) {
        refuse(edit, why);
        return false;
    }
    const QString command = QStringLiteral("$%1=%2\n").arg(code, value);
    qDebug().noquote() << m_logPrefix + QStringLiteral("send cmd : ") + command;
    sendLine(command.toUtf8());
    // Records the text as typed, not the plain number: isUnsent compares with what the field
    // shows, and "12.5" would make an untouched "12,5" look changed.
    edit->setProperty(deviceFieldsSentText, text);
    edit->setModified(false);
    CommonApi::GlobaDevParam.insert(QLatin1Char('$') + code, value);
    RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
    return true;
}

// A link object that cannot be found counts as a link that is down.
bool DeviceParamFields::linkUp()
{
    ComNetwork *network = fieldsLink();
    return network && network->isTelnetConnected();
}

// Does not compare with the map, so calling it again with the same value sends the line again.
bool DeviceParamFields::sendSetting(const QString &code, const QString &value, const QVariant &stored)
{
    if (!linkUp() || holdsControlCharacter(value))
        return false;
    // The gate refuses the line on screen; nothing is recorded as sent.
    if (!CommandGate::valueRefusal(code, value, CommonApi::GlobaDevParam).isEmpty()) {
        sendLine(QStringLiteral("$%1=%2\n").arg(code, value).toUtf8());
        // False makes the box and slider handlers return their widget to the map's value.
        return false;
    }
    const QString command = QStringLiteral("$%1=%2\n").arg(code, value);
    qDebug().noquote() << QStringLiteral("send cmd : ") + command;
    sendLine(command.toUtf8());
    CommonApi::GlobaDevParam.insert(QLatin1Char('$') + code, stored.isValid() ? stored : QVariant(value));
    RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
    return true;
}

void DeviceParamFields::sendLine(const QByteArray &line)
{
    if (ComNetwork *network = fieldsLink())
        network->sendTelnet(line);
}

void DeviceParamFields::sendLogin()
{
    Quarvel *quarvel = RegisteredComponents::facade();
    if (!quarvel || ConnectedDevice.ID.isEmpty())
        return;
    const QByteArray login = quarvel->grblLogin(ConnectedDevice.ID);
    if (!login.isEmpty())
        sendLine(login);
}

// The whole text must be an integer: a stored "12.5" gives 0, not 12.
qint64 DeviceParamFields::intParam(const QString &code)
{
    bool ok = false;
    const qint64 value = CommonApi::GlobaDevParam.value(QLatin1Char('$') + code).toString().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

void DeviceParamFields::showBit(QAbstractButton *box, const QString &code, int bit)
{
    const QSignalBlocker blocker(box);
    box->setChecked(bitSet(code, bit));
}

bool DeviceParamFields::commitBit(QAbstractButton *box, const QString &code, int bit, bool checked)
{
    const qint64 old = intParam(code);
    // With 5 stored, checking bit 1 sends 7 and clearing bit 0 sends 4. The shift is done in 64
    // bits so that bits from 31 up do not overflow an int. A missing entry counts as 0, so
    // checking bit 3 then sends 8.
    const qint64 value = checked ? (old | (qint64(1) << bit)) : (old & ~(qint64(1) << bit));
    if (sendSetting(code, QString::number(value)))
        return true;
    // The click has already changed the box, so it must be put back by hand.
    showBit(box, code, bit);
    return false;
}

bool DeviceParamFields::commitSwitch(QAbstractButton *box, const QString &code, bool checked)
{
    if (sendSetting(code, checked ? QStringLiteral("1") : QStringLiteral("0")))
        return true;
    const QSignalBlocker blocker(box);
    // Only the lowest bit decides, so a stored 2 shows as unchecked. Signals are blocked to keep
    // the reset from starting another commit through toggled.
    box->setChecked(bitSet(code, 0));
    return false;
}

bool DeviceParamFields::commitSlider(QAbstractSlider *slider, const QString &code, int value)
{
    if (sendSetting(code, QString::number(value)))
        return true;
    const QSignalBlocker blocker(slider);
    // Blocked signals keep valueChanged from sending the old value as a new setting. The slider
    // clamps a stored value outside its own range.
    slider->setValue(int(intParam(code)));
    return false;
}

// Qt holds back editingFinished while a validator rejects the text, so with one set commit would
// not run and the user would see no reason.
void DeviceParamFields::prepareNumberField(QLineEdit *edit)
{
    // Nothing typed is filtered: the field's rule reads the whole text when
    // it is finished and refuses it on screen.
    edit->setValidator(nullptr);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
}
