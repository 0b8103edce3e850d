/*
 * Works the library panel through tool bar signals, mouse events, double-clicks and file dialogs,
 * then reads the outcome from widget geometry, the listed names, the scene and the stored
 * settings. The folder and its setting are prepared before the window is built. Before each test
 * the list is reloaded and the panel hidden, but scene items and settings carry over, so tests
 * compare counts before and after and put the folder setting back themselves. Dialogs and prompts
 * block the call that opens them, so their answers have to be arranged beforehand.
 */
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/ConfigSettings.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/ResLibrary/ImageLibModel.h"
#include "GeneralWidget/ResLibrary/ImgRCLibrary.h"
#include "GeneralWidget/ResLibrary/ThumbDelegate.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "ObjectRegistry.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "facade/Quarvel.h"

#include "BrokenFiles.h"
#include "LibraryFixtures.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"
#include <QTimer>

#include <functional>
#include <memory>

#include "TestRegistry.h"

namespace {

// Answers the next file dialog that opens: with the path, or cancelled for
// an empty one.
void answerFileDialog(const QString &path)
{
    // Call this before the click that opens the dialog: the click does not return until the dialog
    // closes, and the timer fires inside the dialog's own event loop. The timer has no parent and
    // deletes itself once the dialog has gone.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // A folder is entered, while a file is selected in its folder; both are then confirmed
            // by the same accept().
            if (QFileInfo(path).isDir())
                dialog->setDirectory(path);
            else
                dialog->selectFile(path);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
        // A dialog whose folder is still being read may not take the choice
        // yet (its selection is empty and accept() keeps it open): try again
        // on the next tick until it has closed.
        if (!dialog->isVisible()) {
            // This code runs in the timer's own signal, so the timer is stopped at once and
            // deleted later, after the call has returned.
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// A press as the window system delivers it, through the application's
// event filters.
void press(QWidget *widget, const QPoint &pos, QEvent::Type type = QEvent::MouseButtonPress,
           Qt::MouseButton button = Qt::LeftButton)
{
    // After a release no button is held down any more, so the state of the buttons differs from
    // the button that caused the event.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    // Sent and not posted: the handlers have run when this returns, and callers can check the
    // outcome straight away.
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The panel in the real main window, offscreen, over a temporary library
// folder.
class TestResLibraryPanel : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    std::unique_ptr<TolvicWidget> m_window;

    ImgRCLibrary *panel() const { return m_window->resLibrary(); }
    QListView *listView() const { return panel()->findChild<QListView *>(QStringLiteral("listView")); }
    QWidget *viewport() const { return m_window->canvasView()->viewport(); }
    int sceneItems() const { return int(m_window->quarvel()->allGraphicsItems().size()); }
    int objectRows() const { return m_window->objListWidget()->listWidget()->count(); }
    QStringList listedNames() const
    {
        QStringList names;
        // The user role holds the full path, from which the bare file name is taken. Names come in
        // row order, which rowOf relies on.
        for (int row = 0; row < panel()->model()->rowCount(); ++row)
            names << QFileInfo(panel()->model()->index(row).data(Qt::UserRole).toString()).fileName();
        return names;
    }
    ConfigSettings *settings() const
    {
        return qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
    }
    void showLibrary()
    {
        // The signal works as a switch, so sending it while the panel is shown would hide it.
        if (!m_window->resLibraryShown())
            emit m_window->drawToolBar()->showResLibrary();
        QVERIFY(panel()->isVisible());
    }
    // Sends the view's signal directly, without mouse events, so the row need not be visible on
    // screen. The row must exist: rowOf gives -1 for an unknown name.
    void doubleClick(int row) { emit listView()->doubleClicked(panel()->model()->index(row)); }
    int rowOf(const QString &name) const { return int(listedNames().indexOf(name)); }

private slots:
    void initTestCase()
    {
        // Makes QStandardPaths answer with its test locations, so it has to come before the window
        // or its settings ask for a path.
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        const QDir folder(m_folder.path());
        // Twice as wide as high, so its thumbnail is shorter than the others and shows whether the
        // grid still gives it a full cell.
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(folder.filePath("X.PNG"), "PNG"));
        // The files share the same DXF content, so the difference in listing comes from the names:
        // the last suffix counts, and a leading dot hides a file.
        for (const char *name : {"a.webp", "b.eps", "c.pdf", "d.dwg", "e.tar.dxf", "f.dxf.txt", ".hidden.png",
                                 "drawing.cad"})
            LibraryFixtures::writeFile(m_folder, QString::fromLatin1(name), "0\nLINE\n10\n0\n11\n5\n");
        LibraryFixtures::writeFile(m_folder, "lines.nc", "G0 X0 Y0\nG1 X10 Y0\nG1 X10 Y10\n");
        // A folder with a picture's suffix, which must not appear in the list.
        QVERIFY(folder.mkpath("sub.png"));
        {
            // The inner block destroys the settings object, which writes the path to disk before
            // the window is built and reads it.
            QSettings store(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            store.setValue("System/ImageLibraryPath", m_folder.path());
        }
        m_window = std::make_unique<TolvicWidget>();
        m_window->resize(1600, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void init()
    {
        // Brings back removed rows and drops added ones, so tests may change the list freely.
        // Hiding the panel gives them the same starting point.
        panel()->model()->loadFromDir(m_folder.path());
        if (m_window->resLibraryShown())
            m_window->hideResLibraryWidget();
    }

    void listsByTheLastSuffix()
    {
        QCOMPARE(panel()->currentFolder(), m_folder.path());
        // The order ignores case: with plain character order "X.PNG" would come first. The .webp,
        // .eps, .pdf, .dwg and .txt files are left out.
        QCOMPARE(listedNames(), (QStringList{"drawing.cad", "e.tar.dxf", "lines.nc", "X.PNG"}));
    }

    void showsAtTheCanvasLeftEdge()
    {
        QVERIFY(!panel()->isVisible());
        QVERIFY(m_window->zoomWidget()->isVisible());
        showLibrary();
        QCOMPARE(panel()->pos(), QPoint(0, -5));
        QCOMPARE(panel()->height(), m_window->canvasView()->height());
        QVERIFY(m_window->resLibraryStrip()->isVisible());
        // The strip is 5 wide and starts where the panel ends, with the same top and height.
        QCOMPARE(m_window->resLibraryStrip()->geometry(), QRect(panel()->width(), -5, 5, panel()->height()));
        QVERIFY(!m_window->zoomWidget()->isVisible());

        // Thumbnails are drawn as the user sees them.
        // Every cell holds a whole thumbnail, also beside the wide PNG's.
        for (int row = 0; row < panel()->model()->rowCount(); ++row) {
            const QRect cell = listView()->visualRect(panel()->model()->index(row));
            QVERIFY2(cell.width() >= 50 && cell.height() >= 50, qPrintable(QString::number(cell.height())));
        }
        // A handful of thumbnails needs no scroll bar once the grid settles.
        QTRY_VERIFY(!listView()->verticalScrollBar()->isVisible());
        const QPixmap shot = m_window->grab();
        QVERIFY(shot.save(QStringLiteral(TEST_SHOT_DIR "/reslib-shown.png")));
        QVERIFY(!panel()->model()->index(rowOf("X.PNG")).data(Qt::DecorationRole).value<QPixmap>().isNull());

        // The window grows: the panel follows the view's height.
        m_window->resize(1600, 1000);
        // The new height may arrive only after further events, so the comparison is repeated until
        // it holds or times out.
        QTRY_COMPARE(panel()->height(), m_window->canvasView()->height());

        // A press on the canvas hides it and brings the zoom widget back.
        press(viewport(), viewport()->rect().center() + QPoint(200, 0));
        QVERIFY(!panel()->isVisible());
        QVERIFY(!m_window->resLibraryStrip()->isVisible());
        QVERIFY(m_window->zoomWidget()->isVisible());
        // Later tests share this window, so its size is put back.
        m_window->resize(1600, 900);
    }

    void toolBarToggles()
    {
        DrawToolBar *bar = m_window->drawToolBar();
        // The same signal shows the panel the first time and hides it the second; hideResLibrary
        // works in one direction.
        emit bar->showResLibrary();
        QVERIFY(panel()->isVisible());
        emit bar->showResLibrary();
        QVERIFY(!panel()->isVisible());
        QVERIFY(m_window->zoomWidget()->isVisible());
        emit bar->showResLibrary();
        emit bar->hideResLibrary();
        QVERIFY(!panel()->isVisible());
        QVERIFY(m_window->zoomWidget()->isVisible());
    }

    void stripResizes_data()
    {
        QTest::addColumn<int>("dragBy");
        QTest::addColumn<int>("expected"); // -1: half the view
        // The panel starts at 334 wide, so 100 to the right gives 434. The other two rows drag far
        // past the limits.
        QTest::newRow("100 to the right") << 100 << 434;
        QTest::newRow("far right stops at half the view") << 3000 << -1;
        QTest::newRow("far left stops at 200") << -3000 << 200;
    }
    void stripResizes()
    {
        QFETCH(int, dragBy);
        QFETCH(int, expected);
        showLibrary();
        // Fixes the starting width. The strip is moved to the new edge by hand, as the drag begins
        // from there.
        panel()->setFixedWidth(334);
        QWidget *strip = m_window->resLibraryStrip();
        strip->move(334, strip->y());
        const int half = m_window->canvasView()->width() / 2;
        // If half the view were 434 or less, the first row would run into the upper limit and no
        // longer test a free drag.
        QVERIFY(half > 434);
        const QPoint start(2, 50);
        press(strip, start);
        // The move reports no button held, so the strip has to know from the earlier press that a
        // drag is under way.
        press(strip, start + QPoint(dragBy, 0), QEvent::MouseMove, Qt::NoButton);
        press(strip, start + QPoint(dragBy, 0), QEvent::MouseButtonRelease);
        const int width = expected < 0 ? half : expected;
        QCOMPARE(panel()->width(), width);
        QCOMPARE(panel()->x(), 0);
        QCOMPARE(strip->x(), width);
        // The strip is part of the panel: the press did not hide it.
        QVERIFY(panel()->isVisible());
        // The width outlives the test, so the next one gets the starting value back.
        panel()->setFixedWidth(334);
    }

    void pressesOutside()
    {
        QSignalSpy outside(panel(), &ImgRCLibrary::clickedOutside);
        press(viewport(), viewport()->rect().center());
        QCOMPARE(outside.count(), 0); // hidden panels hear nothing

        showLibrary();
        outside.clear();
        // Presses on the list and on the panel's own right edge count as inside, and so do the
        // press and release on the strip below.
        press(listView()->viewport(), QPoint(5, 5));
        press(panel(), QPoint(panel()->width() - 2, panel()->height() / 2));
        QCOMPARE(outside.count(), 0);
        press(m_window->resLibraryStrip(), QPoint(2, 100));
        press(m_window->resLibraryStrip(), QPoint(2, 100), QEvent::MouseButtonRelease);
        QCOMPARE(outside.count(), 0);
        press(m_window->drawToolBar(), QPoint(5, 5));
        // The exact number is left open: a press that a widget ignores travels on to its parents
        // and may be heard again there.
        QVERIFY(outside.count() > 0);
    }

    void doubleClickPngAddsAnImage()
    {
        // Earlier tests leave their items on the canvas, so the checks are on the difference and
        // not on a fixed total.
        const int items = sceneItems();
        const int rows = objectRows();
        doubleClick(rowOf("X.PNG"));
        QCOMPARE(sceneItems(), items + 1);
        QCOMPARE(objectRows(), rows + 1);
    }

    void doubleClickNcAddsItsPath()
    {
        const int items = sceneItems();
        doubleClick(rowOf("lines.nc"));
        // The two moves of the program become one scene item, not one item per line.
        QCOMPARE(sceneItems(), items + 1);
    }

    // A file the canvas cannot take is refused as the picture dialog
    // refuses it, naming the file and the reason, and adds nothing.
    void doubleClickedFileThatCannotBeTakenIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: listed but gone
        QTest::addColumn<QString>("reason");
        // This file exists in the library folder and is already listed, so there is nothing to
        // write; the refusal comes from its suffix.
        QTest::newRow("drawing named .cad") << "drawing.cad" << QByteArray() << "不支持的文件类型";
        // The path is listed but no file is written for it, so reading fails although the suffix
        // is accepted.
        QTest::newRow("G-code file gone") << "gone.nc" << QByteArray() << "无法读取该文件";
        QTest::newRow("picture of garbage") << "garbage.png" << BrokenFiles::garbage(2000)
                                            << "不是可以读取的图片文件";
        QTest::newRow("SVG nested too deep") << "deep.svg" << BrokenFiles::nestedSvg(300) << "元素嵌套超过 256 层";
    }
    void doubleClickedFileThatCannotBeTakenIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir other;
        const QString path = other.filePath(name);
        // Null and empty differ here: the null array marks rows for which no file is written.
        if (!bytes.isNull())
            LibraryFixtures::writeFile(other, name, bytes);
        // A name the library folder lacks is added by its path in the other folder. The reload
        // before the next test drops it again.
        if (rowOf(name) < 0)
            panel()->model()->addItem(path);
        const QString folder = settings()->value(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString();
        const int items = sceneItems();
        // Set up before the double-click, because the prompt is answered while that call is still
        // running.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        doubleClick(rowOf(name));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("未能添加文件 %1：%2").arg(name, reason));
        QCOMPARE(sceneItems(), items);
        // The picture dialog's folder is the operator's, not the library's.
        QCOMPARE(settings()->value(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString(), folder);
    }

    void addButtonAppendsAnyFile()
    {
        QPushButton *add = panel()->findChild<QPushButton *>(QStringLiteral("addBtn"));
        const QString dwg = m_folder.filePath("d.dwg");
        // The same file goes in twice, which shows that the button checks neither the suffix (.dwg
        // is left out when a folder is read) nor duplicates.
        for (int i = 0; i < 2; ++i) {
            answerFileDialog(dwg);
            add->click();
        }
        // The first four rows are those read from the folder, so added files follow from index 4.
        QCOMPARE(listedNames().mid(4), (QStringList{"d.dwg", "d.dwg"}));
        answerFileDialog(QString());
        add->click();
        // Four rows from the folder and two added ones; the cancelled dialog adds none.
        QCOMPARE(listedNames().size(), 6);
    }

    void choosingTheFolder()
    {
        QTemporaryDir other;
        LibraryFixtures::writeFile(other, "only.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        QPushButton *position = panel()->findChild<QPushButton *>(QStringLiteral("PosBtn"));

        answerFileDialog(QString());
        position->click();
        // Cancelling leaves both the current folder and the stored setting as they were.
        QCOMPARE(panel()->currentFolder(), m_folder.path());
        QCOMPARE(QSettings(TolvicWidget::systemSettingsPath(), QSettings::IniFormat)
                     .value("System/ImageLibraryPath")
                     .toString(),
                 m_folder.path());

        answerFileDialog(other.path());
        position->click();
        // Compared as file infos and not as strings, so a different spelling of the same folder
        // does not fail the test.
        QCOMPARE(QFileInfo(panel()->currentFolder()), QFileInfo(other.path()));
        QCOMPARE(listedNames(), QStringList{"only.svg"});
        // Written to the file at once.
        const QString stored = QSettings(TolvicWidget::systemSettingsPath(), QSettings::IniFormat)
                                   .value("System/ImageLibraryPath")
                                   .toString();
        QCOMPARE(QFileInfo(stored), QFileInfo(other.path()));

        // The other folder is deleted when this test ends, so the setting is pointed back at the
        // shared one and written out.
        settings()->setValue("System", "ImageLibraryPath", m_folder.path());
        settings()->sync();
    }

    void vanishedFolderFallsBack()
    {
        QString vanished;
        {
            // The temporary folder is removed at the end of this block, which leaves a path that
            // was valid a moment ago.
            QTemporaryDir gone;
            vanished = gone.path();
        }
        settings()->setValue("System", "ImageLibraryPath", vanished);
        // With the default folder gone as well, the panel has to create it; the check that it is a
        // folder further down depends on this.
        QDir(ImgRCLibrary::defaultFolder()).removeRecursively();
        ImgRCLibrary library;
        QCOMPARE(library.currentFolder(), QCoreApplication::applicationDirPath() + "/res/image");
        QVERIFY(QFileInfo(library.currentFolder()).isDir());
        QCOMPARE(library.model()->rowCount(), 0);
        // Nothing is written back.
        QCOMPARE(settings()->value("System", "ImageLibraryPath").toString(), vanished);
        // The remaining tests and the shared window use the same settings object, so the vanished
        // path must not stay in it.
        settings()->setValue("System", "ImageLibraryPath", m_folder.path());
    }

    void hoverFollowsTheMouse()
    {
        showLibrary();
        const QRect first = listView()->visualRect(panel()->model()->index(0));
        const QRect second = listView()->visualRect(panel()->model()->index(1));
        QWidget *area = listView()->viewport();
        // Moves without a held button have to reach the delegate as the row under the mouse, first
        // row 0 and then row 1.
        press(area, first.center(), QEvent::MouseMove, Qt::NoButton);
        QCOMPARE(panel()->delegate()->hoverRow, 0);
        press(area, second.center(), QEvent::MouseMove, Qt::NoButton);
        QCOMPARE(panel()->delegate()->hoverRow, 1);
        // The selection box and the hover frame as the user sees them.
        listView()->setCurrentIndex(panel()->model()->index(0));
        // At this point row 0 is selected and row 1 hovered, so the picture shows both marks side
        // by side.
        QVERIFY(panel()->grab().save(QStringLiteral(TEST_SHOT_DIR "/reslib-highlights.png")));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(area, &leave);
        // -1 stands for no row, so the frame does not stay behind when the mouse leaves the list.
        QCOMPARE(panel()->delegate()->hoverRow, -1);
    }

    void removingFromTheList()
    {
        listView()->setCurrentIndex(panel()->model()->index(0));
        // The slot is looked up by name at run time, so renaming it would fail this check and not
        // the build.
        QVERIFY(QMetaObject::invokeMethod(panel(), "slotDeleteItem"));
        QCOMPARE(listedNames(), (QStringList{"e.tar.dxf", "lines.nc", "X.PNG"}));
        // Removing takes the current row off the list and leaves the file on disk, so a reload
        // lists it again.
        QVERIFY(QFile::exists(m_folder.filePath("drawing.cad")));
    }
};

VELTRANE_TEST(TestResLibraryPanel)
#include "tst_ResLibraryPanel.moc"
