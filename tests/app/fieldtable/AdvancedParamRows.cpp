#include "LayerRows.h"

#include "CommonPropertyBar/AdvParamFile.h"
#include "CommonPropertyBar/AdvancedMarkParWidget.h"
#include "CommonPropertyBar/AdvancedSettingWidget.h"
#include "Device/PulseFreqRow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

// The advanced marking parameters: the layer window's advanced dialog and
// the defaults editor its "修改默认值" button opens. The layer window
// opens with the marking panel's settings button; the program gives its
// advanced dialog no button of its own, so the rows show it as the one
// step the operator cannot take. Neither dialog sends anything to the
// controller: the dialog hands its values out as a map (sendMarkParam),
// the editor stores them in the defaults file, and that is what the rows
// read back, with nothing reaching the simulator.
namespace {

struct AdvancedDialogState
{
    int handedOut = 0;
    QMap<MarkParam, double> map;
};

AdvancedDialogState &advancedState()
{
    static AdvancedDialogState state;
    return state;
}

AdvancedSettingWidget *advancedDialog(FieldTableWindow &w)
{
    auto *dialog = LayerRows::layerWindow(w)->findChild<AdvancedSettingWidget *>();
    static QPointer<AdvancedSettingWidget> watched;
    if (dialog && watched != dialog) {
        watched = dialog;
        QObject::connect(dialog, &AdvancedSettingWidget::sendMarkParam, dialog, [](QMap<MarkParam, double> *map) {
            ++advancedState().handedOut;
            advancedState().map = *map;
        });
    }
    return dialog;
}

AdvancedMarkParWidget *openEditor(AdvancedSettingWidget *dialog)
{
    const auto shown = [dialog]() -> AdvancedMarkParWidget * {
        for (AdvancedMarkParWidget *editor : dialog->findChildren<AdvancedMarkParWidget *>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    };
    if (!shown())
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ModifyBtn")), Qt::LeftButton);
    AdvancedMarkParWidget *editor = nullptr;
    return TestWait::until([&] { return (editor = shown()) != nullptr; }) ? editor : nullptr;
}

// The layer window from the marking panel, then its advanced dialog.
AdvancedSettingWidget *showAdvanced(FieldTableWindow &w)
{
    if (!LayerRows::layerField(w, "PowerSpinBox"))
        return nullptr;
    AdvancedSettingWidget *dialog = advancedDialog(w);
    if (!dialog)
        return nullptr;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return TestWait::until([dialog] { return dialog->isVisible(); }) ? dialog : nullptr;
}

// Every window of the rows closed, as the operator leaves them.
void closeAll(FieldTableWindow &w)
{
    if (AdvancedSettingWidget *dialog = advancedDialog(w)) {
        for (AdvancedMarkParWidget *editor : dialog->findChildren<AdvancedMarkParWidget *>())
            editor->close();
        dialog->close();
    }
    MaterialParWidget *layers = LayerRows::layerWindow(w);
    if (layers->isVisible())
        layers->close();
}

QByteArray &defaultsBytes()
{
    static QByteArray bytes;
    return bytes;
}

QByteArray readDefaults()
{
    QFile file(AdvParamFile::defaultsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString advNothingSent(FieldTableWindow &w)
{
    const QList<QByteArray> sent = w.road.sentLines();
    return sent.isEmpty() ? QString() : QStringLiteral("sent %1").arg(QString::fromLatin1(sent.join(' ')));
}

// The eleven fields by index, their object names in each dialog, and the
// range each takes (the laser source's parameters of the command table).
struct AdvField
{
    int index;
    const char *dialogName;
    const char *editorName;
    double low;
    double high;
    bool lowIncluded;
    int decimals;
    const char *unit;
};

const AdvField advFields[] = {
    {0, "MarkLineEdit", "CodingSpeedLineEdit", 0, 10000, false, 2, "mm/s"},
    {1, "JumpSpeedLineEdit", "JumpSpeedLineEdit", 0, 100000, false, 2, "mm/s"},
    {2, "PowerLineEdit", "PowerLineEdit", 0, 100, true, 2, "%"},
    {3, "frequencyLineEdit", "frequencyLineEdit", 1, 2000, true, 2, "kHz"},
    {4, "PulseWidthLineEdit", "PulseWidthLineEdit", 1, PulseFreqRow::MaxPulseWidth, true, 0, "ns"},
    {5, "JumpDelayLineEdit", "JumpDelayLineEdit", 0, 999999, true, 2, "μs"},
    {6, "HittingTimeLineEdit", "HittingTimeLineEdit", 0, 999999, true, 2, "μs"},
    {7, "SprayCodeDelayLineEdit", "SprayCodeDelayLineEdit", 0, 999999, true, 2, "μs"},
    {8, "CornerLightLineEdit", "CornerLightLineEdit", 0, 999999, true, 2, "μs"},
    // Ahead of the mirrors: negative.
    {9, "OpenLightLineEdit", "OpenLightLineEdit", -999999, 999999, true, 2, "μs"},
    {10, "CloseLightLineEdit", "CloseLightLineEdit", 0, 999999, true, 2, "μs"},
};

FieldRow advRow(const QString &page, const char *name, double low, double high, bool lowIncluded, int decimals,
                const char *unit)
{
    FieldRow row{page, QLatin1String(name), low, high, lowIncluded, decimals, QString::fromUtf8(unit)};
    // OK reads what is still typed, as F2 does on the main window.
    row.sentByJob = true;
    return row;
}

// The dialog's field, OK hands the map out: the field's numbered value is
// the one shown, and nothing reaches the controller.
FieldRow dialogRow(const AdvField &f)
{
    FieldRow row = advRow(QStringLiteral("advanced dialog"), f.dialogName, f.low, f.high, f.lowIncluded,
                          f.decimals, f.unit);
    const int number = AdvParamFile::fields()[f.index].markParam;
    row.reset = [](FieldTableWindow &w) {
        closeAll(w);
        if (AdvancedSettingWidget *dialog = advancedDialog(w)) {
            const QList<double> initial = AdvParamFile::dialogInitialValues();
            for (int i = 0; i < initial.size(); ++i)
                dialog->fields()[i]->setValue(initial[i]);
            dialog->penField()->setValue(1);
        }
        advancedState() = {};
    };
    row.open = [name = f.dialogName](FieldTableWindow &w) -> QLineEdit * {
        AdvancedSettingWidget *dialog = showAdvanced(w);
        return dialog ? dialog->findChild<NumberField *>(QLatin1String(name)) : nullptr;
    };
    row.apply = [](FieldTableWindow &w) {
        if (AdvancedSettingWidget *dialog = advancedDialog(w))
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    };
    row.controllerHolds = [number](FieldTableWindow &w, double value, bool typedAccepted) -> QString {
        const AdvancedDialogState state = advancedState();
        const bool open = advancedDialog(w)->isVisible();
        closeAll(w);
        if (const QString sent = advNothingSent(w); !sent.isEmpty())
            return sent;
        if (typedAccepted && (state.handedOut != 1 || open))
            return QStringLiteral("OK handed out %1 maps, dialog %2").arg(state.handedOut).arg(open ? "open" : "closed");
        // A refusal on OK hands nothing out and keeps the dialog open; after
        // one on Return, OK hands out the value still shown.
        if (state.handedOut == 0)
            return open ? QString() : QStringLiteral("closed without handing anything out");
        if (number >= 0 && std::abs(state.map.value(MarkParam(number)) - value) > 1e-9)
            return QStringLiteral("map holds %1, the field shows %2")
                .arg(state.map.value(MarkParam(number)), 0, 'g', 17)
                .arg(value, 0, 'g', 17);
        return QString();
    };
    return row;
}

// The editor's field, OK saves the defaults file: the field's key holds
// the value shown as a plain number; a refusal on OK writes nothing.
FieldRow editorRow(const AdvField &f)
{
    FieldRow row = advRow(QStringLiteral("defaults editor"), f.editorName, f.low, f.high, f.lowIncluded,
                          f.decimals, f.unit);
    row.reset = [](FieldTableWindow &w) {
        closeAll(w);
        QDir().mkpath(AdvParamFile::defaultsFolder());
        AdvParamFile::writeTexts(AdvParamFile::defaultsFilePath(), AdvParamFile::editorInitialTexts());
        defaultsBytes() = readDefaults();
    };
    row.open = [name = f.editorName](FieldTableWindow &w) -> QLineEdit * {
        AdvancedSettingWidget *dialog = showAdvanced(w);
        AdvancedMarkParWidget *editor = dialog ? openEditor(dialog) : nullptr;
        return editor ? editor->findChild<NumberField *>(QLatin1String(name)) : nullptr;
    };
    row.apply = [](FieldTableWindow &w) {
        AdvancedSettingWidget *dialog = advancedDialog(w);
        for (AdvancedMarkParWidget *editor : dialog->findChildren<AdvancedMarkParWidget *>()) {
            if (editor->isVisible())
                QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
        }
    };
    row.controllerHolds = [index = f.index](FieldTableWindow &w, double value, bool) -> QString {
        bool editorOpen = false;
        for (AdvancedMarkParWidget *editor : advancedDialog(w)->findChildren<AdvancedMarkParWidget *>())
            editorOpen = editorOpen || editor->isVisible();
        closeAll(w);
        if (const QString sent = advNothingSent(w); !sent.isEmpty())
            return sent;
        // A plain number ('.', no exponent) that reads back as the value shown.
        const QString stored = AdvParamFile::readTexts(AdvParamFile::defaultsFilePath()).value(index);
        static const QRegularExpression plain(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        bool number = false;
        const double read = stored.toDouble(&number);
        if (!plain.match(stored).hasMatch() || !number || std::abs(read - value) > 1e-9)
            return QStringLiteral("stored \"%1\", the field shows %2").arg(stored).arg(value, 0, 'g', 17);
        if (editorOpen && readDefaults() != defaultsBytes())
            return QStringLiteral("a refused save rewrote the file");
        return QString();
    };
    return row;
}

const FieldTable::Registration advancedParamRows("AdvancedParam", [](std::vector<FieldRow> &rows) {
    for (const AdvField &f : advFields)
        rows.push_back(dialogRow(f));
    // The pen goes into no map; OK still refuses a pen past the layer rows.
    FieldRow pen = advRow(QStringLiteral("advanced dialog"), "CurrentPenLineEdit", 0, 255, true, 0, "");
    const FieldRow anyDialogRow = dialogRow(advFields[0]);
    pen.reset = anyDialogRow.reset;
    pen.apply = anyDialogRow.apply;
    pen.open = [](FieldTableWindow &w) -> QLineEdit * {
        AdvancedSettingWidget *dialog = showAdvanced(w);
        return dialog ? dialog->penField() : nullptr;
    };
    pen.controllerHolds = [](FieldTableWindow &w, double value, bool typedAccepted) -> QString {
        const AdvancedDialogState state = advancedState();
        const bool shown = std::abs(advancedDialog(w)->penField()->value() - value) < 1e-9;
        closeAll(w);
        if (const QString sent = advNothingSent(w); !sent.isEmpty())
            return sent;
        if (typedAccepted && state.handedOut != 1)
            return QStringLiteral("OK handed out %1 maps").arg(state.handedOut);
        return shown ? QString() : QStringLiteral("the pen does not show %1").arg(value);
    };
    rows.push_back(pen);
    for (const AdvField &f : advFields)
        rows.push_back(editorRow(f));
});

} // namespace
