#include "FieldTable.h"
#include "MopaSource.h"

#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryHistory.h"
#include "ObjectRegistry.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

// The material library's parameter editor, opened from the main window's
// "材料库" tab with its "编辑参数" button on the one entry of a linked
// library. Its values reach no controller: a linked library is rewritten
// on every change, so what reached the file is read back, written exactly
// as the field shows it, or the file left byte for byte as it was.
namespace {

const QString libraryRowsMaterial = QStringLiteral("Steel");
const QString libraryRowsThickness = QStringLiteral("1.00 mm");
const QString libraryRowsDescription = QStringLiteral("cut");

QString libraryRowsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("fieldtable.cot"));
}

// The file as the row started from it.
QByteArray &libraryRowsBytes()
{
    static QByteArray bytes;
    return bytes;
}

QByteArray libraryRowsRead()
{
    QFile file(libraryRowsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window's panel (the layer window has one of its own).
MaterialDepotWidget *libraryRowsPanel(FieldTableWindow &)
{
    return qobject_cast<MaterialDepotWidget *>(ObjectRegistry::findObject(QStringLiteral("MaterialDepotWidget")));
}

// A library of one line entry for `source` (the fibre source unless
// named), `key` at `start`, linked and loaded in the main window's panel.
void libraryRowsReset(FieldTableWindow &w, const QString &key, double start, int source = 1)
{
    QVariantMap params = MaterialEntryRules::defaultDescriptionParams(source);
    params.insert(key, start);
    QStandardItemModel model;
    auto *material = new QStandardItem(libraryRowsMaterial);
    auto *thickness = new QStandardItem(libraryRowsThickness);
    auto *description = new QStandardItem(libraryRowsDescription);
    MaterialLibraryFile::setItemParams(description, CuttingParams{params});
    thickness->appendRow(description);
    material->appendRow(thickness);
    model.appendRow(material);
    QDir().mkpath(QFileInfo(libraryRowsPath()).path());
    MaterialLibraryFile::saveTreeToFile(model, libraryRowsPath());
    libraryRowsBytes() = libraryRowsRead();
    MaterialLibraryHistory::saveLibraryPaths({libraryRowsPath()});
    MaterialLibraryHistory::setLastSelectedName(QStringLiteral("fieldtable"));
    if (MaterialDepotWidget *panel = libraryRowsPanel(w)) {
        panel->updateLibraryComboBox();
        panel->loadLastSelectedLibrary();
    }
}

// The "材料库" tab clicked, the entry clicked in the tree; its edit button.
QAbstractButton *libraryRowsEditButton(FieldTableWindow &w)
{
    MaterialDepotWidget *panel = libraryRowsPanel(w);
    if (!panel || panel->currentLibraryPath() != libraryRowsPath())
        return nullptr;
    for (QTabWidget *tabs : w.window().findChildren<QTabWidget *>()) {
        const int index = tabs->indexOf(panel);
        if (index < 0)
            continue;
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        break;
    }
    if (!TestWait::until([panel] { return panel->isVisible(); }))
        return nullptr;
    auto *tree = panel->findChild<QTreeView *>(QStringLiteral("treeView"));
    tree->expandAll();
    QStandardItem *material = MaterialLibraryFile::findMaterialItem(*panel->treeModel(), libraryRowsMaterial);
    QStandardItem *thickness = MaterialLibraryFile::findChildByText(material, libraryRowsThickness);
    QStandardItem *description = MaterialLibraryFile::findChildByText(thickness, libraryRowsDescription);
    if (!description)
        return nullptr;
    const QRect at = tree->visualRect(description->index());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at.center());
    if (tree->currentIndex() != description->index())
        return nullptr;
    return panel->findChild<QAbstractButton *>(QStringLiteral("editCutBtn"));
}

// The editor's field, in the dialog the edit button opened.
std::function<QLineEdit *(FieldTableWindow &)> libraryRowsField(const char *name)
{
    return [name](FieldTableWindow &) -> QLineEdit * {
        QWidget *dialog = QApplication::activeModalWidget();
        return dialog ? dialog->findChild<NumberField *>(QLatin1String(name)) : nullptr;
    };
}

// The editor's OK as the operator clicks it.
void libraryRowsOk(FieldTableWindow &)
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
}

// What the file holds under `key` once the editor closed: the value the
// field shows, written as that number; for a refused text, the file as it
// was.
std::function<QString(FieldTableWindow &, double, bool)> libraryRowsHolds(const QString &key)
{
    return [key](FieldTableWindow &, double value, bool typedAccepted) -> QString {
        const QByteArray now = libraryRowsRead();
        if (!typedAccepted) {
            if (now == libraryRowsBytes())
                return {};
            const QList<QByteArray> was = libraryRowsBytes().split('\n');
            const QList<QByteArray> is = now.split('\n');
            for (qsizetype i = 0; i < qMax(was.size(), is.size()); ++i) {
                if (was.value(i) != is.value(i))
                    return QStringLiteral("a refused text changed the library file: line %1 \"%2\" is now \"%3\"")
                        .arg(i + 1)
                        .arg(QString::fromUtf8(was.value(i)), QString::fromUtf8(is.value(i)));
            }
        }
        const QList<LibraryEntry> entries = MaterialLibraryFile::readLibraryEntries(libraryRowsPath());
        if (entries.size() != 1)
            return QStringLiteral("the library holds %1 entries").arg(entries.size());
        const QVariant held = entries.first().params.value(key);
        bool ok = false;
        const double stored = held.toString().toDouble(&ok);
        return ok && stored == value ? QString()
                                     : QStringLiteral("the file holds %1 = \"%2\", the field shows %3")
                                           .arg(key, held.toString(), NumberRule::plainNumber(value));
    };
}

FieldRow libraryRow(const char *field, const QString &key, double low, double high, bool lowIncluded, int decimals,
                    double start)
{
    FieldRow row{QStringLiteral("material library editor"), QLatin1String(field), low, high, lowIncluded, decimals,
                 {}};
    row.reset = [key, start](FieldTableWindow &w) { libraryRowsReset(w, key, start); };
    row.modalOpener = libraryRowsEditButton;
    row.open = libraryRowsField(field);
    row.apply = libraryRowsOk;
    row.sentByJob = false;
    row.controllerHolds = libraryRowsHolds(key);
    return row;
}

const FieldTable::Registration materialLibraryRows("MaterialLibrary", [](std::vector<FieldRow> &rows) {
    rows.push_back(libraryRow("doubleSpinBox_speed", QStringLiteral("Speed"), 0, 10000, false, 2, 1000));
    // A job marks whole percent: the editor shows a library's 12.5 % as it
    // is held, but takes whole steps only.
    FieldRow power = libraryRow("doubleSpinBox_power", QStringLiteral("Power"), 0, 100, true, 2, 25);
    power.step = 1;
    power.inside = 40;
    power.alsoRefused = {QStringLiteral("12.5")};
    rows.push_back(power);
    rows.push_back(libraryRow("doubleSpinBox_frequence", QStringLiteral("Frequence"), 1, 2000, true, 2, 30));
    FieldRow passes = libraryRow("spinBox_linePassTimes", QStringLiteral("LinePassTimes"), 1, 500, true, 0, 1);
    passes.inside = 3;
    rows.push_back(passes);
    // A MOPA entry's pulse width, whole ns the pulse table's ten bits hold;
    // the editor offers MOPA once the machine has it. Last: the machine
    // keeps its MOPA source for the rest of the group.
    FieldRow pulse = libraryRow("doubleSpinBox_pulse", QStringLiteral("Pulse"), 1, 1023, true, 0, 200);
    pulse.reset = [](FieldTableWindow &w) {
        if (mopaSourceChosen(w))
            libraryRowsReset(w, QStringLiteral("Pulse"), 200, 2);
    };
    pulse.alsoRefused = {QStringLiteral("1024"), QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("12.5")};
    rows.push_back(pulse);
});

} // namespace
