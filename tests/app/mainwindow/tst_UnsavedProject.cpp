/*
 * Puts unsaved work in the main window, sets off each way of replacing the project or ending the
 * program, and checks what was asked and what became of the canvas, the title and the files. A
 * case first queues its scripted answers, then sets off the action, and reads the recorded
 * requests once the action has returned. Cases run on the shared window or on one of their own;
 * init drops the shared one before a case of the second kind, and cleanup restores it and empties
 * the configuration folder after each case.
 */
#include "BoxAnswerer.h"

#include "GeneralWidget/Prompt.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "facade/Quarvel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QUndoStack>
#include <QToolButton>
#include <QWindow>

#include <memory>

#include "SharedMainWindow.h"
#include "TestRegistry.h"

// Unsaved work in the main window: New, Open and the program's end ask
// before it goes, and the title names the project and marks it.
class TestUnsavedProject : public QObject
{
    Q_OBJECT
private:
    // Deletes the folder with all it holds, so initTestCase turns on the test mode of the standard
    // paths before the first call.
    static void resetFiles() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    // One handle for both kinds of window. Made without an argument it owns the window and
    // destroys it at the end of the case; made from the shared window it leaves `own` null, so
    // that window outlives the case.
    struct Window
    {
        // A window of the case's own.
        Window()
            : own(std::make_unique<TolvicWidget>())
            , window(*own)
        {
            window.resize(1600, 900);
            window.show();
        }
        explicit Window(TolvicWidget &shared)
            : window(shared)
        {
        }
        Quarvel *facade() const { return window.quarvel(); }
        QAction *action(const QString &name) const { return window.findChild<QAction *>(name); }
        // Looks only at the menu's own entries, not at those of submenus, and needs the whole text
        // to match; null when no entry has it.
        QAction *menuAction(const QString &text) const
        {
            for (QAction *a : window.findChild<QMenu *>(QStringLiteral("file_menu"))->actions()) {
                if (a->text() == text)
                    return a;
            }
            return nullptr;
        }
        // A 20 mm square, placed as the drawing tools place one.
        QGraphicsItem *addSquare() const
        {
            QPainterPath path;
            // 1000 scene units for 20 mm, so 50 units to the millimetre.
            path.addRect(QRectF(-500, -500, 1000, 1000));
            return facade()->addScenePathItem(path, true);
        }
        // Compares the pointer and never reads through it, so a case may still ask after the item
        // has been deleted along with its project.
        bool holds(QGraphicsItem *item) const { return window.canvasView()->scene()->items().contains(item); }
        // The title as the window system shows it.
        QString shownTitle() const { return window.windowHandle() ? window.windowHandle()->title() : QString(); }
        // Has to stay declared before `window`: members are initialised in this order, and the
        // reference is bound to what this pointer holds.
        std::unique_ptr<TolvicWidget> own;
        TolvicWidget &window;
    };

    // The roads' cases share one window, as building it took most of each
    // case.
    SharedMainWindow m_shared;
    Window sharedWindow() { return Window(m_shared.window()); }

    static QStringList titles(const Prompt::Answers &answers)
    {
        QStringList out;
        for (const Prompt::Request &request : answers.requests())
            out << request.title;
        return out;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        resetFiles();
    }
    void init()
    {
        // The program's parts find each other through the registry, which
        // hands out the first living window's: a case on a window of its own
        // runs without the shared one.
        const QByteArray function(QTest::currentTestFunction());
        // The name comes without the data row's tag, so the rows of unsavedWorkAsksFirst do not
        // drop the window between them. A new case that calls sharedWindow() belongs in this list.
        if (function != "unsavedWorkAsksFirst" && function != "unchangedProjectAsksNothing")
            m_shared.drop();
    }
    void cleanup()
    {
        // Runs after a failed case too; the case's local Window is gone by then, and the failure
        // is passed on to the shared window.
        m_shared.restore(QTest::currentTestFailed());
        resetFiles();
    }
    void cleanupTestCase() { m_shared.drop(); }

    // The title names the project, untitled or saved, and marks it while it
    // has changes.
    void titleNamesTheProjectAndMarksChanges()
    {
        // Declared before the window, so the folder is removed only after the window has gone.
        QTemporaryDir dir;
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // The number in an untitled name is not fixed, so the name is captured for the later
        // comparisons. windowTitle() keeps the "[*]" placeholder, while the shown title has "*" or
        // nothing there: "drawing3.xml[*] - Veltrane" is shown as "drawing3.xml - Veltrane".
        static const QRegularExpression untitled(QStringLiteral("^(drawing\\d+\\.xml)\\[\\*\\] - Veltrane$"));
        const QRegularExpressionMatch name = untitled.match(w.window.windowTitle());
        QVERIFY2(name.hasMatch(), qPrintable(w.window.windowTitle()));
        QVERIFY(!w.window.isWindowModified());
        QCOMPARE(w.shownTitle(), name.captured(1) + QStringLiteral(" - Veltrane"));

        w.addSquare();
        QVERIFY(w.window.isWindowModified());
        QCOMPARE(w.shownTitle(), name.captured(1) + QStringLiteral("* - Veltrane"));

        const QString path = dir.filePath(QStringLiteral("plate.pvkx"));
        {
            // Untitled, Save asks for a file.
            Prompt::Answers answers({path});
            w.window.shortcutToolbar()->button(ShortcutToolbar::Save)->click();
            QCOMPARE(answers.unanswered(), 0);
        }
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("plate.pvkx[*] - Veltrane"));
        QCOMPARE(w.shownTitle(), QStringLiteral("plate.pvkx - Veltrane"));
        // Undone past the save, the canvas differs from the file.
        w.window.shortcutToolbar()->button(ShortcutToolbar::Undo)->click();
        QCOMPARE(w.shownTitle(), QStringLiteral("plate.pvkx* - Veltrane"));
        // Redo returns to the saved step and the mark goes again: changes are judged against the
        // save, not by whether anything was done since.
        w.window.shortcutToolbar()->button(ShortcutToolbar::Redo)->click();
        QCOMPARE(w.shownTitle(), QStringLiteral("plate.pvkx - Veltrane"));
    }

    // Every road that replaces the project or ends the program asks first
    // while there is unsaved work: cancelled (or a save that did not
    // complete), everything stays; discarded, the road goes on; saved, the
    // project is written and the road goes on.
    void unsavedWorkAsksFirst_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("answer");
        // Seven roads by five answers give 35 rows. The case tells them apart by these exact
        // strings, and its last branches take whatever is left: an unknown road would close the
        // window, an unknown answer would run as "save fails".
        const QStringList roads{"New button",   "File > New",  "File > Open", "recent list",
                                "desktop open", "File > Exit", "window close"};
        for (const QString &road : roads) {
            for (const char *answer : {"cancel", "discard", "save", "save cancelled", "save fails"})
                QTest::addRow("%s, %s", qPrintable(road), answer) << road << QString::fromLatin1(answer);
        }
    }

    void unsavedWorkAsksFirst()
    {
        QFETCH(QString, road);
        QFETCH(QString, answer);
        QTemporaryDir dir;
        Window w = sharedWindow();
        QVERIFY2(m_shared.leftovers().isEmpty(), qPrintable(m_shared.leftovers()));
        // Another project to open, in the recent list.
        const QString other = dir.filePath(QStringLiteral("other.pvkx"));
        QVERIFY(w.facade()->saveProject(other, {}));
        w.window.setCurrentFile(other);
        // Leaves the project without a file again, so that answering Save has to bring up the file
        // dialog.
        w.facade()->newProject();
        QVERIFY(!w.window.isWindowModified());

        QGraphicsItem *square = w.addSquare();
        QVERIFY(w.facade()->isProjectModified());
        const QString saved = dir.filePath(QStringLiteral("saved.pvkx"));

        // One entry for each prompt, in the order they come up: a button for a box, a path for a
        // file dialog, an empty path for a dialog cancelled.
        QList<QVariant> answers;
        if (answer == QLatin1String("cancel"))
            answers << QVariant::fromValue(QMessageBox::Cancel);
        else if (answer == QLatin1String("discard"))
            answers << QVariant::fromValue(QMessageBox::Discard);
        else if (answer == QLatin1String("save"))
            answers << QVariant::fromValue(QMessageBox::Save) << saved;
        else if (answer == QLatin1String("save cancelled"))
            answers << QVariant::fromValue(QMessageBox::Save) << QString();
        else { // a folder stands where the file would go
            const QString blocked = dir.filePath(QStringLiteral("blocked.pvkx"));
            // A directory of that name keeps the file from being written; the Ok queued last
            // answers the message about it.
            QVERIFY(QDir().mkpath(blocked));
            answers << QVariant::fromValue(QMessageBox::Save) << blocked << QVariant::fromValue(QMessageBox::Ok);
        }
        // A save that was cancelled or failed counts as a cancel: the road must stop there.
        const bool goesOn = answer == QLatin1String("discard") || answer == QLatin1String("save");
        // When the road stops at the question, the open dialog never comes up, and a path queued
        // for it would put the count of requests below off by one.
        if (road == QLatin1String("File > Open") && goesOn)
            answers << other; // the open dialog, after the question
        // Made after the set-up, so the requests recorded are the road's own.
        Prompt::Answers prompts(answers);

        if (road == QLatin1String("New button")) {
            QTest::mouseClick(w.window.shortcutToolbar()->button(ShortcutToolbar::New), Qt::LeftButton);
        } else if (road == QLatin1String("File > New")) {
            w.action(QStringLiteral("NewAction"))->trigger();
        } else if (road == QLatin1String("File > Open")) {
            w.action(QStringLiteral("OpenAction"))->trigger();
        } else if (road == QLatin1String("recent list")) {
            QAction *recent = nullptr;
            // Found by the path in the action's data, whatever its text says; the path is in the
            // form given to setCurrentFile.
            for (QAction *a : w.window.findChildren<QAction *>()) {
                if (a->isVisible() && a->data().toString() == other)
                    recent = a;
            }
            QVERIFY(recent);
            recent->trigger();
        } else if (road == QLatin1String("desktop open")) {
            w.window.DoubleClickedPrj(other);
        } else if (road == QLatin1String("File > Exit")) {
            w.menuAction(QStringLiteral("退出"))->trigger();
        } else {
            w.window.close();
        }

        QCOMPARE(prompts.unanswered(), 0);
        // "cancel" makes one request, "save" two, or three with File > Open, and "save fails"
        // three. As the list is never empty, this also makes first() below valid.
        QCOMPARE(prompts.requests().size(), answers.size());
        const Prompt::Request question = prompts.requests().first();
        QCOMPARE(question.title, QStringLiteral("保存更改"));
        QCOMPARE(question.text, QStringLiteral("当前工程有未保存的更改，是否保存？"));
        QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Holds for all three save answers: the project has no file yet, so the second request is
        // for one.
        if (answer.startsWith(QLatin1String("save")))
            QCOMPARE(prompts.requests().at(1).kind, Prompt::Kind::SaveFile);
        QCOMPARE(QFileInfo::exists(saved), answer == QLatin1String("save"));

        const bool ends = road.startsWith(QLatin1String("File > Exit")) || road == QLatin1String("window close");
        // The undo history has to survive with the canvas, hence the look at the Undo button.
        if (!goesOn) {
            QVERIFY(w.window.isVisible());
            QVERIFY(w.holds(square));
            QVERIFY(w.facade()->isProjectModified());
            QVERIFY(w.window.isWindowModified());
            QVERIFY(w.window.shortcutToolbar()->button(ShortcutToolbar::Undo)->isEnabled());
            return;
        }
        // Closing only hides the window, whose object is still there to be asked; the project is
        // not looked at after an end.
        if (ends) {
            QVERIFY(!w.window.isVisible());
            return;
        }
        QVERIFY(w.window.isVisible());
        QVERIFY(!w.holds(square));
        QVERIFY(!w.facade()->isProjectModified());
        // New leaves the project without a file. An opened project is known by its canonical path,
        // so the expected one is resolved too, in case the temporary folder is reached through a
        // link.
        if (road.contains(QLatin1String("New")))
            QVERIFY(w.facade()->getProjectFile().isEmpty());
        else
            QCOMPARE(w.facade()->getProjectFile(), QFileInfo(other).canonicalFilePath());
    }

    // A project without changes, or saved since, goes without a question.
    void unchangedProjectAsksNothing()
    {
        QTemporaryDir dir;
        Window w = sharedWindow();
        QVERIFY2(m_shared.leftovers().isEmpty(), qPrintable(m_shared.leftovers()));
        {
            BoxAnswerer boxes({});
            Prompt::Answers prompts({});
            w.action(QStringLiteral("NewAction"))->trigger();
            QCOMPARE(prompts.requests().size(), 0);
        }
        w.addSquare();
        // Saves through the facade, without a dialog; that alone must clear the changes for the
        // close below to pass silently.
        QVERIFY(w.facade()->saveProject(dir.filePath(QStringLiteral("kept.pvkx")), w.facade()->getGraphicsItems()));
        Prompt::Answers prompts({});
        w.window.close();
        QCOMPARE(prompts.requests().size(), 0);
        QVERIFY(!w.window.isVisible());
    }

    // The question is a real box of the system's own style over the window.
    void questionIsAModalBoxOverTheWindow()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QGraphicsItem *square = w.addSquare();
        QString shot;
        // Here a real message box opens, and the function is handed it before Cancel answers it.
        // It has to be in place before close(), which does not return until the box is answered.
        BoxAnswerer boxes({QMessageBox::Cancel}, [&](QMessageBox *box) {
            QCOMPARE(box->parentWidget(), &w.window);
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->windowTitle(), QStringLiteral("保存更改"));
            QStringList texts;
            for (auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
                QAbstractButton *button = box->button(which);
                QVERIFY(button);
                texts << button->text();
                QVERIFY(button->minimumWidth() >= 70 && button->minimumHeight() >= 25);
            }
            QCOMPARE(texts, (QStringList{"保存", "丢弃", "取消"}));
            // Set only after the checks above: a failed one returns from this function alone, not
            // from the case, so the path stays empty and the case stops at its own check after
            // close().
            shot = QStringLiteral(TEST_SHOT_DIR "/unsaved-question.png");
            box->grab().save(shot);
        });
        w.window.close();
        QCOMPARE(boxes.seen(), 1);
        QVERIFY(!shot.isEmpty());
        QVERIFY(w.window.isVisible());
        QVERIFY(w.holds(square));
    }
};

VELTRANE_TEST(TestUnsavedProject)
#include "tst_UnsavedProject.moc"
