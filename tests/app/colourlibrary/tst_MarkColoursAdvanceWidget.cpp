/*
 * Drives the colour library editor widget through its buttons, list and dialogs, and checks after
 * each action that the widget, its in-memory map and the INI file on disk agree. A test writes a
 * fixture library at the default path, opens the editor, calls showParamsList or openFor to fill
 * the list, then clicks and compares. Prompts would block inside the click, so a Prompt::Answers
 * holding the replies in the order they are asked has to exist before it. The on-disk state is
 * read back through a fresh ColourParamList or as raw bytes, never through the editor itself. All
 * tests share the one library path, which init() empties beforehand.
 */
#include "GeneralWidget/GeneralSettingWidget.h"
#include "GeneralWidget/Prompt.h"
#include "MarkColours/MarkColoursAdvanceWidget.h"
#include "MarkColours/ModifyColorsParameters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTimer>

#include <cerrno>
#include <functional>

#include "DiskFaults.h"
#include "KeepPicture.h"
#include "TestRegistry.h"

namespace {

// The order matters: enabledButtons() walks this list, so expected lists in the tests must name
// their buttons in the same order. colorBtn is left out because it only displays the colour and is
// expected to stay disabled.
const QStringList allButtons{"addBtn",          "ModifyColorBtn", "ModifyColorNameBtn", "ModifyMarkBtn",
                             "ModifyFillParam", "deleteBtn",      "ImportBtn",          "ExportBtn",
                             "okBtn"};

// Replies travel as QVariants so that button codes, file paths and colours can stand in one answer
// list; the enum goes in as a plain int.
QVariant answer(QMessageBox::StandardButton button)
{
    return int(button);
}

// Gives each index its own colour, for example 2 becomes (25, 20, 32), so an entry that ends up
// with a neighbour's colour is noticed. The red part reaches 255 at n = 25, the highest index that
// still gives a valid colour.
QColor colourOf(int n)
{
    return QColor(10 * n + 5, 20, 30 + n);
}

// Compared as text with the button's style sheet, so spacing and the final semicolon count.
// colourOf(0) gives "background-color: rgb(5, 20, 30);".
QString swatchOf(const QColor &c)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The marker keeps an absent file distinct from an empty one. Two absent files compare equal,
// which the export test without a library relies on.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces whatever the file held. It returns void because QVERIFY leaves the function with a bare
// return when it fails.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Finds the button by object name at any depth below the editor, so tests do not depend on how the
// widgets are nested.
QPushButton *button(QWidget &editor, const QString &name)
{
    return editor.findChild<QPushButton *>(name);
}

// Returns names in the order of allButtons, which lets a test compare the whole button state at
// once: a button wrongly enabled shows up as well as one wrongly disabled.
QStringList enabledButtons(QWidget &editor)
{
    QStringList names;
    for (const QString &name : allButtons)
        if (button(editor, name)->isEnabled())
            names << name;
    return names;
}

QListView *listOf(QWidget &editor)
{
    return editor.findChild<QListView *>(QStringLiteral("listView"));
}

// Reads the model behind the view, so the result is in row order. The cast requires the editor to
// keep its rows in a QStringListModel.
QStringList rowsShown(QWidget &editor)
{
    return qobject_cast<QStringListModel *>(listOf(editor)->model())->stringList();
}

// The selection model reports indexes in no promised row order, so they are sorted to make
// comparisons with a literal list stable.
QList<int> selectedRows(QWidget &editor)
{
    QList<int> rows;
    for (const QModelIndex &index : listOf(editor)->selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection with exactly the given rows and makes the first of them current. With an
// empty list only the selection is cleared; the current index stays where it was.
void selectRows(QWidget &editor, const QList<int> &rows)
{
    QListView *list = listOf(editor);
    list->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    // NoUpdate moves the current index without touching the selection; a selecting flag here could
    // undo the multiple selection just built.
    if (!rows.isEmpty())
        list->selectionModel()->setCurrentIndex(list->model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

// The style sheet stands for the colour shown. The tests expect an empty string whenever the
// selection is not exactly one row.
QString swatch(QWidget &editor)
{
    return button(editor, QStringLiteral("colorBtn"))->styleSheet();
}

} // namespace

// The colour library editor on fixture libraries in the test's data folder;
// prompts are answered through Prompt::Answers.
class TestMarkColoursAdvanceWidget : public QObject
{
    Q_OBJECT
private:
    // Set by init() to the path the editor uses by default, so fixture and editor work on the same
    // file without being told about each other.
    QString m_path;

    // Entries 0..count-1 named c<n>, speed 100(n+1), colour colourOf(n).
    void writeLibrary(int count)
    {
        // A count of 0 writes nothing, so a file that is absent stays absent and one written
        // beforehand stays as it was.
        const ColourParamList list(m_path);
        for (int n = 0; n < count; ++n) {
            MARK_PARAM mark;
            mark.SPEED = 100 * (n + 1);
            QVERIFY(list.saveMarkParam(n, mark));
            // The default fill record is written explicitly; entryDialogsWriteTheirRecord later
            // expects its angle of 0 on an entry nobody edited.
            QVERIFY(list.saveFillParam(n, fillParam()));
            QVERIFY(list.saveColor(n, colourOf(n)));
            QVERIFY(list.saveColorName(n, QStringLiteral("c%1").arg(n)));
        }
    }

    // Parses the file anew on each call, so comparing it with editor.colourParams() shows whether
    // memory and disk have drifted apart.
    QMap<int, colourParam> stored() const
    {
        return ColourParamList(m_path).read("MarkColoursAdvanceWidget");
    }

    // Map iteration follows ascending index, so the names come out in the order the list is
    // expected to show them.
    QStringList storedNames() const
    {
        QStringList names;
        for (const colourParam &entry : stored())
            names << entry.name;
        return names;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the library a previous one left behind.
    void init()
    {
        m_path = ColourParamList::defaultPath();
        // unwritableLibraryShowsWhatItHolds leaves the library read-only, and on Windows such a
        // file can resist deletion. Write permission is therefore restored before the folder is
        // removed; when there is no file the call fails and the result is ignored.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        QDir(QFileInfo(m_path).absolutePath()).removeRecursively();
        // The folder must exist again because QFile creates files but not their directories, and
        // writeText() would fail to open its target.
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    }

    // Covers the state right after loading: rows in index order, the first one selected, and
    // buttons and swatch already matching that selection without a click.
    void loadingSelectsTheFirstRow()
    {
        writeLibrary(3);
        MarkColoursAdvanceWidget editor;
        QCOMPARE(editor.windowTitle(), QStringLiteral("高级"));
        QCOMPARE(editor.filePath(), m_path);
        editor.showParamsList();
        QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1", "c2"}));
        QCOMPARE(selectedRows(editor), QList<int>{0});
        QCOMPARE(enabledButtons(editor), allButtons);
        QCOMPARE(swatch(editor), swatchOf(colourOf(0)));
        // The swatch button stays disabled even with an entry selected; the colour is changed
        // through ModifyColorBtn.
        QVERIFY(!button(editor, QStringLiteral("colorBtn"))->isEnabled());
    }

    // Three kinds of selection: none, one and several. Editing a single entry needs exactly one
    // row, deleting needs at least one, and adding is expected to be off while several are
    // selected.
    void buttonsFollowTheSelection_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QList<int>{} << QStringList{"addBtn", "ImportBtn", "ExportBtn", "okBtn"}
                              << QString();
        QTest::newRow("one") << QList<int>{2} << allButtons << swatchOf(colourOf(2));
        QTest::newRow("two") << QList<int>{0, 2} << QStringList{"deleteBtn", "ImportBtn", "ExportBtn", "okBtn"}
                             << QString();
    }
    void buttonsFollowTheSelection()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, enabled);
        QFETCH(QString, shown);
        writeLibrary(3);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        // Loading has already selected row 0, so the row with an empty selection really tests
        // clearing it, not just a list that never had one.
        selectRows(editor, rows);
        QCOMPARE(enabledButtons(editor), enabled);
        QCOMPARE(swatch(editor), shown);
        // The row count goes into the name so that the data rows, with 0, 1 and 2 rows selected,
        // keep separate pictures.
        keepPicture(&editor, QStringLiteral("colour-library-selection-%1").arg(rows.size()));
    }

    // The expected name carries the index plus one: index 10 is called 新颜色11 and index 0 is called
    // 新颜色1.
    void add_data()
    {
        QTest::addColumn<QByteArray>("library"); // empty: none
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("after ten") << QByteArray() << 10 << 10 << "新颜色11";
        QTest::newRow("no library") << QByteArray() << 0 << 0 << "新颜色1";
        // 2147483647 is the largest 32-bit int, so taking the highest index plus one would
        // overflow. The new entry is expected at the free index 0 instead.
        QTest::newRow("largest index taken") << QByteArray("[Item_2147483647_MarkParam]\nrgb=1, 1, 1\n") << 0 << 0
                                             << "新颜色1";
    }
    // Clicks the add button and checks the new entry in three places: the parsed file, the raw INI
    // groups, and the editor's map, list and selection.
    void add()
    {
        QFETCH(QByteArray, library);
        QFETCH(int, entries);
        QFETCH(int, index);
        QFETCH(QString, name);
        if (!library.isEmpty())
            writeText(m_path, library);
        writeLibrary(entries);
        // Only the row without any library gets here. The folder made by init() is taken away too,
        // so saving the entry depends on the editor creating it.
        if (library.isEmpty() && entries == 0) {
            // The editor makes the folder the first entry is written to.
            QDir(QFileInfo(m_path).absolutePath()).removeRecursively();
            // Qt Test also fails when an announced message does not arrive, so this line requires
            // the warning about the absent INI file as well as hiding it.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^INI 文件不存在："));
        }
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        button(editor, QStringLiteral("addBtn"))->click();

        const QMap<int, colourParam> file = stored();
        QVERIFY(file.contains(index));
        const colourParam entry = file.value(index);
        QCOMPARE(entry.name, name);
        // From here on the complete defaults of a new entry are pinned, so a change to any of them
        // has to be made here too.
        QCOMPARE(entry.color, QColor(0, 0, 0));
        QCOMPARE(entry.mark.SPEED, 1000.0);
        QCOMPARE(entry.mark.DDELAY, 400.0);
        QCOMPARE(entry.mark.DPI, 600.0);
        QCOMPARE(entry.mark.PLUSE, 100.0);
        QCOMPARE(entry.mark.FREQ, 30.0);
        QCOMPARE(entry.fill.enableFill, true);
        QCOMPARE(entry.fill.enableOutline, true);
        QCOMPARE(entry.fill.type, 0);
        QCOMPARE(entry.fill.dist, 0.04f);
        QCOMPARE(entry.fill.angle, 90.0);
        QCOMPARE(entry.fill.indent, 0.04);
        QCOMPARE(entry.fill.index, 0);
        // Reads the group names directly to show that both records of the entry were written,
        // which the parsed values alone would not prove if the reader filled in defaults.
        const QStringList groups = QSettings(m_path, QSettings::IniFormat).childGroups();
        QVERIFY(groups.contains(QStringLiteral("Item_%1_MarkParam").arg(index)));
        QVERIFY(groups.contains(QStringLiteral("Item_%1_FillParam").arg(index)));

        QCOMPARE(editor.colourParams().keys(), file.keys());
        // Rows are positions in the ordered map, not indexes. With keys 0 to 9 present, key 10
        // lies ten steps from the start and so stands in row 10; with gaps in the keys the two
        // numbers would differ.
        const int row = int(std::distance(file.cbegin(), file.constFind(index)));
        QCOMPARE(rowsShown(editor).value(row), name);
        QCOMPARE(selectedRows(editor), QList<int>{row});
        // Selected and current row are separate in Qt, so both are checked to have moved to the
        // new entry.
        QCOMPARE(listOf(editor)->currentIndex().row(), row);
        QCOMPARE(swatch(editor), swatchOf(Qt::black));
    }

    // The question names the colour when one row is selected and gives the number when there are
    // several. The declined row repeats the two-row case to show that only the reply makes the
    // difference.
    void remove_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("two rows") << QList<int>{1, 2} << int(QMessageBox::Yes)
                                  << "确定要删除选中的 2 个颜色吗？此操作不可撤销。"
                                  << QStringList{"c0", "c3", "c4"};
        QTest::newRow("one row") << QList<int>{3} << int(QMessageBox::Yes) << "确定要删除颜色\"c3\"吗？此操作不可撤销。"
                                 << QStringList{"c0", "c1", "c2", "c4"};
        QTest::newRow("declined") << QList<int>{1, 2} << int(QMessageBox::No)
                                  << "确定要删除选中的 2 个颜色吗？此操作不可撤销。"
                                  << QStringList{"c0", "c1", "c2", "c3", "c4"};
    }
    void remove()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, reply);
        QFETCH(QString, question);
        QFETCH(QStringList, remaining);
        writeLibrary(5);
        // Taken before the editor opens, so the declined case also shows that merely loading the
        // library does not rewrite it.
        const QByteArray before = bytesOf(m_path);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        selectRows(editor, rows);
        // The reply has to be in place before the click, because the confirmation is asked from
        // inside it.
        Prompt::Answers answers({reply});
        button(editor, QStringLiteral("deleteBtn"))->click();

        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("确认删除"));
        QCOMPARE(answers.requests().first().text, question);
        QCOMPARE(rowsShown(editor), remaining);
        QCOMPARE(storedNames(), remaining);
        // Declining must leave the file identical byte for byte and keep the selection, so the
        // user can carry on with the same rows.
        if (reply != int(QMessageBox::Yes)) {
            QCOMPARE(bytesOf(m_path), before);
            QCOMPARE(selectedRows(editor), rows);
            return;
        }
        // Renumbered without gaps, each entry with its own values.
        const QMap<int, colourParam> file = stored();
        QCOMPARE(file.keys().size(), remaining.size());
        // As many distinct keys as names remain, and the last is one less than that number, so
        // keys counted from 0 have no gap: three entries must be 0, 1 and 2.
        QCOMPARE(file.lastKey(), remaining.size() - 1);
        for (const colourParam &entry : file) {
            // The original index is recovered from the name. After rows 1 and 2 are deleted, c3
            // sits at index 1 but must still have speed 400 and colourOf(3), so renumbering has to
            // move whole records together.
            const int old = entry.name.mid(1).toInt();
            QCOMPARE(entry.mark.SPEED, 100.0 * (old + 1));
            QCOMPARE(entry.color, colourOf(old));
        }
        // After a deletion no row is selected automatically, so a second press cannot delete a
        // neighbour; the delete button is off as well.
        QCOMPARE(selectedRows(editor), QList<int>{});
        QCOMPARE(enabledButtons(editor), (QStringList{"addBtn", "ImportBtn", "ExportBtn", "okBtn"}));
        QCOMPARE(swatch(editor), QString());
    }

    // Slots are given by name since the test invokes them directly. Deleting has its own wording,
    // the four editing actions share one.
    void withoutSelectionSaysSo_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("notice");
        const QString pick = QStringLiteral("请先选择一个颜色项");
        QTest::newRow("colour") << QByteArray("on_ModifyColorBtn_clicked") << pick;
        QTest::newRow("name") << QByteArray("on_ModifyColorNameBtn_clicked") << pick;
        QTest::newRow("marking") << QByteArray("on_ModifyMarkBtn_clicked") << pick;
        QTest::newRow("fill") << QByteArray("on_ModifyFillParam_clicked") << pick;
        QTest::newRow("delete") << QByteArray("on_deleteBtn_clicked") << QStringLiteral("请先选择要删除的颜色项");
    }
    void withoutSelectionSaysSo()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, notice);
        writeLibrary(2);
        const QByteArray before = bytesOf(m_path);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        // showParamsList() selects the first row. Refreshing the list view afterwards leaves no
        // valid current index, which the next check confirms before the slot runs.
        editor.refreshListView();
        QVERIFY(!listOf(editor)->currentIndex().isValid());
        Prompt::Answers answers({answer(QMessageBox::Ok)});
        // With nothing selected these buttons are disabled and a click would do nothing, so the
        // slot is called through the meta-object to reach its own check.
        QVERIFY(QMetaObject::invokeMethod(&editor, slot.constData()));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("提示"));
        QCOMPARE(answers.requests().first().text, notice);
        // No editing dialog may have been created behind the notice; one is looked up by object
        // name, the other by type.
        QVERIFY(editor.findChildren<QWidget *>(QStringLiteral("ModifyColorsParameters")).isEmpty());
        QVERIFY(editor.findChildren<GeneralSettingWidget *>().isEmpty());
        QCOMPARE(bytesOf(m_path), before);
    }

    // One box of each kind: a notice with a single button and a question with two. Here the real
    // message box is shown, so the captions the user reads can be checked.
    void boxesSpeakTheEditorsWords_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("notice") << QByteArray("on_ModifyColorBtn_clicked") << QList<int>{} << "提示"
                                << QStringList{"确定"};
        QTest::newRow("question") << QByteArray("on_deleteBtn_clicked") << QList<int>{0} << "确认删除"
                                  << QStringList{"确定", "取消"};
    }
    void boxesSpeakTheEditorsWords()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QList<int>, rows);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        writeLibrary(2);
        const QByteArray before = bytesOf(m_path);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        editor.refreshListView();
        selectRows(editor, rows);
        QString seenTitle;
        QStringList seenButtons;
        // The real box, read and dismissed from inside its own event loop.
        std::function<void()> answer = [&] {
            // The timer may fire before the box is up. In that case there is no active modal
            // message box yet and the function schedules itself again in 10 ms. It is a
            // std::function captured by reference so that it can name itself.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, answer);
                return;
            }
            seenTitle = box->windowTitle();
            keepPicture(box, QStringLiteral("colour-library-box-%1").arg(QLatin1String(QTest::currentDataTag())));
            for (QAbstractButton *b : box->buttons())
                seenButtons << b->text();
            // Rejecting ends the box's event loop, which lets the invokeMethod call below return.
            // For the question it also counts as a refusal, so the file must stay unchanged.
            box->reject();
        };
        // Queued before the slot is invoked, because that call blocks in the box until something
        // running in its event loop closes it.
        QTimer::singleShot(0, answer);
        QVERIFY(QMetaObject::invokeMethod(&editor, slot.constData()));
        QCOMPARE(seenTitle, title);
        // Platforms and styles order dialog buttons differently, so both lists are sorted and only
        // the captions are compared.
        seenButtons.sort();
        buttons.sort();
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(bytesOf(m_path), before);
    }

    // An empty name is not accepted: the entry keeps c1 and nothing is written.
    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("new name") << "深红" << "深红";
        QTest::newRow("empty") << "" << "c1";
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        writeLibrary(3);
        const QByteArray before = bytesOf(m_path);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        selectRows(editor, {1});
        button(editor, QStringLiteral("ModifyColorNameBtn"))->click();
        // The QPointer becomes null when the dialog is destroyed, which is what the last line of
        // the test waits for.
        QPointer<GeneralSettingWidget> input = editor.findChild<GeneralSettingWidget *>();
        QVERIFY(input && input->isVisible());
        QCOMPARE(input->windowTitle(), QStringLiteral("设置颜色名称"));
        auto *line = input->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        // The dialog must open with the current name filled in; otherwise confirming without
        // typing would count as an empty name.
        QCOMPARE(line->text(), QStringLiteral("c1"));
        line->setText(typed);
        input->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();

        QCOMPARE(editor.colourParams().value(1).name, name);
        QCOMPARE(rowsShown(editor).value(1), name);
        QCOMPARE(stored().value(1).name, name);
        // For an empty name the parsed value alone could hide a rewrite with the same contents, so
        // the bytes are compared. After a real rename the list has changed, and the row must still
        // be selected.
        if (typed.isEmpty())
            QCOMPARE(bytesOf(m_path), before);
        else
            QCOMPARE(selectedRows(editor), QList<int>{1});
        // Destruction may come only after control returns to the event loop, so this keeps
        // processing events until the pointer clears or the wait times out.
        QTRY_VERIFY(!input);
    }

    // An invalid QColor is what Qt's colour dialog returns on cancel, so the second row stands for
    // a user who backs out.
    void recolour_data()
    {
        QTest::addColumn<QColor>("chosen");
        QTest::newRow("accepted") << QColor(12, 34, 56);
        QTest::newRow("cancelled") << QColor();
    }
    void recolour()
    {
        QFETCH(QColor, chosen);
        writeLibrary(3);
        const QByteArray before = bytesOf(m_path);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        selectRows(editor, {2});
        // QColor belongs to Qt GUI while QVariant is in Qt Core, so the colour is wrapped with
        // fromValue().
        Prompt::Answers answers({QVariant::fromValue(chosen)});
        button(editor, QStringLiteral("ModifyColorBtn"))->click();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().kind, Prompt::Kind::Colour);
        QCOMPARE(answers.requests().first().title, QStringLiteral("选择颜色"));
        // The request's text carries the starting colour in #rrggbb form. For entry 2 that is (25,
        // 20, 32), or #191420.
        QCOMPARE(answers.requests().first().text, colourOf(2).name());

        const QColor expected = chosen.isValid() ? chosen : colourOf(2);
        QCOMPARE(editor.colourParams().value(2).color, expected);
        QCOMPARE(swatch(editor), swatchOf(expected));
        // The accepted colour is read back through QSettings as a raw value: an unquoted
        // comma-separated INI value comes back as a string list, so this pins the stored form as
        // three separate numbers.
        if (chosen.isValid())
            QCOMPARE(QSettings(m_path, QSettings::IniFormat).value("Item_2_MarkParam/rgb").toStringList(),
                     (QStringList{"12", "34", "56"}));
        else
            QCOMPARE(bytesOf(m_path), before);
        QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1", "c2"}));
    }

    // Guards against an action taking its entry from currentIndex() instead of the selection; the
    // user would see one colour in the swatch and change another.
    void actsOnTheSelectedRowRatherThanTheCurrentOne()
    {
        writeLibrary(3);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        // What a Ctrl-click that deselects row 2 leaves: row 0 selected, row 2 current.
        selectRows(editor, {0});
        QListView *list = listOf(editor);
        list->selectionModel()->setCurrentIndex(list->model()->index(2, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(swatch(editor), swatchOf(colourOf(0)));
        Prompt::Answers answers({QVariant::fromValue(QColor(1, 2, 3))});
        button(editor, QStringLiteral("ModifyColorBtn"))->click();
        // Entry 0 takes the new colour and entry 2, the current one, keeps its own. Checking only
        // the first would miss a write to both.
        QCOMPARE(stored().value(0).color, QColor(1, 2, 3));
        QCOMPARE(stored().value(2).color, colourOf(2));
    }

    // Edits the marking and then the fill parameters of one entry, to show that each dialog saves
    // its own part and leaves the other part and the other entries alone.
    void entryDialogsWriteTheirRecord()
    {
        writeLibrary(3);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        selectRows(editor, {1});

        button(editor, QStringLiteral("ModifyMarkBtn"))->click();
        QPointer<ModifyColorsParameters> dialog = editor.findChild<ModifyColorsParameters *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("修改标刻参数"));
        auto *speed = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_speed"));
        // Entry 1 was written with speed 100 * (1 + 1), so 200 shows the dialog was filled from
        // the selected row.
        QCOMPARE(speed->text(), QStringLiteral("200"));
        speed->setText(QStringLiteral("1500"));
        dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        // The first dialog has to be gone before the second opens: both have the same type, and
        // findChild() could otherwise return the old one.
        QTRY_VERIFY(!dialog);
        QCOMPARE(editor.colourParams().value(1).mark.SPEED, 1500.0);
        QCOMPARE(stored().value(1).mark.SPEED, 1500.0);

        button(editor, QStringLiteral("ModifyFillParam"))->click();
        dialog = editor.findChild<ModifyColorsParameters *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("修改填充参数"));
        dialog->findChild<QLineEdit *>(QStringLiteral("AngleLineEdit"))->setText(QStringLiteral("45"));
        dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        QTRY_VERIFY(!dialog);
        QCOMPARE(editor.colourParams().value(1).fill.angle, 45.0);
        QCOMPARE(stored().value(1).fill.angle, 45.0);
        // Saving the fill must not put back the marking values loaded at the start; the speed
        // entered a moment ago has to survive.
        QCOMPARE(stored().value(1).mark.SPEED, 1500.0);
        // Neither the list nor the other entries change.
        QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1", "c2"}));
        QCOMPARE(stored().value(0).fill.angle, 0.0);
        QCOMPARE(selectedRows(editor), QList<int>{1});
    }

    void import_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("confirmed") << int(QMessageBox::Yes);
        QTest::newRow("declined") << int(QMessageBox::No);
    }
    void import()
    {
        QFETCH(int, reply);
        // The library's entries c0 and c1 share no name with the file to import, so the rows on
        // show tell which of the two is loaded.
        writeLibrary(2);
        const QByteArray before = bytesOf(m_path);
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath("picked.ini");
        // The indexes 0, 2 and 5 have gaps on purpose, so rows and indexes differ after the
        // import.
        writeText(source, "[Item_0_MarkParam]\nCOLOR_NAME=a\nrgb=1, 1, 1\n[Item_2_MarkParam]\nCOLOR_NAME=b\nrgb=2, 2, 2\n"
                          "[Item_5_MarkParam]\nCOLOR_NAME=e\nrgb=5, 5, 5\n");
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        // Replies are used in order: the file picked, the confirmation, the closing notice. When
        // the import is declined the third is never asked for.
        Prompt::Answers answers({source, reply, answer(QMessageBox::Ok)});
        button(editor, QStringLiteral("ImportBtn"))->click();

        const QList<Prompt::Request> asked = answers.requests();
        QCOMPARE(asked.first().kind, Prompt::Kind::OpenFile);
        QCOMPARE(asked.first().title, QStringLiteral("导入色号配置"));
        QCOMPARE(asked.first().filter, QStringLiteral("配置文件 (*.ini)"));
        QCOMPARE(asked.at(1).title, QStringLiteral("确认导入"));
        QCOMPARE(asked.at(1).text, QStringLiteral("导入新配置将覆盖当前所有色号设置。\n此操作不可撤销，确定继续吗？"));
        if (reply != int(QMessageBox::Yes)) {
            QCOMPARE(asked.size(), 2);
            QCOMPARE(bytesOf(m_path), before);
            QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1"}));
            return;
        }
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(2).text, QStringLiteral("配置文件导入成功！界面已刷新。"));
        // Import takes over the file byte for byte, so the gaps in its numbering remain; deletion,
        // by contrast, renumbers.
        QCOMPARE(bytesOf(m_path), bytesOf(source));
        QCOMPARE(rowsShown(editor), (QStringList{"a", "b", "e"}));
        QCOMPARE(selectedRows(editor), QList<int>{0});

        // The third row stands for entry 5.
        selectRows(editor, {2});
        // Row 2 must resolve to index 5, the third key of 0, 2 and 5. Using the row number as the
        // index would show entry b with (2, 2, 2).
        QCOMPARE(swatch(editor), swatchOf(QColor(5, 5, 5)));
        button(editor, QStringLiteral("ModifyColorNameBtn"))->click();
        GeneralSettingWidget *input = editor.findChild<GeneralSettingWidget *>();
        QVERIFY(input);
        input->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("five"));
        input->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        // Renaming has to write back under index 5 without closing the gaps or creating an entry
        // 3.
        QCOMPARE(stored().keys(), (QList<int>{0, 2, 5}));
        QCOMPARE(stored().value(5).name, QStringLiteral("five"));
        QCOMPARE(stored().value(2).name, QStringLiteral("b"));
    }

    // One path does not exist at all; the other exists but is a directory, so it gets past an
    // existence check and fails only when read.
    void unusableImportSourceIsNamed_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("notice");
        QTest::newRow("missing") << "none.ini" << "选中的文件无效。";
        QTest::newRow("a folder") << "folder.ini" << "无法读取源文件：";
    }
    void unusableImportSourceIsNamed()
    {
        QFETCH(QString, source);
        QFETCH(QString, notice);
        writeLibrary(2);
        const QByteArray before = bytesOf(m_path);
        QTemporaryDir elsewhere;
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("folder.ini")));
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        // The confirmation comes before the source is examined, so a bad file still uses all three
        // replies.
        Prompt::Answers answers({elsewhere.filePath(source), answer(QMessageBox::Yes), answer(QMessageBox::Ok)});
        button(editor, QStringLiteral("ImportBtn"))->click();
        QCOMPARE(answers.requests().size(), 3);
        // Only the beginning is fixed, because the read error is followed by details that vary.
        QVERIFY2(answers.requests().at(2).text.startsWith(notice), qPrintable(answers.requests().at(2).text));
        QCOMPARE(bytesOf(m_path), before);
        QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1"}));
    }

    // The source is fine here and the writing fails. The old library must survive whole, so the
    // import may not empty it before the new contents are known to be written.
    void failedImportKeepsTheLibrary()
    {
        writeLibrary(2);
        const QByteArray before = bytesOf(m_path);
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath("big.ini");
        QByteArray big;
        for (int n = 0; n < 100; ++n)
            big += QStringLiteral("[Item_%1_MarkParam]\nCOLOR_NAME=n%1\n").arg(n).toUtf8();
        writeText(source, big);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        Prompt::Answers answers({source, answer(QMessageBox::Yes), answer(QMessageBox::Ok)});
        {
            // The disk is full when the library itself is written.
            const DiskFaults::WriterFault full(ENOSPC, QFileInfo(m_path).fileName());
            // The fault applies to the library's file name only, so the source stays readable, and
            // it ends with this block, before the results are read back.
            button(editor, QStringLiteral("ImportBtn"))->click();
        }
        QCOMPARE(answers.requests().size(), 3);
        const QString notice = answers.requests().at(2).text;
        QVERIFY2(notice.startsWith(QStringLiteral("无法写入配置文件："))
                     && notice.contains(QStringLiteral("磁盘空间已满")),
                 qPrintable(notice));
        QCOMPARE(bytesOf(m_path), before);
        QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1"}));
    }

    // A file holding a value the entry dialog would refuse is refused whole
    // on import: the box names the file, the colour, the field and the
    // value, and the library and the list stay as they were. A hatch
    // spacing of 0 with the hatch off is an entry's default and is taken.
    void importRefusesValuesTheRulesRefuse_data()
    {
        // Each row lists the pieces the notice must contain, typically the colour's index and
        // name, the field label, the value found and the allowed range. An empty list marks a file
        // that must be accepted.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("frequency below")
            << QByteArray("[Item_0_MarkParam]\nCOLOR_NAME=teal\nFREQ=-5\nrgb=1, 1, 1\n")
            << QStringList{"色号 0“teal”", "频率(kHz)", "-5", "1 … 2000"};
        // 1e308 is still a finite double, so it has to be caught by the range and not by a test
        // for infinity. The colour named must be 3, not the valid entry 0 before it.
        QTest::newRow("power far beyond")
            << QByteArray("[Item_0_MarkParam]\nCOLOR_NAME=a\nrgb=1, 1, 1\n[Item_3_MarkParam]\nCOLOR_NAME=hot\nPOWER_MIN=1e308\n")
            << QStringList{"色号 3“hot”", "功率%", "0 … 100"};
        // Without a COLOR_NAME the index is followed directly by the colon, with no empty quotes
        // in between.
        QTest::newRow("power above")
            << QByteArray("[Item_2_MarkParam]\nPOWER_MIN=500\n") << QStringList{"色号 2：", "功率%", "500"};
        // nan compares false with everything, so a pair of "less than minimum" and "greater than
        // maximum" tests would let it through. The notice is expected to give the INI key SPEED.
        QTest::newRow("speed not a number")
            << QByteArray("[Item_1_MarkParam]\nSPEED=nan\n") << QStringList{"色号 1", "SPEED"};
        QTest::newRow("speed 0") << QByteArray("[Item_1_MarkParam]\nSPEED=0\n")
                                 << QStringList{"色号 1", "速度(mm/s)", "0"};
        QTest::newRow("count 0") << QByteArray("[Item_4_MarkParam]\nREPEAT=0\n")
                                 << QStringList{"色号 4", "标刻次数", "0"};
        QTest::newRow("delay beyond") << QByteArray("[Item_5_MarkParam]\nCOLOR_NAME=slow\nDDELAY=5000\n")
                                      << QStringList{"色号 5“slow”", "延时", "5000", "0 … 2000"};
        QTest::newRow("delay below") << QByteArray("[Item_5_MarkParam]\nDDELAY=-1\n")
                                     << QStringList{"色号 5", "延时", "-1"};
        QTest::newRow("built-in name shown translated")
            << QByteArray("[Item_1_MarkParam]\nCOLOR_NAME=黄色\nFREQ=5000\n")
            << QStringList{"色号 1“黄色”", "频率(kHz)", "5000"};
        // Spacing 0 is refused only because the fill is on; the last row has the same spacing with
        // the fill off and passes.
        QTest::newRow("hatch spacing 0")
            << QByteArray("[Item_0_MarkParam]\nrgb=1, 1, 1\n[Item_0_FillParam]\nenableFill=true\ndist=0\n")
            << QStringList{"色号 0", "填充间距", "0"};
        // The value is shown written out as 1000000000, not in the exponent form used in the file.
        QTest::newRow("hatch angle beyond")
            << QByteArray("[Item_0_FillParam]\nenableFill=true\ndist=0.1\nangle=1e9\n")
            << QStringList{"色号 0", "填充角度", "1000000000"};
        // Checking goes on after the first bad entry, so the user learns of entries 0 and 7 from a
        // single attempt.
        QTest::newRow("two colours, both named")
            << QByteArray("[Item_0_MarkParam]\nCOLOR_NAME=a\nFREQ=-5\n[Item_7_MarkParam]\nCOLOR_NAME=b\nSPEED=20000\n")
            << QStringList{"色号 0“a”", "频率(kHz)", "色号 7“b”", "速度(mm/s)", "20000"};
        QTest::newRow("spacing 0, hatch off: taken")
            << QByteArray("[Item_0_MarkParam]\nCOLOR_NAME=z\nrgb=1, 1, 1\n[Item_0_FillParam]\nenableFill=false\ndist=0\n")
            << QStringList();
    }
    void importRefusesValuesTheRulesRefuse()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, named);
        writeLibrary(2);
        const QByteArray before = bytesOf(m_path);
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath("hand-edited.ini");
        writeText(source, file);
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        Prompt::Answers answers({source, answer(QMessageBox::Yes), answer(QMessageBox::Ok)});
        button(editor, QStringLiteral("ImportBtn"))->click();
        QCOMPARE(answers.requests().size(), 3);
        const QString notice = answers.requests().at(2).text;
        // An accepted file is copied unchanged, so the zero spacing is neither corrected nor
        // dropped.
        if (named.isEmpty()) {
            QCOMPARE(notice, QStringLiteral("配置文件导入成功！界面已刷新。"));
            QCOMPARE(bytesOf(m_path), file);
            return;
        }
        // The path is expected in the platform's own form, with backslashes on Windows, while Qt
        // uses forward slashes internally.
        QVERIFY2(notice.contains(QDir::toNativeSeparators(source)), qPrintable(notice));
        // Pieces are looked for one by one, so the wording around them may change without touching
        // the table.
        for (const QString &part : named)
            QVERIFY2(notice.contains(part), qPrintable(part + QStringLiteral(" not in: ") + notice));
        QVERIFY2(notice.endsWith(QStringLiteral("当前色号设置未更改。")), qPrintable(notice));
        QCOMPARE(bytesOf(m_path), before);
        QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1"}));
    }

    // An empty notice means that no second box may appear, which is the case when the file choice
    // is cancelled.
    void exportCopiesTheLibrary_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<QString>("target"); // "library": its own path, "": cancelled
        QTest::addColumn<QString>("notice");
        QTest::newRow("elsewhere") << true << "out.ini" << "配置文件已成功导出！";
        QTest::newRow("onto itself") << true << "library" << "配置文件已成功导出！";
        QTest::newRow("no library") << false << "out.ini" << "未找到当前配置文件，无法导出。";
        QTest::newRow("cancelled") << true << "" << "";
    }
    void exportCopiesTheLibrary()
    {
        QFETCH(bool, library);
        QFETCH(QString, target);
        QFETCH(QString, notice);
        if (library)
            writeLibrary(3);
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^INI 文件不存在："));
        // Without a library this holds the "<missing>" marker, so the later comparison also shows
        // that exporting does not create one.
        const QByteArray before = bytesOf(m_path);
        QTemporaryDir elsewhere;
        // A cancelled choice is passed as a null QString; any other target lies in the temporary
        // folder, apart from the library's own path.
        const QString path = target == QLatin1String("library") ? m_path
                                                                 : (target.isEmpty() ? QString() : elsewhere.filePath(target));
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        Prompt::Answers answers({path, answer(QMessageBox::Ok)});
        button(editor, QStringLiteral("ExportBtn"))->click();

        const QList<Prompt::Request> asked = answers.requests();
        QCOMPARE(asked.first().kind, Prompt::Kind::SaveFile);
        QCOMPARE(asked.first().title, QStringLiteral("导出色号配置"));
        QCOMPARE(asked.first().text, QStringLiteral("ColourParamList.ini"));
        QCOMPARE(asked.first().filter, QStringLiteral("配置文件 (*.ini)"));
        // The spare OK reply stays unused on cancel, so the number of requests is what tells the
        // two cases apart.
        QCOMPARE(asked.size(), notice.isEmpty() ? 1 : 2);
        if (!notice.isEmpty())
            QCOMPARE(asked.at(1).text, notice);
        // Matters most when exporting onto the library itself: opening the target for writing, or
        // deleting it first, would destroy the source before it was copied.
        QCOMPARE(bytesOf(m_path), before);
        // A failed export must leave no file behind; bytesOf() then reports the marker for the
        // target.
        if (!path.isEmpty())
            QCOMPARE(bytesOf(path), library ? before : QByteArray("<missing>"));
    }

    // One row for each way of changing the library. The replies are those asked for before the
    // failure notice: a colour, a confirmation, or nothing.
    void unwritableLibraryShowsWhatItHolds_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QVariantList>("replies"); // before the notice
        QTest::newRow("add") << QByteArray("add") << QVariantList{};
        QTest::newRow("rename") << QByteArray("rename") << QVariantList{};
        QTest::newRow("recolour") << QByteArray("recolour") << QVariantList{QVariant::fromValue(QColor(9, 9, 9))};
        QTest::newRow("marking") << QByteArray("marking") << QVariantList{};
        QTest::newRow("delete") << QByteArray("delete") << QVariantList{answer(QMessageBox::Yes)};
    }
    void unwritableLibraryShowsWhatItHolds()
    {
        QFETCH(QByteArray, action);
        QFETCH(QVariantList, replies);
        writeLibrary(3);
        const QByteArray before = bytesOf(m_path);
        // The library stays readable, so the editor loads as usual and only the save fails. init()
        // gives the write permission back for the next test.
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        MarkColoursAdvanceWidget editor;
        editor.showParamsList();
        selectRows(editor, {1});
        // The failure notice comes last whatever the action, so its OK goes after the action's own
        // replies.
        Prompt::Answers answers(replies + QVariantList{answer(QMessageBox::Ok)});
        if (action == "add") {
            button(editor, QStringLiteral("addBtn"))->click();
        } else if (action == "rename") {
            button(editor, QStringLiteral("ModifyColorNameBtn"))->click();
            GeneralSettingWidget *input = editor.findChild<GeneralSettingWidget *>();
            input->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("x"));
            input->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        } else if (action == "recolour") {
            button(editor, QStringLiteral("ModifyColorBtn"))->click();
        } else if (action == "marking") {
            button(editor, QStringLiteral("ModifyMarkBtn"))->click();
            ModifyColorsParameters *dialog = editor.findChild<ModifyColorsParameters *>();
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_speed"))->setText(QStringLiteral("9"));
            dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        } else {
            button(editor, QStringLiteral("deleteBtn"))->click();
        }

        const QList<Prompt::Request> asked = answers.requests();
        // Exactly one box beyond the expected ones: a failure must be reported, and not once for
        // each value that could not be saved.
        QCOMPARE(asked.size(), replies.size() + 1);
        QCOMPARE(asked.last().title, QStringLiteral("提示"));
        // The file and why: the library carries no write permission.
        QCOMPARE(asked.last().text, QStringLiteral("无法写入配置文件：%1\n文件为只读或已被锁定").arg(m_path));
        QCOMPARE(bytesOf(m_path), before);
        // The editor has to drop the attempted change as well. No fourth row, no name x, no speed
        // 9 and no new colour may remain on screen or in memory when the file does not have them.
        QCOMPARE(rowsShown(editor), (QStringList{"c0", "c1", "c2"}));
        QCOMPARE(editor.colourParams().keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(editor.colourParams().value(1).mark.SPEED, 200.0);
        QCOMPARE(editor.colourParams().value(1).color, colourOf(1));
    }

    // Both ways of closing must behave alike, since the page refreshes its colours from the
    // signal.
    void closingTellsThePageOnce_data()
    {
        QTest::addColumn<bool>("okButton");
        QTest::newRow("OK button") << true;
        QTest::newRow("close button") << false;
    }
    void closingTellsThePageOnce()
    {
        QFETCH(bool, okButton);
        writeLibrary(2);
        const QByteArray before = bytesOf(m_path);
        QWidget page;
        // Unlike the other tests, the editor is created by openFor(), which is expected to show it
        // as an application-modal window with the page as parent and the list already filled.
        QPointer<MarkColoursAdvanceWidget> editor = MarkColoursAdvanceWidget::openFor(&page);
        QCOMPARE(editor->parentWidget(), &page);
        QVERIFY(editor->isVisible());
        QVERIFY(editor->isWindow());
        QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
        QCOMPARE(rowsShown(*editor), (QStringList{"c0", "c1"}));
        // Attached after opening, so only signals sent while closing are counted.
        QSignalSpy reload(editor.data(), &MarkColoursAdvanceWidget::updateColorsCombobox);
        if (okButton)
            button(*editor, QStringLiteral("okBtn"))->click();
        else
            QVERIFY(editor->close());
        // Exactly one: the OK button also ends in closing the window, so emitting in both places
        // would reload the page twice.
        QCOMPARE(reload.count(), 1);
        // The window is hidden but still exists at this point, so the checks after it can use the
        // pointer.
        QVERIFY(editor);
        QVERIFY(!editor->isVisible());
        QCOMPARE(bytesOf(m_path), before);
    }

    // Checks what is actually drawn instead of only the model and style sheet, with names that
    // include one long enough to strain the row layout.
    void showsNamesAndTheSelectedColour()
    {
        const ColourParamList list(m_path);
        const QList<QColor> colours{QColor(230, 40, 120), QColor(250, 210, 30), QColor(40, 200, 220),
                                    QColor(30, 60, 220)};
        const QStringList names{"粉色", "黄色", "一个名字很长的颜色条目", "蓝色"};
        for (int n = 0; n < colours.size(); ++n) {
            QVERIFY(list.saveMarkParam(n, MARK_PARAM()));
            QVERIFY(list.saveColor(n, colours.at(n)));
            QVERIFY(list.saveColorName(n, names.at(n)));
        }
        QWidget page;
        MarkColoursAdvanceWidget *editor = MarkColoursAdvanceWidget::openFor(&page);
        // Row rectangles and the painted swatch mean something only after the window has been laid
        // out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        selectRows(*editor, {2});

        QListView *view = listOf(*editor);
        // Each row must start below the one before it, so overlapping rows or entries placed side
        // by side would fail.
        for (int row = 0; row < names.size(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            QCOMPARE(index.data().toString(), names.at(row));
            if (row > 0)
                QVERIFY(view->visualRect(index).top() > view->visualRect(view->model()->index(row - 1, 0)).top());
        }
        QPushButton *swatchButton = button(*editor, QStringLiteral("colorBtn"));
        const QImage picture = swatchButton->grab().toImage();
        // Samples the middle of the rendered button, away from any border, to show that the style
        // sheet really takes effect on a disabled button.
        QCOMPARE(QColor(picture.pixel(picture.rect().center())), colours.at(2));
        keepPicture(editor, QStringLiteral("colour-library-editor"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would not be linked.
VELTRANE_TEST(TestMarkColoursAdvanceWidget)
#include "tst_MarkColoursAdvanceWidget.moc"
