/*
 * Drives the material library panel as a user would and checks the tree, the remembered list of
 * libraries, the files on disk and the prompts shown. A test usually writes library files, records
 * them in the history, builds a panel that reads both, acts on it, and reads the files back.
 * Prompt::Answers supplies the dialog replies in order and records the requests, so it must be in
 * scope before the action that asks. The canvas, its Quarvel object and the settings are created
 * once and shared, while the data folder and the scene are emptied before each test. The later
 * cases pair the panel with the layer window, covering parameters taken from a layer, handed to
 * one, or read from a selected shape.
 */
#include "AppTranslation.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "Device/ConfigSettings.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryHistory.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "NumberField.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include "TestWait.h"
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <memory>

#include "DiskFaults.h"
#include "MaterialFixture.h"
#include "TestRegistry.h"

using namespace MaterialFixture;

namespace {

// These lookups go by object name and return null if a widget is renamed; callers use the result
// without a check.
QComboBox *combo(MaterialDepotWidget &w) { return w.findChild<QComboBox *>("comboBox_depot"); }
QTreeView *tree(MaterialDepotWidget &w) { return w.findChild<QTreeView *>("treeView"); }
QLineEdit *edit(MaterialDepotWidget &w, const char *name) { return w.findChild<QLineEdit *>(name); }
QPushButton *button(QWidget &w, const char *name) { return w.findChild<QPushButton *>(name); }

// An entry of the library menu behind "管理库", triggered as a click on it does.
void triggerMenu(MaterialDepotWidget &w, const QString &text)
{
    // The texts are compared whole, and the first match ends the search so one call triggers one
    // action.
    for (QMenu *menu : w.findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
    }
    // QFAIL returns from this helper only; the test is marked as failed, but its remaining lines
    // still run.
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

QStringList comboTexts(MaterialDepotWidget &w)
{
    QStringList texts;
    for (int i = 0; i < combo(w)->count(); ++i)
        texts << combo(w)->itemText(i);
    return texts;
}

// One line per prompt in the order shown. Message boxes titled "提示" share that title, so their
// text is taken instead; other prompts are identified by title. For instance, a save-as followed
// by its success box reads "另存为", "保存成功！".
QStringList titles(const Prompt::Answers &answers)
{
    QStringList out;
    for (const Prompt::Request &request : answers.requests())
        out << (request.kind == Prompt::Kind::Message && request.title == QStringLiteral("提示") ? request.text
                                                                                                   : request.title);
    return out;
}

// A library file holding the given "material/thickness/description" lines.
QString writeLibrary(const QString &fileName, const QStringList &lines, const QVariantMap &params = {})
{
    QStandardItemModel model;
    for (const QString &line : lines) {
        // A line needs three parts, since parts[2] is read without a check. Lines with the same
        // material or thickness share the branch that addDescription() finds.
        const QStringList parts = line.split(QLatin1Char('/'));
        addDescription(model, parts[0], parts[1], parts[2], params);
    }
    const QString path = libraryPath(fileName);
    // Names such as "one/lib.cot" lie in a subfolder that doesn't exist yet.
    QDir().mkpath(QFileInfo(path).path());
    MaterialLibraryFile::saveTreeToFile(model, path);
    return path;
}

// An unreadable file and an empty one both give an empty array, so callers read a file they have
// just written.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Must run before the panel is built, because the panel takes its list from the history on
// construction. With an empty last name the remembered choice is left as it stands.
void setHistory(const QStringList &paths, const QString &last = QString())
{
    MaterialLibraryHistory::saveLibraryPaths(paths);
    if (!last.isEmpty())
        MaterialLibraryHistory::setLastSelectedName(last);
}

// Stops at the first level left at -1: itemAt(w, 0, 0) is a thickness, itemAt(w, 0, 0, 0) a
// description. A missing row gives null instead of a crash, but selectItem() needs a real item.
QStandardItem *itemAt(MaterialDepotWidget &w, int material, int thickness = -1, int description = -1)
{
    QStandardItem *item = w.treeModel()->item(material);
    if (item && thickness >= 0)
        item = item->child(thickness);
    if (item && description >= 0)
        item = item->child(description);
    return item;
}

// Sets the current index, which in the view also moves the selection, so both are in step unless a
// test clears the selection afterwards.
void selectItem(MaterialDepotWidget &w, QStandardItem *item)
{
    tree(w)->setCurrentIndex(item->index());
}

// Fills the entry form and confirms it.
void addEntry(MaterialDepotWidget &w, const QString &material, double thickness, const QString &description)
{
    // The switch is cleared first so that the number, not the title field, names the second level.
    // It is called whether or not the form was opened, and goes on to save if a library is linked,
    // so a test may need answers ready.
    w.findChild<QCheckBox *>("checkBox_NoThickness")->setChecked(false);
    edit(w, "lineEdit_MaterialName")->setText(material);
    w.findChild<NumberField *>("doubleSpinBox_Thickness")->setValue(thickness);
    edit(w, "lineEdit_Describe")->setText(description);
    w.on_OKBtn_clicked();
}

} // namespace

// The library panel over a temporary data folder, every dialog answered
// through the prompt seam.
class TestMaterialDepotWidget : public QObject
{
    Q_OBJECT
private:
    // Owned by the test object as its QObject child, so it outlives the cases and is deleted after
    // the members below.
    Quarvel *m_quarvel = nullptr;
    std::unique_ptr<QGraphicsView> m_view;
    std::unique_ptr<ConfigSettings> m_settings;

    // Adds a shape whose parameters can be told apart by the repeat count: repeat 2 gives speed
    // 702, repeat 5 gives 705. The scene takes ownership of the item, and init() deletes it when
    // clearing the scene, so the pointer is valid only within one test.
    QGraphicsItem *addShape(double repeat, float dist, bool fill)
    {
        QPainterPath path;
        path.addRect(QRectF(0, 0, 1000, 1000));
        QGraphicsItem *item = m_quarvel->addScenePathItem(path, false);
        m_view->scene()->addItem(item);
        MARK_PARAM mark = m_quarvel->getBaseParam(item);
        mark.REPEAT = repeat;
        mark.SPEED = 700 + repeat;
        m_quarvel->setBaseParam(item, mark);
        fillParam param;
        param.enableFill = fill;
        param.dist = dist;
        // These fixed values turn up in objectImport(): angle 45 as it is, index 3 as FillMode,
        // and indent 25 as an Indentation of 0.5.
        param.angle = 45;
        param.indent = 25;
        param.index = 3;
        param.type = 2;
        m_quarvel->setFillParam(item, param, false, 1);
        return item;
    }

private slots:
    void initTestCase()
    {
        // The order counts: test mode redirects the data folder before it is wiped, and the folder
        // is set up before the settings object is given a path in it.
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<CuttingParams>("CuttingParams");
        resetDataRoot();
        m_quarvel = new Quarvel(this);
        // Registered under its name before a test builds a panel, since that is how widgets
        // elsewhere in the program find the shared object.
        ObjectRegistry::registerObject(m_quarvel, QStringLiteral("Quarvel"));
        m_view.reset(m_quarvel->CreateGraphicsView());
        m_settings = std::make_unique<ConfigSettings>(dataRoot() + QStringLiteral("/settings/System.ini"));
        ObjectRegistry::registerObject(m_settings.get(), QStringLiteral("ConfigSettings"));
    }
    void init()
    {
        resetDataRoot();
        // Shapes left from the previous test would otherwise still be on the canvas, and might be
        // selected.
        m_view->scene()->clear();
    }
    // A case that failed while typing in French leaves no locale behind.
    void cleanup()
    {
        applyLanguageLocale(0);
    }
    void cleanupTestCase()
    {
        // The view is released while Quarvel, which created it, is still alive; leaving it to the
        // destructors would tie the order to member layout.
        m_view.reset();
    }

    // --- library side --------------------------------------------------------------------

    void oversizedHistoryIsDropped()
    {
        // Starts from a valid history with a real library, so the empty list afterwards can only
        // come from the size limit.
        setHistory({writeLibrary("a.cot", {"M/T/D"})}, "a");
        QFile file(MaterialLibraryHistory::filePath());
        QVERIFY(file.open(QIODevice::Append));
        // Adding the full limit to a file that already has content puts it over the limit,
        // whatever the valid part measures.
        file.write(QByteArray(MaterialLibraryHistory::maxFileSize, '#'));
        file.close();
        MaterialDepotWidget panel;
        QCOMPARE(comboTexts(panel), QStringList{"<无库>"});
        QVERIFY(panel.currentLibraryPath().isEmpty());
        // Both outcomes are accepted: the oversized file is gone, or a small new one has taken its
        // place.
        QVERIFY(!QFileInfo::exists(MaterialLibraryHistory::filePath()) || QFileInfo(MaterialLibraryHistory::filePath()).size() < 1000);
    }

    void destructorRemembersTheEntry()
    {
        const QString a = writeLibrary("a.cot", {"Steel/1.00 mm/cut"});
        const QString b = writeLibrary("b.cot", {"Alu/2.00 mm/mark"});
        // Recorded as b, a, yet the box is expected to list a before b, so position 2 is b and not
        // the second path recorded.
        setHistory({b, a});
        {
            MaterialDepotWidget panel;
            QCOMPARE(comboTexts(panel), QStringList({"<无库>", "a", "b"}));
            combo(panel)->setCurrentIndex(2);
            QCOMPARE(panel.currentLibraryPath(), b);
        }
        // Read after the block has closed, when the panel has been destroyed. The next panel is
        // given no choice of its own and must open on b from the history alone.
        QCOMPARE(MaterialLibraryHistory::lastSelectedName(QString()), QStringLiteral("b"));
        MaterialDepotWidget next;
        QCOMPARE(next.currentLibraryPath(), b);
        QCOMPARE(combo(next)->currentText(), QStringLiteral("b"));
        QCOMPARE(outline(*next.treeModel()), QStringList({"Alu", "  2.00 mm", "    mark"}));
    }

    // The entry chosen last, in either panel, is the one both panels and
    // the next start open on. The main window builds the layer window (with
    // its own panel) first and destroys it last.
    void lastChosenLibraryIsRestored()
    {
        const QString a = writeLibrary("a.cot", {"Steel/1.00 mm/cut"});
        const QString b = writeLibrary("b.cot", {"Alu/2.00 mm/mark"});
        setHistory({a, b}, "a");
        {
            // The layer window is built first and brings its own depot panel, which at this point
            // has seen only "a" as the last choice.
            auto layers = std::make_unique<MaterialParWidget>();
            auto tab = std::make_unique<MaterialDepotWidget>();
            QCOMPARE(combo(*tab)->currentText(), QStringLiteral("a"));
            combo(*tab)->setCurrentIndex(combo(*tab)->findText("b"));
            QCOMPARE(tab->currentLibraryPath(), b);
            // The layer window's own panel opens on the tab's choice.
            button(*layers, "ImportMParamsBtn")->click();
            auto *own = layers->findChild<MaterialDepotWidget *>();
            QCOMPARE(combo(*own)->currentText(), QStringLiteral("b"));
            QCOMPARE(own->currentLibraryPath(), b);
            QCOMPARE(outline(*own->treeModel()), QStringList({"Alu", "  2.00 mm", "    mark"}));
            // Closing hides the layer window's panel without destroying it, so it still holds "b"
            // while the tab moves on to "a".
            own->close();
            // A choice the layer window never saw survives its panel.
            combo(*tab)->setCurrentIndex(combo(*tab)->findText("a"));
            // The tab goes first, the layer window last. If the inner panel wrote its own entry on
            // destruction, the stale "b" would replace the "a" chosen later.
            tab.reset();
            layers.reset();
        }
        MaterialDepotWidget next;
        QCOMPARE(combo(next)->currentText(), QStringLiteral("a"));
        QCOMPARE(next.currentLibraryPath(), a);
        // Unlinking is a choice too: the next start opens on no library.
        combo(next)->setCurrentIndex(0);
        QCOMPARE(MaterialLibraryHistory::lastSelectedName(QString()), QStringLiteral("<无库>"));
    }

    void equalBaseNamesActOnTheFirst()
    {
        // The box shows base names, and both paths read "lib". Choosing the second entry still
        // resolves by name to the first path in the history, and this case pins that result down.
        const QString first = writeLibrary("one/lib.cot", {"First/T/D"});
        const QString second = writeLibrary("two/lib.cot", {"Second/T/D"});
        setHistory({first, second});
        MaterialDepotWidget panel;
        QCOMPARE(comboTexts(panel), QStringList({"<无库>", "lib", "lib"}));
        combo(panel)->setCurrentIndex(2);
        QCOMPARE(panel.currentLibraryPath(), first);
        QCOMPARE(panel.treeModel()->item(0)->text(), QStringLiteral("First"));
    }

    void deletedLinkedFile()
    {
        const QString a = writeLibrary("a.cot", {"M/T/D"});
        const QString b = writeLibrary("b.cot", {"N/T/D"});
        setHistory({a, b}, "a");
        MaterialDepotWidget panel;
        QCOMPARE(panel.currentLibraryPath(), a);
        // Removed behind the panel's back: the tree stays loaded and the link still points at a
        // path that no longer exists.
        QFile::remove(a);
        {
            // The single empty answer is meant for saveLibrary(). Duplicating the entry must not
            // ask anything or bring the deleted file back; it only marks the panel as changed.
            Prompt::Answers answers({QString()});
            selectItem(panel, itemAt(panel, 0, 0, 0));
            panel.on_repeatBtn_clicked();
            QVERIFY(panel.isDirty());
            QVERIFY(!QFileInfo::exists(a));
            panel.saveLibrary();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests()[0].kind, Prompt::Kind::SaveFile);
            QCOMPARE(answers.requests()[0].title, QStringLiteral("另存为"));
        }
        // The repeated entry is in no file: leaving it is asked about.
        {
            // Choosing b would replace the tree that holds the unsaved copy, so a prompt comes
            // first; Discard lets the switch go ahead.
            Prompt::Answers answers({int(QMessageBox::Discard)});
            combo(panel)->setCurrentIndex(2);
            QCOMPARE(titles(answers), QStringList{"保存更改"});
        }
        QCOMPARE(panel.currentLibraryPath(), b);
        {
            // Going back to a finds no file. Discard in this box means removing the dead link, so
            // the name leaves the box and the history.
            Prompt::Answers answers({int(QMessageBox::Discard)});
            combo(panel)->setCurrentIndex(1);
            QCOMPARE(titles(answers), QStringList{"库加载失败"});
            QCOMPARE(answers.requests()[0].text, QStringLiteral("库加载失败: %1\n是否取消链接该库？").arg(a));
        }
        QCOMPARE(combo(panel)->currentIndex(), 0);
        QCOMPARE(comboTexts(panel), QStringList({"<无库>", "b"}));
        QCOMPARE(MaterialLibraryHistory::loadLibraryPaths(), QStringList{b});
        // The box shows "<无库>" while b is still linked, because a failed load changes the list but
        // not what was loaded before.
        QCOMPARE(panel.currentLibraryPath(), b); // link and tree stay
    }

    void savingUnsavedChangesLinksTheSavedFile()
    {
        const QString b = writeLibrary("b.cot", {"N/T/D"});
        setHistory({b});
        MaterialDepotWidget panel;
        addEntry(panel, "Steel", 1, "cut");
        QVERIFY(panel.isDirty());
        const QString saved = libraryPath("mine");
        {
            // The first answer chooses to save, the second names the file. The new file gets
            // linked, and b, the entry that was clicked, is not loaded after all.
            Prompt::Answers answers({int(QMessageBox::Save), saved});
            combo(panel)->setCurrentIndex(1);
            QCOMPARE(titles(answers), QStringList({"保存更改", "保存库"}));
        }
        QCOMPARE(panel.currentLibraryPath(), saved + ".cot");
        QVERIFY(!panel.isDirty());
        QCOMPARE(combo(panel)->currentText(), QStringLiteral("mine"));
        // The tree is the user's own entry, not b's N, which shows that the switch ended in the
        // saved library.
        QCOMPARE(outline(*panel.treeModel()), QStringList({"Steel", "  1.00 mm", "    cut"}));
        QCOMPARE(MaterialLibraryFile::readLibraryEntries(saved + ".cot").size(), 1);
    }

    void noLibraryAsksBeforeDroppingChanges_data()
    {
        // The answer is given as an int because Prompt takes QVariants. rowsAfter also decides the
        // expected dirty state: a kept tree is still unsaved, an emptied one is not.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("cancel keeps the tree") << int(QMessageBox::Cancel) << 1;
        QTest::newRow("discard empties it") << int(QMessageBox::Discard) << 0;
    }
    void noLibraryAsksBeforeDroppingChanges()
    {
        QFETCH(int, answer);
        QFETCH(int, rowsAfter);
        // The remembered file is gone: its entry is selected, nothing linked.
        setHistory({libraryPath("gone.cot")}, "(文件缺失)gone");
        MaterialDepotWidget panel;
        QCOMPARE(combo(panel)->currentText(), QStringLiteral("(文件缺失)gone"));
        addEntry(panel, "Steel", 1, "cut");
        {
            Prompt::Answers answers({answer});
            combo(panel)->setCurrentIndex(0);
            QCOMPARE(titles(answers), QStringList{"保存更改"});
        }
        // The box moves to "<无库>" even on Cancel; only the tree and its dirty mark tell the two
        // answers apart.
        QCOMPARE(combo(panel)->currentIndex(), 0);
        QCOMPARE(panel.treeModel()->rowCount(), rowsAfter);
        QCOMPARE(panel.isDirty(), rowsAfter > 0);
    }

    // "加载库" over changes made while nothing was linked asks first, as
    // choosing an entry does: the tree is their only copy.
    void loadingALibraryAsksBeforeDroppingChanges_data()
    {
        // The columns describe one run: whether there are changes, the replies, the prompts
        // expected in order, whether the other library ended up loaded, and whether mine.cot was
        // written.
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QVariantList>("answers"); // after the file chosen to load
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("saved");
        const QString saved = libraryPath("mine");
        const QString blocked = libraryPath("blocked.cot");
        QTest::newRow("nothing unsaved asks nothing")
            << false << QVariantList{} << QStringList{"加载库"} << true << false;
        QTest::newRow("cancel keeps the changes")
            << true << QVariantList{int(QMessageBox::Cancel)} << QStringList{"加载库", "保存更改"} << false << false;
        QTest::newRow("discard loads the library")
            << true << QVariantList{int(QMessageBox::Discard)} << QStringList{"加载库", "保存更改"} << true << false;
        QTest::newRow("save writes them, then loads") << true << QVariantList{int(QMessageBox::Save), saved}
                                                      << QStringList{"加载库", "保存更改", "保存库"} << true << true;
        QTest::newRow("a cancelled save keeps them") << true << QVariantList{int(QMessageBox::Save), QString()}
                                                     << QStringList{"加载库", "保存更改", "保存库"} << false << false;
        // "blocked.cot" is a folder by then, so the save can't succeed. The extra Ok closes the
        // error box, and the load must be given up as if cancelled.
        QTest::newRow("a failed save keeps them")
            << true << QVariantList{int(QMessageBox::Save), blocked, int(QMessageBox::Ok)}
            << QStringList{"加载库", "保存更改", "保存库", "错误"} << false << false;
    }
    void loadingALibraryAsksBeforeDroppingChanges()
    {
        QFETCH(bool, unsaved);
        QFETCH(QVariantList, answers);
        QFETCH(QStringList, titles);
        QFETCH(bool, loaded);
        QFETCH(bool, saved);
        // Made in each row, though only the failing save uses it.
        QDir().mkpath(libraryPath("blocked.cot"));
        const QString other = writeLibrary("other.cot", {"N/T/D"});
        MaterialDepotWidget panel;
        QVERIFY(panel.currentLibraryPath().isEmpty());
        if (unsaved)
            addEntry(panel, "Steel", 1, "cut");
        QCOMPARE(panel.isDirty(), unsaved);
        {
            // The file dialog comes before the question about changes, so the library to load has
            // to be the first answer.
            answers.prepend(other);
            Prompt::Answers prompts(answers);
            panel.loadLibrary();
            // The fetched column hides the helper of the same name, hence the global qualifier.
            QCOMPARE(::titles(prompts), titles);
            // A leftover answer would mean an expected prompt didn't appear.
            QCOMPARE(prompts.unanswered(), 0);
        }
        const QStringList mine{"Steel", "  1.00 mm", "    cut"};
        if (loaded) {
            QCOMPARE(panel.currentLibraryPath(), other);
            QCOMPARE(outline(*panel.treeModel()).first(), QStringLiteral("N"));
            QVERIFY(!panel.isDirty());
        } else {
            QVERIFY(panel.currentLibraryPath().isEmpty());
            QCOMPARE(outline(*panel.treeModel()), mine);
            QVERIFY(panel.isDirty());
        }
        // Holds in the refused rows too, where no file may have been created on the way.
        QCOMPARE(QFileInfo::exists(libraryPath("mine.cot")), saved);
        if (saved) {
            QCOMPARE(MaterialLibraryFile::readLibraryEntries(libraryPath("mine.cot")).size(), 1);
            QVERIFY(MaterialLibraryHistory::loadLibraryPaths().contains(libraryPath("mine.cot")));
        }
    }

    void unlinkDropsEveryCopyAndKeepsTheFile()
    {
        const QString a = writeLibrary("a.cot", {"M/T/D"});
        const QString b = writeLibrary("b.cot", {"N/T/D"});
        // Path a is listed twice on purpose; removing only the first copy would leave the library
        // in the list after unlinking.
        setHistory({a, b, a}, "a");
        MaterialDepotWidget panel;
        {
            // Declining comes first, to show that the link survives a No before the same button is
            // answered with Yes.
            Prompt::Answers answers({int(QMessageBox::No)});
            panel.on_reloadBtn_clicked();
        }
        QCOMPARE(panel.currentLibraryPath(), a);
        {
            Prompt::Answers answers({int(QMessageBox::Yes)});
            panel.on_reloadBtn_clicked();
            QCOMPARE(titles(answers), QStringList{"确认移除"});
        }
        QCOMPARE(MaterialLibraryHistory::loadLibraryPaths(), QStringList{b});
        // Unlinking touches the history, the tree and the box, but must leave the library file on
        // disk.
        QVERIFY(QFileInfo::exists(a));
        QVERIFY(panel.currentLibraryPath().isEmpty());
        QCOMPARE(panel.treeModel()->rowCount(), 0);
        QCOMPARE(combo(panel)->currentIndex(), 0);
        {
            // With nothing linked the button gives a notice instead of a question, so Ok is the
            // answer here.
            Prompt::Answers answers({int(QMessageBox::Ok)});
            panel.on_reloadBtn_clicked();
            QCOMPARE(titles(answers), QStringList{"当前未选中任何库！"});
        }
    }

    void mergingWithItselfShowsNothing()
    {
        const QString a = writeLibrary("a.cot", {"M/T/D"});
        setHistory({a}, "a");
        MaterialDepotWidget panel;
        // The panel's own file is picked as the merge partner. After the file dialog there must be
        // neither a merge dialog nor a message, so one answer is enough.
        Prompt::Answers answers({a});
        panel.mergeLibrary();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests()[0].kind, Prompt::Kind::OpenFile);
        QCOMPARE(panel.currentLibraryPath(), a);
    }

    void malformedLibraryKeepsTheTree()
    {
        const QString a = writeLibrary("a.cot", {"M/T/D"});
        const QString bad = libraryPath("bad.cot");
        writeText(bad, "[Root\nCount=1\nItem0\\Name=x\n");
        setHistory({a, bad}, "a");
        MaterialDepotWidget panel;
        {
            Prompt::Answers answers({int(QMessageBox::Ok)});
            // Found by name rather than by position, which depends on how the box sorts its
            // entries.
            combo(panel)->setCurrentIndex(comboTexts(panel).indexOf("bad"));
            // The file and the line at fault.
            QCOMPARE(
                titles(answers),
                QStringList{QStringLiteral("加载库文件失败！\n无法导入文件 %1：第 1 行不是设置文件的内容").arg(bad)});
        }
        QCOMPARE(panel.currentLibraryPath(), a);
        // The box has to jump back to the library that is still loaded; otherwise it would name
        // one file while edits went to another.
        QCOMPARE(combo(panel)->currentText(), QStringLiteral("a"));
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  T", "    D"}));
    }

    void failedOverwriteKeepsTheTarget()
    {
        const QString a = writeLibrary("a.cot", {"A/T/D"});
        const QString b = writeLibrary("b.cot", {"B/T/D"});
        setHistory({a, b}, "a");
        MaterialDepotWidget panel;
        panel.on_renameBtn_clicked();
        QVERIFY(panel.isRenaming());
        // Renaming is done in the box's own line edit: the first click on the button opens it and
        // the second confirms.
        combo(panel)->lineEdit()->setText("b");
        QFile::remove(a); // the rename can no longer succeed
        {
            // Yes agrees to overwrite b, and only then does the move fail. At that moment b is the
            // file at risk.
            Prompt::Answers answers({int(QMessageBox::Yes), int(QMessageBox::Ok)});
            panel.on_renameBtn_clicked();
            QCOMPARE(titles(answers), QStringList({"名称已存在", "操作失败！请检查文件是否被占用。"}));
        }
        QVERIFY(panel.isRenaming());
        QCOMPARE(MaterialLibraryFile::readLibraryEntries(b).value(0).material, QStringLiteral("B"));
        // The trailing wildcard also catches a copy set aside during the overwrite, so b must be
        // back under its own name with nothing left beside it.
        QCOMPARE(QDir(dataRoot()).entryList({"b.cot*"}, QDir::Files), QStringList{"b.cot"});
        QCOMPARE(MaterialLibraryHistory::loadLibraryPaths(), QStringList({a, b}));
    }

    // An empty "entries" value marks a refused or declined rename: the box stays in edit mode and
    // a.cot is still linked. Otherwise it holds the expected list joined by "|".
    void renames_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("linkedFile");
        QTest::newRow("plain") << "c" << QList<int>{} << QStringList{} << "<无库>|b|c" << "c.cot";
        // Overwriting a library that is already listed must not show its name twice, so a and b
        // become a single "b".
        QTest::newRow("overwrite remembered") << "b" << QList<int>{QMessageBox::Yes} << QStringList{"名称已存在"}
                                              << "<无库>|b" << "b.cot";
        QTest::newRow("unknown file kept") << "stray" << QList<int>{QMessageBox::No} << QStringList{"名称已存在"}
                                           << "" << "a.cot";
        // The stray file isn't in the history, so b remains and "stray" is added as a new entry.
        QTest::newRow("unknown file replaced") << "stray" << QList<int>{QMessageBox::Yes} << QStringList{"名称已存在"}
                                               << "<无库>|b|stray" << "stray.cot";
        // A name is a plain file name in the same folder; a path separator is refused before any
        // question about existing files.
        QTest::newRow("path refused") << "../up" << QList<int>{QMessageBox::Ok} << QStringList{"不能使用该名称！"}
                                      << "" << "a.cot";
        QTest::newRow("blank refused") << "  " << QList<int>{QMessageBox::Ok} << QStringList{"名称不能为空！"} << ""
                                       << "a.cot";
    }
    void renames()
    {
        QFETCH(QString, newName);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, prompts);
        QFETCH(QString, entries);
        QFETCH(QString, linkedFile);
        const QString a = writeLibrary("a.cot", {"A/T/D"});
        // Not the size of a.cot: QSettings keeps what it read of a file until
        // the file's size or time stamp changes, and a.cot renamed onto b.cot
        // within the file system's clock tick would read as the old b.cot.
        const QString b = writeLibrary("b.cot", {"Bb/T/D"});
        // Plain text and not recorded in the history, so the rename can notice it only by looking
        // on disk.
        writeText(libraryPath("stray.cot"), "stray");
        setHistory({a, b}, "a");
        MaterialDepotWidget panel;
        panel.on_renameBtn_clicked();
        combo(panel)->lineEdit()->setText(newName);
        {
            QList<QVariant> given;
            for (int answer : answers)
                given << answer;
            Prompt::Answers prompt(given);
            panel.on_renameBtn_clicked();
            QCOMPARE(titles(prompt), prompts);
        }
        QCOMPARE(panel.currentLibraryPath(), libraryPath(linkedFile));
        if (entries.isEmpty()) {
            QVERIFY(panel.isRenaming()); // the user may try another name
            QVERIFY(QFileInfo::exists(a));
            QCOMPARE(fileLines(libraryPath("stray.cot")), QStringList{"stray"});
            return;
        }
        QVERIFY(!panel.isRenaming());
        QVERIFY(!QFileInfo::exists(a));
        QCOMPARE(comboTexts(panel).join('|'), entries);
        QCOMPARE(combo(panel)->currentText(), QFileInfo(linkedFile).completeBaseName());
        // Material A under the new name proves that a's content moved there, not merely that the
        // label changed.
        QCOMPARE(MaterialLibraryFile::readLibraryEntries(libraryPath(linkedFile)).value(0).material, QStringLiteral("A"));
        QVERIFY(MaterialLibraryHistory::loadLibraryPaths().contains(libraryPath(linkedFile)));
        QVERIFY(!MaterialLibraryHistory::loadLibraryPaths().contains(a));
        // A file set aside during an overwrite must be gone once the rename has succeeded.
        QCOMPARE(QDir(dataRoot()).entryList({"*.replaced*"}, QDir::Files), QStringList());
    }

    // "新建库" answered Yes saves the library, then starts a new, empty one,
    // also right after "将库另存为"; No starts one without saving, Cancel or a
    // cancelled file dialog leaves everything as it was.
    void newLibrary_data()
    {
        QTest::addColumn<bool>("savedAsFirst");
        QTest::addColumn<QList<QVariant>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("emptied");
        // Empty when the entry is expected in no file at all, as after No or a cancelled save.
        QTest::addColumn<QString>("written"); // the library file holding the tree afterwards
        const QVariant yes = int(QMessageBox::Yes);
        // With a library already linked, Yes needs no file dialog, so one prompt is expected; an
        // unlinked tree has to ask for a name as well.
        QTest::newRow("after save as, Yes")
            << true << QList<QVariant>{yes} << QStringList{"新建库"} << true << "lib.cot";
        QTest::newRow("unsaved, Yes") << false << QList<QVariant>{yes, libraryPath("fresh")}
                                      << QStringList{"新建库", "保存库"} << true << "fresh.cot";
        QTest::newRow("unsaved, Yes, dialog cancelled")
            << false << QList<QVariant>{yes, QString()} << QStringList{"新建库", "保存库"} << false << QString();
        QTest::newRow("after save as, No")
            << true << QList<QVariant>{int(QMessageBox::No)} << QStringList{"新建库"} << true << "lib.cot";
        QTest::newRow("unsaved, No") << false << QList<QVariant>{int(QMessageBox::No)} << QStringList{"新建库"} << true
                                     << QString();
        // The file was written by the earlier save-as, so it is expected even though Cancel leaves
        // the panel as it was.
        QTest::newRow("after save as, Cancel")
            << true << QList<QVariant>{int(QMessageBox::Cancel)} << QStringList{"新建库"} << false << "lib.cot";
    }
    void newLibrary()
    {
        QFETCH(bool, savedAsFirst);
        QFETCH(QList<QVariant>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, emptied);
        QFETCH(QString, written);
        MaterialDepotWidget panel;
        addEntry(panel, "Steel", 1, "cut");
        if (savedAsFirst) {
            // The path and the Ok for the success box. This object's scope ends before the next
            // answers are set up.
            Prompt::Answers saveAs({libraryPath("lib"), int(QMessageBox::Ok)});
            triggerMenu(panel, "将库另存为");
            QCOMPARE(titles(saveAs), QStringList({"另存为", "保存成功！"}));
            QCOMPARE(panel.currentLibraryPath(), libraryPath("lib.cot"));
        }
        // Differs by row: lib.cot after a save-as, otherwise empty. The cancelled rows compare
        // against it.
        const QString before = panel.currentLibraryPath();
        {
            Prompt::Answers prompts(answers);
            triggerMenu(panel, "新建库");
            QCOMPARE(titles(prompts), asked);
        }
        if (emptied) {
            QCOMPARE(panel.treeModel()->rowCount(), 0);
            QCOMPARE(panel.currentLibraryPath(), QString());
            QCOMPARE(combo(panel)->currentText(), QStringLiteral("<无库>"));
            QVERIFY(!panel.isDirty());
        } else {
            QCOMPARE(outline(*panel.treeModel()), QStringList({"Steel", "  1.00 mm", "    cut"}));
            QCOMPARE(panel.currentLibraryPath(), before);
        }
        if (!written.isEmpty()) {
            const QList<LibraryEntry> entries = MaterialLibraryFile::readLibraryEntries(libraryPath(written));
            QCOMPARE(entries.size(), 1);
            QCOMPARE(entries[0].path, QStringLiteral("Steel > 1.00 mm > cut"));
            // The saved library stays in the list, to be chosen again.
            QVERIFY(panel.loadLibraryPaths().contains(libraryPath(written)));
            QVERIFY(comboTexts(panel).contains(QFileInfo(written).completeBaseName()));
        }
        // A description added now belongs to the new library alone.
        if (emptied) {
            // The count in the old file must remain 1. If the link had survived the reset, this
            // entry would be saved into the library just left.
            addEntry(panel, "Alu", 2, "mark");
            QCOMPARE(outline(*panel.treeModel()), QStringList({"Alu", "  2.00 mm", "    mark"}));
            if (!written.isEmpty())
                QCOMPARE(MaterialLibraryFile::readLibraryEntries(libraryPath(written)).size(), 1);
        }
    }

    void failedSaveKeepsTreeAndLink()
    {
        const QString linked = writeLibrary("linked.cot", {"M/T/D"});
        // Read through a lambda so that the file is closed again before the panel opens it.
        const QByteArray before = [&linked] {
            QFile file(linked);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        MaterialDepotWidget panel;
        {
            Prompt::Answers answers({linked});
            panel.loadLibrary();
        }
        QCOMPARE(panel.currentLibraryPath(), linked);
        {
            // The disk is full when the library is written.
            const DiskFaults::WriterFault full(ENOSPC, QStringLiteral("linked.cot"));
            Prompt::Answers answers({int(QMessageBox::Ok)});
            // Confirming the form saves to the linked file straight away, so this is where the
            // write fails. The entry must stay in the tree although it didn't reach the disk.
            addEntry(panel, "Steel", 1, "cut");
            QCOMPARE(titles(answers), QStringList{"保存失败"});
            QVERIFY(answers.requests()[0].text.contains(linked));
            QVERIFY(answers.requests()[0].text.contains(QStringLiteral("磁盘空间已满")));
        }
        QCOMPARE(panel.currentLibraryPath(), linked);
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  T", "    D", "Steel", "  1.00 mm", "    cut"}));
        // The entry is only in the panel now, which the program's end asks about.
        QVERIFY(panel.isDirty());
        QFile file(linked);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // A folder is no library: it is refused, and the link stays.
        const QString folder = libraryPath("folder.cot");
        QDir().mkpath(folder);
        {
            // Beyond the folder itself, the answers cover the question about unsaved changes left
            // by the failed save and a box refusing the folder.
            Prompt::Answers answers({folder, int(QMessageBox::Discard), int(QMessageBox::Ok)});
            panel.loadLibrary();
        }
        QCOMPARE(panel.currentLibraryPath(), linked);
    }

    void mergeLoadsTheWrittenResult()
    {
        const QString a = writeLibrary("a.cot", {"M/T/D", "A/T/D"});
        const QString other = writeLibrary("other.cot", {"M/T/D", "Z/T/D"});
        setHistory({a}, "a");
        MaterialDepotWidget panel;
        const QString target = libraryPath("merged");
        // The partner file, the output name and the Ok for the success box; the first two come
        // from different dialogs, the second being the merge dialog's.
        Prompt::Answers answers({other, target, int(QMessageBox::Ok)});
        // The merge dialog runs modally; save it once it is up.
        QTimer::singleShot(0, this, []() {
            if (QWidget *dialog = QApplication::activeModalWidget())
                QMetaObject::invokeMethod(dialog, "on_saveBtn_clicked");
        });
        panel.mergeLibrary();
        QCOMPARE(titles(answers), QStringList({"选择要合并的库", "保存合并后的库", "库合并成功，并已自动加载！"}));
        QCOMPARE(panel.currentLibraryPath(), target + ".cot");
        QCOMPARE(combo(panel)->currentText(), QStringLiteral("merged"));
        // M > T > D is in both files and appears once; A comes from the linked library and Z from
        // the other.
        QCOMPARE(outline(*panel.treeModel()),
                 QStringList({"A", "  T", "    D", "M", "  T", "    D", "Z", "  T", "    D"}));
    }

    // --- tree and form -------------------------------------------------------------------

    void entryButtonsFollowTheSelection()
    {
        setHistory({writeLibrary("a.cot", {"M/T/D"})}, "a");
        MaterialDepotWidget panel;
        const QStringList names{"ImportBtn", "editSpecificationBtn", "editCutBtn", "repeatBtn", "deleteBtn",
                                "ObjectParameterImportBtn"};
        auto enabled = [&]() {
            int count = 0;
            // isEnabled() is added as 0 or 1, so 6 means that the six listed buttons are on and 0
            // that none is.
            for (const QString &name : names)
                count += button(panel, name.toLatin1().constData())->isEnabled();
            return count;
        };
        QCOMPARE(enabled(), 0);
        selectItem(panel, itemAt(panel, 0, 0, 0));
        QCOMPARE(enabled(), 6);
        // A thickness row has no parameters of its own, so selecting one turns the buttons off
        // again.
        selectItem(panel, itemAt(panel, 0, 0));
        QCOMPARE(enabled(), 0);
        selectItem(panel, itemAt(panel, 0, 0, 0));
        // Clears the selection but not the current index. The buttons have to follow the
        // selection, or they would stay on for a row that no longer looks chosen.
        tree(panel)->selectionModel()->clearSelection();
        QCOMPARE(enabled(), 0);
    }

    void thicknessFollowsTheSwitch()
    {
        MaterialDepotWidget panel;
        auto *field = panel.findChild<NumberField *>("doubleSpinBox_Thickness");
        // A new panel starts in thickness mode: the number field is usable, the title field is
        // not, and the switch swaps the two.
        QVERIFY(field->isEnabled());
        QVERIFY(!edit(panel, "lineEdit_Title")->isEnabled());
        QCOMPARE(field->text(), QStringLiteral("0.00"));
        panel.findChild<QCheckBox *>("checkBox_NoThickness")->setChecked(true);
        QVERIFY(!field->isEnabled());
        QVERIFY(edit(panel, "lineEdit_Title")->isEnabled());
    }

    // The thickness typed into the form of an entry of a linked library, in
    // Chinese or in French (decimal comma): accepted, the file names the
    // entry by it with two decimals and '.'; refused, a box names the field
    // and its range and the file keeps every byte.
    void typedThicknessReachesTheFileOnlyWhenAccepted_data()
    {
        QTest::addColumn<int>("language"); // 0 Chinese, 4 French
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // empty: refused
        QTest::newRow("Chinese") << 0 << "12.5" << "12.50 mm";
        QTest::newRow("French comma") << 4 << "12,5" << "12.50 mm";
        QTest::newRow("French low end") << 4 << "0" << "0.00 mm";
        QTest::newRow("Chinese high end") << 0 << "99.99" << "99.99 mm";
        QTest::newRow("French high end") << 4 << "99,99" << "99.99 mm";
        QTest::newRow("past the high end") << 0 << "100" << "";
        QTest::newRow("below the low end") << 4 << "-0,01" << "";
        QTest::newRow("a third decimal") << 4 << "2,505" << "";
        QTest::newRow("Chinese comma") << 0 << "12,5" << "";
        QTest::newRow("empty") << 0 << "" << "";
        QTest::newRow("letters") << 4 << "abc" << "";
        QTest::newRow("exponent") << 0 << "1e1" << "";
    }
    void typedThicknessReachesTheFileOnlyWhenAccepted()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // The entry carries a Speed so that the test can tell a renamed entry from one created
        // anew with defaults.
        const QString path = writeLibrary("a.cot", {"M/1.00 mm/D"}, {{"Speed", 5}});
        setHistory({path}, "a");
        const QByteArray before = readBytes(path);
        MaterialDepotWidget panel;
        panel.show();
        // Real key and mouse events follow, and focus handling needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        selectItem(panel, itemAt(panel, 0, 0, 0));
        panel.on_editSpecificationBtn_clicked();
        auto *field = panel.findChild<NumberField *>("doubleSpinBox_Thickness");
        QVERIFY(field->isVisible() && field->isEnabled());
        QCOMPARE(field->value(), 1.0);

        // Changed after the form has opened, so the field must read what is typed by the locale in
        // force at that time.
        applyLanguageLocale(language);
        // Two answers are ready, but a refused text may use only one: Return commits first, and
        // the OK click after it must not complain again.
        Prompt::Answers boxes({int(QMessageBox::Ok), int(QMessageBox::Ok)});
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        // Shown as typed, character for character, until committed.
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::mouseClick(button(panel, "OKBtn"), Qt::LeftButton);
        // Taken while the typing locale is still set, because the range text in the box was formed
        // with that decimal sign: "99,99" in French.
        const NumberRule rule = field->rule();
        const QString range = rule.rangeText();
        applyLanguageLocale(0);

        const QList<LibraryEntry> file = MaterialLibraryFile::readLibraryEntries(path);
        QCOMPARE(file.size(), 1);
        // Checked for accepted and refused rows alike, since an edit of the thickness must not
        // disturb the parameters.
        QCOMPARE(file[0].params.value("Speed").toInt(), 5);
        if (saved.isEmpty()) {
            QCOMPARE(boxes.requests().size(), 1);
            const QString said = boxes.requests().first().text;
            QVERIFY2(said.contains(rule.caption) && said.contains(range), qPrintable(said));
            // The refused text is dropped and the field goes back to the last accepted value.
            QCOMPARE(field->value(), 1.0);
            QCOMPARE(readBytes(path), before);
            return;
        }
        QVERIFY2(boxes.requests().isEmpty(), qPrintable(boxes.requests().value(0).text));
        QCOMPARE(file[0].thickness, saved);
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  " + saved, "    D"}));
        // Page 0 is the tree; the form closes once the entry has been accepted.
        QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
    }

    // --- entries -------------------------------------------------------------------------

    void newDescriptionGetsDefaults()
    {
        MaterialDepotWidget panel;
        // The padding is deliberate: texts are trimmed before they become rows, and 1.5 is written
        // with two decimals and the unit.
        addEntry(panel, "  Steel ", 1.5, " cut ");
        QCOMPARE(outline(*panel.treeModel()), QStringList({"Steel", "  1.50 mm", "    cut"}));
        QStandardItem *item = itemAt(panel, 0, 0, 0);
        const QVariantMap map = panel.getItemCuttingParams(item).dataMap;
        QCOMPARE(map.size(), 15);
        QCOMPARE(map.value("Pulse").toInt(), 100);
        QCOMPARE(map.value("FillSpace").toDouble(), 0.04);
        QCOMPARE(map.value("FillAngle").toInt(), 90);
        QCOMPARE(map.value("EnableFill").toBool(), true);
        CuttingSettingsWidget editor;
        // The source isn't a fixed number; it is compared with what a newly built editor gives for
        // a material.
        QCOMPARE(map.value("MaterialSource").toInt(), editor.getSourceType(CuttingSettingsWidget::MaterialTarget));
        // The line icon is expected even though EnableFill is true in the defaults, so that flag
        // alone doesn't choose the icon.
        QCOMPARE(item->data(MaterialLibraryFile::IconPathRole).toString(), MaterialLibraryFile::lineIconPath());
        QCOMPARE(tree(panel)->currentIndex(), item->index());
        QVERIFY(panel.isDirty());
    }

    // "从层\n新建" files the current layer's parameters under the new
    // description, in the layer window's own panel and in the main window's
    // (which finds the layer window by name); handing the description back
    // to another layer writes the same values.
    void newFromLayerTakesTheCurrentLayer_data()
    {
        QTest::addColumn<bool>("ownPanel");
        QTest::newRow("layer window's panel") << true;
        QTest::newRow("main window's panel") << false;
    }
    void newFromLayerTakesTheCurrentLayer()
    {
        QFETCH(bool, ownPanel);
        LayerParameters layer;
        // Serial number 3 is the table row where the layer appears, which is why setCurrentCell(3,
        // 0) below selects it.
        layer.serialNumber = 3;
        layer.numberMachining = 2;
        layer.codingSpeed = 800;
        layer.powerSpeed = 45;
        layer.frequence = 40;
        layer.pulseWidth = QStringLiteral("120");
        layer.source = 2;
        layer.type = 1;
        layer.enableFill = true;
        layer.outLine = true;
        layer.fillSpace = 0.05;
        layer.fillAngle = 45;
        layer.fillMode = 2;
        layer.color = Qt::red;
        // The file must exist before InitTablePenName(), which fills the table from the stored
        // layers.
        QVERIFY(LayerFiles::write(LayerFiles::pathFor("Steel45"), layer));
        MaterialParWidget layers;
        layers.InitTablePenName();
        layers.findChild<QTableWidget *>("tableWidget")->setCurrentCell(3, 0);
        QCOMPARE(layers.currentFileName(), QStringLiteral("Steel45"));
        // Registered only for the main window's case and before that panel is built; the panel
        // inside the layer window is tested without the registration.
        if (!ownPanel)
            ObjectRegistry::registerObject(&layers, QStringLiteral("MaterialParWidget"));
        // Declared after the layer window, so it is destroyed before the window it may look up.
        std::unique_ptr<MaterialDepotWidget> mainPanel;
        if (!ownPanel)
            mainPanel = std::make_unique<MaterialDepotWidget>();
        MaterialDepotWidget &panel = ownPanel ? *layers.findChild<MaterialDepotWidget *>() : *mainPanel;

        // Picks up the layer's values and opens the form; they are held until the form is
        // confirmed by addEntry().
        button(panel, "CreateFromLayerBtn")->click();
        QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        addEntry(panel, "Steel", 1, "from layer");
        const QVariantMap map = panel.getItemCuttingParams(itemAt(panel, 0, 0, 0)).dataMap;
        QCOMPARE(map.value("Power").toDouble(), 45.0);
        QCOMPARE(map.value("Speed").toDouble(), 800.0);
        // A layer has a single pass count, here 2, so it fills both the line and the fill count of
        // the entry.
        QCOMPARE(map.value("LinePassTimes").toInt(), 2);
        QCOMPARE(map.value("FillPassTimes").toInt(), 2);
        QCOMPARE(map.value("MaterialSource").toInt(), 2);
        QCOMPARE(map.value("Frequence").toDouble(), 40.0);
        QCOMPARE(map.value("Pulse").toDouble(), 120.0);
        QCOMPARE(map.value("Mode").toInt(), 1);
        QCOMPARE(map.value("FillAngle").toDouble(), 45.0);
        QCOMPARE(map.value("FillMode").toInt(), 2);
        QCOMPARE(itemAt(panel, 0, 0, 0)->data(MaterialLibraryFile::IconPathRole).toString(),
                 MaterialLibraryFile::fillIconPath());

        // A plain new entry afterwards starts from the defaults again.
        addEntry(panel, "Steel", 1, "plain");
        QCOMPARE(panel.getItemCuttingParams(itemAt(panel, 0, 0, 1)).dataMap.value("Power").toInt(), 25);

        // Back into a layer: the hand-over writes what the layer held.
        layers.findChild<QTableWidget *>("tableWidget")->setCurrentCell(4, 0);
        {
            Prompt::Answers ok({QVariant::fromValue(QMessageBox::Ok)});
            layers.onAllocateParams(map, QStringLiteral("Copy"));
        }
        const LayerParameters copy = LayerFiles::read(LayerFiles::pathFor("Copy"));
        // Compared with the original structure, so a value lost or converted in either direction
        // shows up here.
        QCOMPARE(copy.powerSpeed, layer.powerSpeed);
        QCOMPARE(copy.codingSpeed, layer.codingSpeed);
        QCOMPARE(copy.numberMachining, layer.numberMachining);
        QCOMPARE(copy.source, layer.source);
        QCOMPARE(copy.type, layer.type);
        QCOMPARE(copy.frequence, layer.frequence);
        QCOMPARE(copy.pulseWidth, layer.pulseWidth);
        QCOMPARE(copy.fillSpace, layer.fillSpace);
        QCOMPARE(copy.outLine, layer.outLine);
    }

    // A layer is taken into the library only with values an entry holds:
    // a pass count of 2.5 (rounded to 3 before, after being read as 0) or a
    // power of 12.5 % is named, the form stays closed and the library file
    // keeps its bytes. A whole count is written as held.
    void newFromLayerNamesAValueNoEntryHolds_data()
    {
        // QVariant columns let a row hold either a whole number or a fraction, just as the file
        // may.
        QTest::addColumn<QVariant>("passes"); // as the layer file holds them
        QTest::addColumn<QVariant>("power");
        QTest::addColumn<QString>("named");   // the refused line; empty: taken
        QTest::newRow("2.5 passes") << QVariant(2.5) << QVariant(45)
                                    << "通过次数：当前的值 2.5 不是整数，只能按 1 的步长标刻（允许范围 1 … 500）";
        QTest::newRow("0 passes") << QVariant(0) << QVariant(45) << "通过次数：当前的值 0 不在允许范围 1 … 500 内";
        QTest::newRow("12.5 %") << QVariant(3) << QVariant(12.5)
                                << "最大功率(%)：功率以 1% 为单位，12.5 不是整数（允许范围 0 … 100）";
        QTest::newRow("3 passes") << QVariant(3) << QVariant(45) << QString();
    }
    void newFromLayerNamesAValueNoEntryHolds()
    {
        QFETCH(QVariant, passes);
        QFETCH(QVariant, power);
        QFETCH(QString, named);
        {
            // Written key by key, so the fractions reach the file unchanged. The block matters:
            // QSettings writes its data when destroyed, and the layer window reads the file right
            // after.
            QDir().mkpath(LayerFiles::folder());
            QSettings file(LayerFiles::pathFor("Held"), QSettings::IniFormat);
            for (const auto &[key, value] :
                 std::initializer_list<std::pair<const char *, QVariant>>{{"SerialNumber", 3},
                                                                          {"NumberMachining", passes},
                                                                          {"PowerSpeed", power},
                                                                          {"CodingSpeed", 800},
                                                                          {"Frequence", 40},
                                                                          {"Source", 1},
                                                                          {"Type", 0}})
                file.setValue(QStringLiteral("Parameter/") + QLatin1String(key), value);
        }
        const QString library = writeLibrary("held.cot", {"M/T/D"});
        setHistory({library}, "held");
        QFile file(library);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        MaterialParWidget layers;
        layers.InitTablePenName();
        layers.findChild<QTableWidget *>("tableWidget")->setCurrentCell(3, 0);
        QCOMPARE(layers.currentFileName(), QStringLiteral("Held"));
        MaterialDepotWidget &panel = *layers.findChild<MaterialDepotWidget *>();
        // The history has to have linked the library here, otherwise the later byte comparison
        // would prove nothing.
        QCOMPARE(panel.currentLibraryPath(), library);
        {
            Prompt::Answers answers({int(QMessageBox::Ok)});
            QTest::mouseClick(button(panel, "CreateFromLayerBtn"), Qt::LeftButton);
            if (!named.isEmpty()) {
                QCOMPARE(answers.requests().size(), 1);
                QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
                QCOMPARE(answers.requests().first().text,
                         QStringLiteral("图层“Held”的以下参数不能存入材料库，材料库未做任何更改：\n") + named
                             + QStringLiteral("\n请在图层参数中改正后再试。"));
                QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
                QVERIFY(!panel.isDirty());
                // Saving after the refusal must still leave identical bytes, which shows that
                // nothing was taken into the tree unnoticed.
                panel.saveLibrary();
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), bytes);
                return;
            }
            QCOMPARE(answers.requests().size(), 0);
        }
        // Reached only by the accepted row: the form is completed by hand and the entry saved to
        // the linked file.
        addEntry(panel, "Steel", 1, "from layer");
        panel.saveLibrary();
        const QList<LibraryEntry> entries = MaterialLibraryFile::readLibraryEntries(library);
        const auto taken = std::find_if(entries.cbegin(), entries.cend(),
                                        [](const LibraryEntry &entry) { return entry.material == "Steel"; });
        QVERIFY(taken != entries.cend());
        // Compared as text, so a count stored as "3.0" would fail although it is numerically
        // equal.
        QCOMPARE(taken->params.value("LinePassTimes").toString(), QStringLiteral("3"));
        QCOMPARE(taken->params.value("Power").toString(), QStringLiteral("45"));
    }

    // "从层\n新建" opens an empty form: the texts of the entry made before
    // are not carried into the new one (typing "Alu" after "Steel45" once
    // gave a material "Steel45Alu").
    void newFromLayerStartsEmpty()
    {
        MaterialDepotWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Leaves texts in the form; the title field is filled separately because addEntry() works
        // in thickness mode.
        addEntry(panel, "Steel45", 1, "deep");
        edit(panel, "lineEdit_Title")->setText("Foil");
        {
            // No drops the tree without saving, so the panel is empty but the form widgets still
            // exist with whatever they held.
            Prompt::Answers prompts({int(QMessageBox::No)});
            triggerMenu(panel, "新建库");
        }
        QCOMPARE(panel.treeModel()->rowCount(), 0);

        QTest::mouseClick(button(panel, "CreateFromLayerBtn"), Qt::LeftButton);
        QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        for (const char *name : {"lineEdit_MaterialName", "lineEdit_Title", "lineEdit_Describe"})
            QVERIFY2(edit(panel, name)->text().isEmpty(), name);
        // Typed rather than set, because setText() would replace leftover text and hide it.
        QTest::keyClicks(edit(panel, "lineEdit_MaterialName"), "Alu");
        QTest::keyClicks(edit(panel, "lineEdit_Describe"), "light");
        QTest::mouseClick(button(panel, "OKBtn"), Qt::LeftButton);
        // The thickness wasn't typed again; only the three text fields start empty, and the number
        // stands at 1.00.
        QCOMPARE(outline(*panel.treeModel()), QStringList({"Alu", "  1.00 mm", "    light"}));
    }

    void blankTextsAreRefused_data()
    {
        // The row names which field is blank. "  ", " " and a tab are used, so a test for an empty
        // string alone would let them through.
        QTest::addColumn<QString>("material");
        QTest::addColumn<bool>("titleMode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Thickness mode, so the blank title is not at fault here; the material is checked and
        // reported first.
        QTest::newRow("material") << "  " << false << "" << "d" << "请补全内容：材料名称不能为空！"
                                  << "lineEdit_MaterialName";
        QTest::newRow("title") << "m" << true << " " << "d" << "请补全内容：标题不能为空！" << "lineEdit_Title";
        QTest::newRow("description") << "m" << true << "t" << "\t" << "请补全内容：描述不能为空！"
                                     << "lineEdit_Describe";
    }
    void blankTextsAreRefused()
    {
        QFETCH(QString, material);
        QFETCH(bool, titleMode);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        MaterialDepotWidget panel;
        panel.show();
        // focusWidget() below is meaningful only while the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        panel.on_CreateFromLayerBtn_clicked();
        // Set before the texts so that the title field is in use when the row asks for it.
        panel.findChild<QCheckBox *>("checkBox_NoThickness")->setChecked(titleMode);
        edit(panel, "lineEdit_MaterialName")->setText(material);
        edit(panel, "lineEdit_Title")->setText(title);
        edit(panel, "lineEdit_Describe")->setText(description);
        Prompt::Answers answers({int(QMessageBox::Ok)});
        panel.on_OKBtn_clicked();
        QCOMPARE(titles(answers), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), edit(panel, focus.toLatin1().constData()));
        // The form stays open on the offending field, with no row added and nothing marked as
        // changed.
        QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(panel.treeModel()->rowCount(), 0);
        QVERIFY(!panel.isDirty());
    }

    // OK reads a thickness still being typed: refused, nothing is added
    // and the form stays; the same form then takes a French comma.
    void newEntryTakesOnlyAnAcceptedThickness()
    {
        const QString path = writeLibrary("a.cot", {"N/2.00 mm/E"});
        setHistory({path}, "a");
        const QByteArray before = readBytes(path);
        MaterialDepotWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        panel.on_CreateFromLayerBtn_clicked();
        edit(panel, "lineEdit_MaterialName")->setText("M");
        edit(panel, "lineEdit_Describe")->setText("D");
        auto *field = panel.findChild<NumberField *>("doubleSpinBox_Thickness");
        applyLanguageLocale(4);
        // Replaces the field's text by keyboard and confirms without Return, so OK itself has to
        // read the unfinished text. The prompts live only for the call, and their requests are
        // returned for checking.
        auto typeAndConfirm = [&](const QString &typed) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, typed);
            Prompt::Answers boxes({int(QMessageBox::Ok)});
            panel.on_OKBtn_clicked();
            return boxes.requests();
        };
        // 150 lies above the field's upper end of 99.99. The box must name the field, and the
        // library must be untouched both in the tree and on disk.
        const QList<Prompt::Request> refused = typeAndConfirm("150");
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().text.contains(field->rule().caption), qPrintable(refused.first().text));
        QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(outline(*panel.treeModel()), QStringList({"N", "  2.00 mm", "    E"}));
        QCOMPARE(readBytes(path), before);

        // No box this time, and the French "15,5" is filed as "15.50 mm", with a point whatever
        // the locale.
        QVERIFY(typeAndConfirm("15,5").isEmpty());
        applyLanguageLocale(0);
        QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(outline(*panel.treeModel()), QStringList({"N", "  2.00 mm", "    E", "M", "  15.50 mm", "    D"}));
        const QList<LibraryEntry> file = MaterialLibraryFile::readLibraryEntries(path);
        QCOMPARE(file.size(), 2);
        QCOMPARE(file[1].thickness, QStringLiteral("15.50 mm"));
    }

    void editingOpensTheLevel2Text_data()
    {
        // thickness is what the field shows after the form opens. In the title rows it is 3.0, the
        // value put there beforehand, since such a text gives no number.
        QTest::addColumn<QString>("level2");
        QTest::addColumn<bool>("titleMode");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<QString>("saved"); // empty: OK refused, the entry stays
        // The unit is matched without regard to case and written back in the normal form with two
        // decimals.
        QTest::newRow("upper case unit") << "2 MM" << false << 2.0 << "2.00 mm";
        QTest::newRow("at the top") << "99.99 mm" << false << 99.99 << "99.99 mm";
        // Shown as the file holds it and named on OK, not filed under 99.99.
        QTest::newRow("beyond the range") << "150 mm" << false << 150.0 << "";
        QTest::newRow("below the range") << "-1 mm" << false << -1.0 << "";
        // No number before " mm": a title, filed where it was, not under the
        // thickness the form held before.
        QTest::newRow("not a number") << "abc mm" << true << 3.0 << "abc mm";
        QTest::newRow("not finite") << "nan mm" << true << 3.0 << "nan mm";
        QTest::newRow("title") << "Foil" << true << 3.0 << "Foil";
    }
    void editingOpensTheLevel2Text()
    {
        QFETCH(QString, level2);
        QFETCH(bool, titleMode);
        QFETCH(double, thickness);
        QFETCH(QString, saved);
        const QString path = writeLibrary("a.cot", {"M/" + level2 + "/D"}, {{"Speed", 5}});
        setHistory({path}, "a");
        const QByteArray before = readBytes(path);
        MaterialDepotWidget panel;
        auto *field = panel.findChild<NumberField *>("doubleSpinBox_Thickness");
        // A recognisable earlier value: were it mistaken for the entry's own, "abc mm" would be
        // filed as "3.00 mm".
        field->setValue(3);
        selectItem(panel, itemAt(panel, 0, 0, 0));
        panel.on_editSpecificationBtn_clicked();
        QCOMPARE(panel.findChild<QCheckBox *>("checkBox_NoThickness")->isChecked(), titleMode);
        // Out-of-range values appear unclipped: "150 mm" shows 150, although the field wouldn't
        // accept it as input.
        QCOMPARE(field->value(), thickness);
        if (titleMode)
            QCOMPARE(edit(panel, "lineEdit_Title")->text(), level2);
        QCOMPARE(edit(panel, "lineEdit_Describe")->text(), QStringLiteral("D"));
        // One answer is ready for the rows that are refused; the accepted rows must leave it
        // unused.
        Prompt::Answers boxes({int(QMessageBox::Ok)});
        panel.on_OKBtn_clicked();
        if (saved.isEmpty()) {
            QCOMPARE(boxes.requests().size(), 1);
            const QString said = boxes.requests().first().text;
            QVERIFY2(said.contains(field->rule().caption) && said.contains(field->rule().rangeText()),
                     qPrintable(said));
            // Still on the form, so the number can be corrected, while tree and file keep the
            // entry as it was.
            QCOMPARE(panel.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
            QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  " + level2, "    D"}));
            QCOMPARE(readBytes(path), before);
            return;
        }
        QVERIFY2(boxes.requests().isEmpty(), qPrintable(boxes.requests().value(0).text));
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  " + saved, "    D"}));
        const QList<LibraryEntry> file = MaterialLibraryFile::readLibraryEntries(path);
        QCOMPARE(file.size(), 1);
        QCOMPARE(file[0].thickness, saved);
        // Saving under a normalised thickness keeps the entry's own parameters.
        QCOMPARE(file[0].params.value("Speed").toInt(), 5);
    }

    void existingPathIsNotAddedButStillSaves()
    {
        const QString path = writeLibrary("a.cot", {"M/1.00 mm/D"});
        setHistory({path}, "a");
        MaterialDepotWidget panel;
        writeText(path, "[Root]\nCount=0\n"); // stale content the save must replace
        Prompt::Answers answers({int(QMessageBox::Ok)});
        // The path M > 1.00 mm > D is already in the tree, so no row is added and the existing one
        // becomes current. The save still runs, which the count of 1 read back from the emptied
        // file proves.
        addEntry(panel, "M", 1, "D");
        QCOMPARE(titles(answers), QStringList{"该配置已存在，无需重复添加！"});
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  1.00 mm", "    D"}));
        QCOMPARE(tree(panel)->currentIndex(), itemAt(panel, 0, 0, 0)->index());
        QCOMPARE(MaterialLibraryFile::readLibraryEntries(path).size(), 1);
    }

    void editingOntoAnotherPathHandsOverTheParameters()
    {
        setHistory({writeLibrary("a.cot", {"M/T/D1"}, {{"Speed", 1}})}, "a");
        MaterialDepotWidget panel;
        QStandardItem *thickness = itemAt(panel, 0, 0);
        // Added straight to the tree with Speed 2, so that D1 with Speed 1 can be edited onto its
        // path.
        auto *other = new QStandardItem("D2");
        panel.setItemCuttingParams(other, CuttingParams{{{"Speed", 2}}});
        thickness->appendRow(other);
        selectItem(panel, itemAt(panel, 0, 0, 0));
        panel.on_editSpecificationBtn_clicked();
        panel.findChild<QCheckBox *>("checkBox_NoThickness")->setChecked(true);
        edit(panel, "lineEdit_Title")->setText("T");
        edit(panel, "lineEdit_Describe")->setText("D2");
        Prompt::Answers answers({int(QMessageBox::Ok)});
        panel.on_OKBtn_clicked();
        QCOMPARE(titles(answers), QStringList{"该配置已存在，无需重复添加！"});
        // One row is left. The edited D1 is gone and D2 now has Speed 1, so the edited entry's
        // values replace those of the entry it landed on.
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  T", "    D2"}));
        QCOMPARE(panel.getItemCuttingParams(itemAt(panel, 0, 0, 0)).dataMap.value("Speed").toInt(), 1);
    }

    void unchangedEditMovesTheDescriptionLast()
    {
        setHistory({writeLibrary("a.cot", {"N/U/E", "M/T/D1", "M/T/D2"}, {{"Speed", 5}})}, "a");
        MaterialDepotWidget panel;
        // Opens an entry in the form and confirms it without a change, which still takes the row
        // out and adds it again.
        auto editUnchanged = [&panel](QStandardItem *item) {
            selectItem(panel, item);
            panel.on_editSpecificationBtn_clicked();
            panel.on_OKBtn_clicked();
        };
        // D1 shares its thickness with D2 and only moves behind it.
        editUnchanged(itemAt(panel, 1, 0, 0));
        QCOMPARE(outline(*panel.treeModel()), QStringList({"N", "  U", "    E", "M", "  T", "    D2", "    D1"}));
        // E is the only description under N, so its emptied branch is removed and built anew at
        // the end, putting M first.
        editUnchanged(itemAt(panel, 0, 0, 0));
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  T", "    D2", "    D1", "N", "  U", "    E"}));
        // N is now row 1; its Speed shows that the parameters travelled with the row.
        QCOMPARE(panel.getItemCuttingParams(itemAt(panel, 1, 0, 0)).dataMap.value("Speed").toInt(), 5);

        // Cancelled edit, then a new entry: defaults, and the other untouched.
        selectItem(panel, itemAt(panel, 0, 0, 0));
        panel.on_editSpecificationBtn_clicked();
        // Cancelling must also forget which entry was being edited, or the new entry below would
        // replace it or inherit its values.
        panel.on_cancleBtn_clicked();
        panel.on_CreateFromLayerBtn_clicked();
        // The new entry's form starts empty; its texts are typed anew.
        edit(panel, "lineEdit_MaterialName")->setText("M");
        edit(panel, "lineEdit_Title")->setText("T");
        edit(panel, "lineEdit_Describe")->setText("D3");
        panel.on_OKBtn_clicked();
        QCOMPARE(outline(*panel.treeModel()).mid(0, 5), QStringList({"M", "  T", "    D2", "    D1", "    D3"}));
        // Row 2 is D3, and 15 keys is the size of the default set; the library's own entries have
        // only Speed.
        QCOMPARE(panel.getItemCuttingParams(itemAt(panel, 0, 0, 2)).dataMap.size(), 15);
        QCOMPARE(panel.getItemCuttingParams(itemAt(panel, 0, 0, 0)).dataMap.value("Speed").toInt(), 5);
    }

    void deleteAndDuplicate()
    {
        setHistory({writeLibrary("a.cot", {"M/T/D1", "M/T/D2", "N/U/E"})}, "a");
        MaterialDepotWidget panel;
        // D2 is chosen anew before the second copy, in case the first one changed the current row.
        // Both copies get the name D2_copy, as duplicates aren't numbered.
        selectItem(panel, itemAt(panel, 0, 0, 1));
        panel.on_repeatBtn_clicked();
        selectItem(panel, itemAt(panel, 0, 0, 1));
        panel.on_repeatBtn_clicked();
        QCOMPARE(outline(*panel.treeModel()),
                 QStringList({"M", "  T", "    D1", "    D2", "    D2_copy", "    D2_copy", "N", "  U", "    E"}));
        {
            Prompt::Answers answers({int(QMessageBox::No)});
            panel.on_deleteBtn_clicked();
            QCOMPARE(titles(answers), QStringList{"确认删除"});
        }
        QCOMPARE(panel.treeModel()->item(0)->child(0)->rowCount(), 4);
        {
            Prompt::Answers answers({int(QMessageBox::Yes), int(QMessageBox::Yes)});
            // E is the last description under N, so deleting it takes the thickness and the
            // material with it. Deleting D1 leaves its siblings and thus the branch.
            selectItem(panel, itemAt(panel, 1, 0, 0));
            panel.on_deleteBtn_clicked();
            selectItem(panel, itemAt(panel, 0, 0, 0));
            panel.on_deleteBtn_clicked();
        }
        QCOMPARE(outline(*panel.treeModel()), QStringList({"M", "  T", "    D2", "    D2_copy", "    D2_copy"}));
        // Deletions reach the linked file without a separate save; the three entries are D2 and
        // its two copies.
        QCOMPARE(MaterialLibraryFile::readLibraryEntries(libraryPath("a.cot")).size(), 3);
        {
            Prompt::Answers answers({int(QMessageBox::Ok)});
            // A thickness isn't deletable by itself, so the button answers with a notice and asks
            // for no confirmation.
            selectItem(panel, itemAt(panel, 0, 0));
            panel.on_deleteBtn_clicked();
            QCOMPARE(titles(answers), QStringList{"请选择具体的描述项（第二层子项）进行删除！"});
        }
    }

    void acceptedEditorReplacesTheMap()
    {
        // Custom is a key the editor has no field for, which makes it the marker for whether the
        // map was replaced. Mode 1 and Speed 321 are values the editor does hold.
        const QString library = writeLibrary("a.cot", {"M/T/D"}, {{"Custom", 7}, {"Mode", 1}, {"Speed", 321}});
        setHistory({library}, "a");
        MaterialDepotWidget panel;
        QStandardItem *item = itemAt(panel, 0, 0, 0);
        // OK with nothing changed (a typed value refused, the old one
        // confirmed) leaves the entry and its file as they were: the key the
        // editor does not know is not dropped unasked.
        QFile file(library);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        // Set up before the blocking call. The cast guards against no dialog being open, in which
        // case nothing is accepted.
        QTimer::singleShot(0, this, []() {
            if (auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                editor->accept();
        });
        panel.editCuttingParamsForIndex(item->index());
        QCOMPARE(panel.getItemCuttingParams(item).dataMap.value("Custom").toInt(), 7);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        file.close();

        // A change replaces the whole map with what the editor holds.
        QVariantMap expected;
        QTimer::singleShot(0, this, [&expected]() {
            auto *editor = qobject_cast<CuttingSettingsWidget *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            auto *passes = editor->findChild<NumberField *>(QStringLiteral("spinBox_fillTimes"));
            QVERIFY(passes);
            // Raised by one from whatever is shown, so the content differs from the stored map and
            // counts as a change.
            passes->setValue(passes->value() + 1);
            // Taken before accept(), because the editor may not exist once the call has returned.
            expected = editor->saveToVariantMap();
            editor->accept();
        });
        panel.editCuttingParamsForIndex(item->index());
        const QVariantMap map = panel.getItemCuttingParams(item).dataMap;
        QCOMPARE(map, expected);
        QVERIFY(!map.contains("Custom"));
        // Speed isn't lost with the replacement: the editor loaded it from the entry and returned
        // it.
        QCOMPARE(map.value("Speed").toDouble(), 321.0);
        QCOMPARE(MaterialLibraryFile::readLibraryEntries(libraryPath("a.cot")).value(0).params, map);
        QCOMPARE(item->data(MaterialLibraryFile::IconPathRole).toString(), MaterialLibraryFile::fillIconPath());

        QTimer::singleShot(0, this, []() {
            if (auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                editor->reject();
        });
        // Cancelling leaves the map from the previous step, not the one first loaded.
        panel.editCuttingParamsForIndex(item->index());
        QCOMPARE(panel.getItemCuttingParams(item).dataMap, map);
    }

    // --- hand-over -----------------------------------------------------------------------

    void importHandsOverTheDescription()
    {
        // Mode 1 is the fill mode here, so the layer's pass count is expected from FillPassTimes,
        // which is 3.
        const QVariantMap params{{"Speed", 900}, {"Mode", 1}, {"FillPassTimes", 3}, {"MaterialSource", 2}};
        setHistory({writeLibrary("a.cot", {"Alu/2.00 mm/Deep cut"}, params)}, "a");
        MaterialParWidget layers;
        auto *panel = layers.findChild<MaterialDepotWidget *>();
        QVERIFY(panel);
        layers.show();
        button(layers, "ImportMParamsBtn")->click();
        QVERIFY(panel->isVisible());
        // The panel lives inside the layer window as a child but opens as a window of its own.
        QVERIFY(panel->isWindow());
        // isVisibleTo() asks for a button's own state in the panel. With no shape selected, only
        // the import into a layer is offered.
        QVERIFY(button(*panel, "ImportBtn")->isVisibleTo(panel));
        QVERIFY(!button(*panel, "ObjectParameterImportBtn")->isVisibleTo(panel));
        QVERIFY(panel->frameGeometry().left() >= layers.frameGeometry().left());
        QCOMPARE(panel->currentLibraryPath(), libraryPath("a.cot"));

        // The target row is chosen first; its number becomes the new layer's SerialNumber, 4.
        layers.findChild<QTableWidget *>("tableWidget")->setCurrentCell(4, 0);
        selectItem(*panel, itemAt(*panel, 0, 0, 0));
        QSignalSpy spy(panel, &MaterialDepotWidget::allocateParams);
        Prompt::Answers answers({int(QMessageBox::Ok)});
        button(*panel, "ImportBtn")->click();
        QCOMPARE(spy.size(), 1);
        // The signal carries the stored map unchanged and the description, which becomes the
        // layer's name.
        QCOMPARE(spy[0][0].toMap(), params);
        QCOMPARE(spy[0][1].toString(), QStringLiteral("Deep cut"));
        QSettings layer(LayerFiles::pathFor("Deep cut"), QSettings::IniFormat);
        QCOMPARE(layer.value("Parameter/CodingSpeed").toInt(), 900);
        QCOMPARE(layer.value("Parameter/NumberMachining").toInt(), 3);
        // A new layer file is named after the description, while its position comes from the
        // selected table row.
        QCOMPARE(layer.value("Parameter/SerialNumber").toInt(), 4);
    }

    // A material value the layer's field cannot hold is not cut to the
    // field's range on its way in: the import is refused naming the field,
    // and no layer file is written. A value at the edge goes in as it is.
    void importRefusesValuesTheLayerCannotHold_data()
    {
        // A row gives only the keys it needs; the refusal text quotes the value as stored, even if
        // it is "abc".
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("refusal"); // empty: imported
        QTest::newRow("5000 kHz") << QVariantMap{{"Frequence", 5000}, {"Speed", 900}} << "频率(kHz)：5000，应在 1 … 2000 之间";
        QTest::newRow("2000 kHz") << QVariantMap{{"Frequence", 2000}, {"Speed", 900}} << QString();
        QTest::newRow("frequency no number") << QVariantMap{{"Frequence", "abc"}} << "频率(kHz)：abc，应在 1 … 2000 之间";
        QTest::newRow("20000 mm/s") << QVariantMap{{"Speed", 20000}} << "打标速度(mm/s)：20000，应在 > 0 … 10000 之间";
        QTest::newRow("power 150 %") << QVariantMap{{"Power", 150}} << "功率(%)：150，应在 0 … 100 之间";
        // A layer marks whole percent: 12.5 % would be marked at 12 %.
        QTest::newRow("power 12.5 %") << QVariantMap{{"Power", 12.5}}
                                      << "功率(%)：功率以 1% 为单位，12.5 不是整数（允许范围 0 … 100）";
        QTest::newRow("power 12 %") << QVariantMap{{"Power", 12}} << QString();
        // Mode 0 takes its count from LinePassTimes, so a zero there has to be named as the
        // layer's pass count.
        QTest::newRow("no line passes") << QVariantMap{{"Mode", 0}, {"LinePassTimes", 0}}
                                        << "加工次数：0，应在 1 … 1000000 之间";
    }
    void importRefusesValuesTheLayerCannotHold()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, refusal);
        setHistory({writeLibrary("a.cot", {"Alu/2.00 mm/Deep cut"}, params)}, "a");
        MaterialParWidget layers;
        auto *panel = layers.findChild<MaterialDepotWidget *>();
        QVERIFY(panel);
        layers.show();
        QTest::mouseClick(button(layers, "ImportMParamsBtn"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        layers.findChild<QTableWidget *>("tableWidget")->setCurrentCell(4, 0);
        selectItem(*panel, itemAt(*panel, 0, 0, 0));
        Prompt::Answers answers({int(QMessageBox::Ok)});
        QTest::mouseClick(button(*panel, "ImportBtn"), Qt::LeftButton);
        // Exactly one box in either case: the confirmation or the refusal.
        QCOMPARE(answers.requests().size(), 1);
        const QString text = answers.requests().first().text;
        if (refusal.isEmpty()) {
            QCOMPARE(text, QStringLiteral("已创建新图层 \"Deep cut\" 并分配参数！"));
            QSettings layer(LayerFiles::pathFor("Deep cut"), QSettings::IniFormat);
            QCOMPARE(layer.value("Parameter/Frequence").toDouble(), params.value("Frequence").toDouble());
            return;
        }
        QVERIFY2(text.startsWith(QStringLiteral("材料“Deep cut”的以下参数超出了图层允许的范围，未导入任何参数：")),
                 qPrintable(text));
        QVERIFY2(text.contains(refusal), qPrintable(text));
        // The refusal covers the entire entry: a valid Speed next to a bad frequency must not
        // reach a file on its own.
        QVERIFY(!QFile::exists(LayerFiles::pathFor("Deep cut")));
    }

    // The values of an entry the layer panel does not check itself (pulse
    // width, fill values, kerf offset) are checked as the parameter editor's
    // fields would: one it refuses is named with its material before
    // anything reaches a layer, and the library keeps it as stored.
    void importRefusesValuesTheEditorRefuses_data()
    {
        // named is a fragment expected in the message, either the field's caption or the refused
        // value itself.
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("named"); // empty: imported
        QTest::newRow("fill spacing 0") << QVariantMap{{"Mode", 1}, {"FillSpace", "0"}} << "间距";
        QTest::newRow("fill angle no number") << QVariantMap{{"Mode", 1}, {"FillAngle", "abc"}} << "abc";
        QTest::newRow("indentation 2000") << QVariantMap{{"Mode", 1}, {"Indentation", "2000"}} << "2000";
        QTest::newRow("pulse 5000 ns on MOPA") << QVariantMap{{"MaterialSource", 2}, {"Pulse", 5000}} << "5000";
        // The widest the controller's pulse table holds, and one past it.
        QTest::newRow("pulse 1024 ns on MOPA") << QVariantMap{{"MaterialSource", 2}, {"Pulse", 1024}} << "1024";
        QTest::newRow("pulse 1023 ns on MOPA") << QVariantMap{{"MaterialSource", 2}, {"Pulse", 1023}} << QString();
        QTest::newRow("kerf offset 9 mm") << QVariantMap{{"Mode", 0}, {"IncisionOffset", 9}} << "9";
        // A value is checked only where it has an effect: a spacing of 0 is let through while the
        // fill is switched off.
        QTest::newRow("hatch off: spacing unused")
            << QVariantMap{{"Mode", 1}, {"EnableFill", false}, {"FillSpace", "0"}} << QString();
        // Source 1 makes no use of the pulse width, so 5000, refused for source 2, passes here.
        QTest::newRow("pulse unused off MOPA") << QVariantMap{{"MaterialSource", 1}, {"Pulse", 5000}} << QString();
    }
    void importRefusesValuesTheEditorRefuses()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, named);
        // Gives each row a valid speed, leaving the value under test as the only possible reason
        // for a refusal.
        params.insert("Speed", 900);
        setHistory({writeLibrary("a.cot", {"Alu/2.00 mm/Deep cut"}, params)}, "a");
        // There is no layer window here, so a successful import shows as the emitted signal and
        // raises no box.
        MaterialDepotWidget panel;
        selectItem(panel, itemAt(panel, 0, 0, 0));
        QSignalSpy spy(&panel, &MaterialDepotWidget::allocateParams);
        Prompt::Answers answers({int(QMessageBox::Ok)});
        panel.on_ImportBtn_clicked();
        if (named.isEmpty()) {
            QCOMPARE(answers.requests().size(), 0);
            QCOMPARE(spy.size(), 1);
            return;
        }
        // The check comes before the signal; once emitted, a receiver could already have written
        // part of the entry.
        QCOMPARE(spy.size(), 0);
        QCOMPARE(answers.requests().size(), 1);
        const QString text = answers.requests().first().text;
        QVERIFY2(text.startsWith(QStringLiteral("材料“Deep cut”的以下参数超出允许范围，未导入任何参数：")),
                 qPrintable(text));
        QVERIFY2(text.contains(named), qPrintable(text));
        // Kept as stored, not mended.
        QCOMPARE(panel.getItemCuttingParams(itemAt(panel, 0, 0, 0)).dataMap,
                 MaterialLibraryFile::readLibraryEntries(libraryPath("a.cot")).value(0).params);
    }

    void importRefusals_data()
    {
        // -1 leaves the tree without a current row, 0 picks the material, and 2 the description.
        // The test library is written without parameters, so that last row has an empty map.
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing current") << -1 << "请先选择一个描述项！";
        QTest::newRow("material") << 0 << "请选择具体的描述项进行导入！";
        QTest::newRow("empty map") << 2 << "该配置项没有可分配的参数！";
    }
    void importRefusals()
    {
        QFETCH(int, depth);
        QFETCH(QString, message);
        setHistory({writeLibrary("a.cot", {"M/T/D"})}, "a");
        MaterialDepotWidget panel;
        if (depth >= 0)
            selectItem(panel, depth == 0 ? itemAt(panel, 0) : itemAt(panel, 0, 0, 0));
        QSignalSpy spy(&panel, &MaterialDepotWidget::allocateParams);
        Prompt::Answers answers({int(QMessageBox::Ok)});
        panel.on_ImportBtn_clicked();
        QCOMPARE(titles(answers), QStringList{message});
        QCOMPARE(spy.size(), 0);
    }

    void objectImport_data()
    {
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QVariantMap>("expected");
        // The values follow from the first shape: its dist of 2 becomes a FillSpace of 0.04, and
        // repeat 2 sets both pass counts. MaterialSource and IncisionOffset are the entry's own
        // and must be kept.
        QTest::newRow("with fill") << true
                                   << QVariantMap{{"Mode", 1}, {"EnableFill", true}, {"FillType", 0},
                                                  {"FillSpace", 0.04}, {"FillPassTimes", 2.0}, {"LinePassTimes", 2.0},
                                                  {"FillAngle", 45.0}, {"Indentation", 0.5}, {"FillMode", 3},
                                                  {"MaterialSource", 4}, {"IncisionOffset", 0.3}};
        // Without a fill, FillPassTimes stays at the entry's 9; only the line count is taken from
        // the shape.
        QTest::newRow("without fill") << false
                                      << QVariantMap{{"Mode", 0}, {"EnableFill", false}, {"FillPassTimes", 9},
                                                     {"LinePassTimes", 2.0}, {"MaterialSource", 4},
                                                     {"IncisionOffset", 0.3}};
    }
    void objectImport()
    {
        QFETCH(bool, fill);
        QFETCH(QVariantMap, expected);
        MaterialDepotWidget panel;
        addEntry(panel, "M", 1, "D");
        QStandardItem *item = itemAt(panel, 0, 0, 0);
        // Replaces the defaults with a few odd values, so that keys the import leaves alone can be
        // recognised.
        panel.setItemCuttingParams(item, CuttingParams{{{"MaterialSource", 4}, {"IncisionOffset", 0.3},
                                                        {"FillPassTimes", 9}, {"OutLine", true}}});
        QGraphicsItem *first = addShape(2, 2.0f, fill);
        QGraphicsItem *second = addShape(5, 4.0f, fill);
        m_quarvel->setSelecteds({first, second}, true);
        const auto selected = m_quarvel->selectedItems();
        QVERIFY(!selected.isEmpty());
        // The map's first entry is the one used, whichever it is.
        if (selected.firstKey() != first) {
            QCOMPARE(selected.firstKey(), second);
            expected["LinePassTimes"] = 5.0;
            if (fill) {
                expected["FillPassTimes"] = 5.0;
                expected["FillSpace"] = 0.08;
            }
        }
        Prompt::Answers answers({int(QMessageBox::Ok)});
        panel.on_ObjectParameterImportBtn_clicked();
        QCOMPARE(titles(answers), QStringList{"对象参数已成功导入到当前选中项！"});
        const QVariantMap map = panel.getItemCuttingParams(item).dataMap;
        // One is added on both sides because qFuzzyCompare doesn't work near zero, as with
        // FillType 0. The type is compared too, so an int where a double is expected fails.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(qFuzzyCompare(map.value(it.key()).toDouble() + 1, it.value().toDouble() + 1)
                         && map.value(it.key()).typeId() == it.value().typeId(),
                     qPrintable(it.key() + QStringLiteral(": ") + map.value(it.key()).toString()));
        // OutLine was set on the entry before and isn't supplied by the shape, so it has to
        // survive the import.
        QCOMPARE(map.value("OutLine").toBool(), true);
        QCOMPARE(item->data(MaterialLibraryFile::IconPathRole).toString(),
                 fill ? MaterialLibraryFile::fillIconPath() : MaterialLibraryFile::lineIconPath());
        QVERIFY(panel.isDirty()); // nothing linked: marked, not saved
    }

    void objectButtonFollowsTheCanvasInBothPanels()
    {
        // Built before the layer window, giving two independent panels that listen to the same
        // canvas.
        MaterialDepotWidget mainPanel;
        MaterialParWidget layers;
        auto *own = layers.findChild<MaterialDepotWidget *>();
        layers.show();
        button(layers, "ImportMParamsBtn")->click();
        // Asks relative to the panel, so the main panel's button can be checked although that
        // panel is never shown.
        auto shown = [](MaterialDepotWidget &panel) {
            return button(panel, "ObjectParameterImportBtn")->isVisibleTo(&panel);
        };
        QVERIFY(!shown(mainPanel));
        QVERIFY(!shown(*own));
        QGraphicsItem *shape = addShape(1, 1, false);
        m_quarvel->setSelected(shape, true);
        // Emitted by hand, as the panels learn of a new selection through this signal.
        emit m_quarvel->itemSelected();
        QVERIFY(shown(mainPanel));
        QVERIFY(shown(*own));
        m_quarvel->setSelected(shape, false);
        emit m_quarvel->itemSelected();
        QVERIFY(!shown(mainPanel));
        QVERIFY(!shown(*own));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after it, at
// the end of the file.
VELTRANE_TEST(TestMaterialDepotWidget)
#include "tst_MaterialDepotWidget.moc"
