#include "Device/ConfigSettings.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "GeneralWidget/Prompt.h"
#include "MarkColours/ColourParamList.h"
#include "MarkColours/MarkColoursAdvanceWidget.h"
#include "RecentProjects.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "canvas/items/GraphicsItem.h"
#include "facade/Quarvel.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>
#include "TestWait.h"
#include <QToolButton>

#include "DiskFaults.h"
#include "SavedFilesFixture.h"
#include "TestRegistry.h"

using namespace DiskFaults;
using namespace SavedFiles;

namespace {

// The entries of a project package, by name, as the package holds them.
QMap<QString, QByteArray> packageEntries(const QString &path)
{
    QMap<QString, QByteArray> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 length = 0;
        in >> length;
        QByteArray name(length, Qt::Uninitialized);
        in.readRawData(name.data(), length);
        in >> length;
        QByteArray data(length, Qt::Uninitialized);
        in.readRawData(data.data(), length);
        entries.insert(QString::fromUtf8(name), data);
    }
    return entries;
}

// A picture as a file holds it: a circle in a tall frame, or a bar.
QByteArray pictureBytes(bool circle)
{
    QImage image(circle ? QSize(100, 200) : QSize(200, 100), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::black);
    if (circle)
        painter.drawEllipse(QRect(0, 50, 100, 100));
    else
        painter.drawRect(QRect(0, 0, 199, 99));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Window
{
    Window()
    {
        window.resize(1600, 900);
        window.show();
    }
    Quarvel *facade() const { return window.quarvel(); }
    QToolButton *tool(ShortcutToolbar::Button which) const { return window.shortcutToolbar()->button(which); }
    QGraphicsItem *addSquare(double side = 1000) const
    {
        QPainterPath path;
        path.addRect(QRectF(-side / 2, -side / 2, side, side));
        return facade()->addScenePathItem(path, true);
    }
    TolvicWidget window;
};

QStringList texts(const Prompt::Answers &answers)
{
    QStringList out;
    for (const Prompt::Request &request : answers.requests())
        out << request.text;
    return out;
}

} // namespace

// What the operator meets through the windows when files are written and
// read: a project packs the pictures imported into it whatever became of
// their files, saves under its own extension and opens under any, does not
// overwrite another program's save unasked, the recent list keeps another
// program's entries, the colour library refuses garbage and names a full
// disk, and material library entries that were never written are asked
// about before the program ends.
class TestFilesInWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(dataRoot()).removeRecursively();
    }
    void cleanup() { QDir(dataRoot()).removeRecursively(); }

    // The picture imported is the picture packed: its file overwritten by
    // another picture, or renamed away, after the import.
    void savePacksThePictureImported_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("file overwritten by another picture") << false;
        QTest::newRow("file renamed away") << true;
    }
    void savePacksThePictureImported()
    {
        QFETCH(bool, renamed);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("pic.png"));
        const QByteArray circle = pictureBytes(true);
        writeBytes(picture, circle);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        {
            Prompt::Answers answers({picture});
            QTest::mouseClick(w.window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 1);
        }
        QCOMPARE(w.facade()->getGraphicsItems().size(), 1);

        if (renamed)
            QVERIFY(QFile::rename(picture, dir.filePath(QStringLiteral("moved.png"))));
        else
            writeBytes(picture, pictureBytes(false));

        const QString project = dir.filePath(QStringLiteral("a.pvkx"));
        {
            Prompt::Answers answers({project});
            QTest::mouseClick(w.tool(ShortcutToolbar::SaveAs), Qt::LeftButton);
            // The file dialog, and no message.
            QCOMPARE(texts(answers).size(), 1);
        }
        const QMap<QString, QByteArray> entries = packageEntries(project);
        QVERIFY2(entries.contains(QStringLiteral("pic.png")), qPrintable(entries.keys().join(',')));
        QCOMPARE(entries.value(QStringLiteral("pic.png")), circle);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("a.pvkx[*] - Veltrane"));

        // Saved again, the project packs the same picture.
        QTest::mouseClick(w.tool(ShortcutToolbar::Save), Qt::LeftButton);
        QCOMPARE(packageEntries(project).value(QStringLiteral("pic.png")), circle);
    }

    // A project saved, New, the picture placed again and saved as another
    // project: the second package holds the bytes placed the second time,
    // named by its document, and nothing else of the first project; each
    // package opens with its own picture. New keeps the closed project's
    // copies (a picture copied before New pastes after it), so a picture
    // edited in between is kept, and packed, under a name of its own.
    void newProjectPacksThePictureAgain_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("pasted"); // else placed again from its file
        QTest::addColumn<QString>("entry");
        QTest::newRow("same picture") << false << false << "pic.png";
        QTest::newRow("picture edited between the projects") << true << false << "pic-1.png";
        QTest::newRow("picture copied before New, pasted after") << false << true << "pic.png";
    }
    void newProjectPacksThePictureAgain()
    {
        QFETCH(bool, edited);
        QFETCH(bool, pasted);
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("pic.png"));
        const QByteArray circle = pictureBytes(true);
        const QByteArray second = edited ? pictureBytes(false) : circle;
        writeBytes(picture, circle);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const auto place = [&w, &picture] {
            Prompt::Answers answers({picture});
            QTest::mouseClick(w.window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
            return answers.requests().size() == 1 && w.facade()->getGraphicsItems().size() == 1;
        };
        const auto saveAs = [&w](const QString &project) {
            Prompt::Answers answers({project});
            QTest::mouseClick(w.tool(ShortcutToolbar::SaveAs), Qt::LeftButton);
            // The file dialog, and no message.
            return texts(answers);
        };
        QVERIFY(place());
        const QString first = dir.filePath(QStringLiteral("a.pvkx"));
        QCOMPARE(saveAs(first).size(), 1);
        if (pasted) {
            w.facade()->getGraphicsItems().first()->setSelected(true);
            QTest::mouseClick(w.tool(ShortcutToolbar::Copy), Qt::LeftButton);
        }

        {
            // Saved, New asks nothing.
            Prompt::Answers none({});
            QTest::mouseClick(w.tool(ShortcutToolbar::New), Qt::LeftButton);
            QCOMPARE(texts(none), QStringList());
        }
        QVERIFY(w.facade()->getGraphicsItems().isEmpty());
        writeBytes(picture, second);
        if (pasted) {
            QTest::mouseClick(w.tool(ShortcutToolbar::Paste), Qt::LeftButton);
            QCOMPARE(w.facade()->getGraphicsItems().size(), 1);
        } else {
            QVERIFY(place());
        }
        const QString other = dir.filePath(QStringLiteral("b.pvkx"));
        QCOMPARE(saveAs(other).size(), 1);

        const QMap<QString, QByteArray> firstEntries = packageEntries(first);
        QCOMPARE(firstEntries.keys(), (QStringList{QStringLiteral("a.prj"), QStringLiteral("pic.png")}));
        QCOMPARE(firstEntries.value(QStringLiteral("pic.png")), circle);
        const QMap<QString, QByteArray> otherEntries = packageEntries(other);
        QCOMPARE(otherEntries.keys(), (QStringList{QStringLiteral("b.prj"), entry}));
        QCOMPARE(otherEntries.value(entry), second);
        QVERIFY2(otherEntries.value(QStringLiteral("b.prj")).contains(QStringLiteral("/%1\"").arg(entry).toUtf8()),
                 otherEntries.value(QStringLiteral("b.prj")).constData());

        // Each project opens with the picture it was saved with.
        for (const auto &[project, name, bytes] :
             {std::tuple(first, QStringLiteral("pic.png"), circle), std::tuple(other, entry, second)}) {
            {
                Prompt::Answers answers({project});
                QTest::mouseClick(w.tool(ShortcutToolbar::Open), Qt::LeftButton);
                QCOMPARE(texts(answers).size(), 1);
            }
            const QList<QGraphicsItem *> items = w.facade()->getGraphicsItems();
            QCOMPARE(items.size(), 1);
            const QString opened = static_cast<GraphicsItem *>(items.first())->filePath();
            QCOMPARE(QFileInfo(opened).fileName(), name);
            QCOMPARE(readAll(opened), bytes);
        }
    }

    // A picture copied in one project and pasted after another was opened
    // (or the same one again) is packed with the next save, and the saved
    // project opens with both pictures.
    void pictureCopiedBeforeOpenIsSaved_data()
    {
        QTest::addColumn<bool>("sameProject");
        QTest::newRow("another project opened") << false;
        QTest::newRow("the same project opened again") << true;
    }
    void pictureCopiedBeforeOpenIsSaved()
    {
        QFETCH(bool, sameProject);
        QTemporaryDir dir;
        const QByteArray circle = pictureBytes(true);
        const QByteArray bar = pictureBytes(false);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Both projects hold a picture of the same file name.
        const auto project = [&](const QString &name, const QByteArray &bytes) {
            const QString picture = dir.filePath(name + QStringLiteral("/pic.png"));
            writeBytes(picture, bytes);
            {
                Prompt::Answers answers({picture});
                QTest::mouseClick(w.window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
            }
            const QString path = dir.filePath(name + QStringLiteral(".pvkx"));
            Prompt::Answers answers({path});
            QTest::mouseClick(w.tool(ShortcutToolbar::SaveAs), Qt::LeftButton);
            return path;
        };
        const QString other = sameProject ? QString() : project(QStringLiteral("b"), bar);
        if (!sameProject) {
            Prompt::Answers none({});
            QTest::mouseClick(w.tool(ShortcutToolbar::New), Qt::LeftButton);
        }
        const QString first = project(QStringLiteral("a"), circle);
        QCOMPARE(w.facade()->getGraphicsItems().size(), 1);
        w.facade()->getGraphicsItems().first()->setSelected(true);
        QTest::mouseClick(w.tool(ShortcutToolbar::Copy), Qt::LeftButton);
        {
            Prompt::Answers answers({sameProject ? first : other});
            QTest::mouseClick(w.tool(ShortcutToolbar::Open), Qt::LeftButton);
            QCOMPARE(texts(answers).size(), 1);
        }
        QTest::mouseClick(w.tool(ShortcutToolbar::Paste), Qt::LeftButton);
        QCOMPARE(w.facade()->getGraphicsItems().size(), 2);

        const QString saved = dir.filePath(QStringLiteral("c.pvkx"));
        {
            Prompt::Answers answers({saved});
            QTest::mouseClick(w.tool(ShortcutToolbar::SaveAs), Qt::LeftButton);
            // The file dialog, and no message.
            QCOMPARE(texts(answers).size(), 1);
        }
        QList<QByteArray> packed = packageEntries(saved).values();
        packed.removeIf([](const QByteArray &entry) { return entry.startsWith("<?xml"); });
        std::sort(packed.begin(), packed.end());
        QList<QByteArray> both{circle, sameProject ? circle : bar};
        std::sort(both.begin(), both.end());
        QCOMPARE(packed, both);

        {
            Prompt::Answers answers({saved});
            QTest::mouseClick(w.tool(ShortcutToolbar::Open), Qt::LeftButton);
            QCOMPARE(texts(answers).size(), 1);
        }
        QList<QByteArray> shown;
        for (QGraphicsItem *item : w.facade()->getGraphicsItems())
            shown << readAll(static_cast<GraphicsItem *>(item)->filePath());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, both);
    }

    // Save As gives the file the project's extension; Open reads a project
    // package whatever its name.
    void projectExtension()
    {
        QTemporaryDir dir;
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.addSquare();
        {
            Prompt::Answers answers({dir.filePath(QStringLiteral("name.xml"))});
            QTest::mouseClick(w.tool(ShortcutToolbar::SaveAs), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 1);
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("name.xml"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("name.xml.pvkx"))));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("name.xml.pvkx[*] - Veltrane"));

        // Saving as the same name again asks before the file is replaced.
        {
            const QByteArray before = readAll(dir.filePath(QStringLiteral("name.xml.pvkx")));
            w.addSquare(500);
            Prompt::Answers answers({dir.filePath(QStringLiteral("name.xml")), QVariant::fromValue(QMessageBox::No)});
            QTest::mouseClick(w.tool(ShortcutToolbar::SaveAs), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 2);
            QVERIFY2(answers.requests().at(1).text.contains(QStringLiteral("已存在")),
                     qPrintable(answers.requests().at(1).text));
            QCOMPARE(readAll(dir.filePath(QStringLiteral("name.xml.pvkx"))), before);
        }

        // A package saved under another name by an earlier version opens.
        const QString other = dir.filePath(QStringLiteral("old.xml"));
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("name.xml.pvkx")), other));
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Discard), other});
            QTest::mouseClick(w.tool(ShortcutToolbar::Open), Qt::LeftButton);
            const QStringList shown = texts(answers);
            QVERIFY2(!shown.join('\n').contains(QStringLiteral("无法打开")), qPrintable(shown.join('\n')));
        }
        QCOMPARE(w.facade()->getGraphicsItems().size(), 1);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("old.xml[*] - Veltrane"));
    }

    // A project another program saved since it was opened is not
    // overwritten unasked; the recent list keeps what the other program
    // put in it.
    void anotherProgramsSave()
    {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("p1.pvkx"));
        const QString elsewhere = dir.filePath(QStringLiteral("other.pvkx"));
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.addSquare();
        {
            Prompt::Answers answers({project});
            QTest::mouseClick(w.tool(ShortcutToolbar::SaveAs), Qt::LeftButton);
        }
        // The other program: its own save of the file (a new file renamed
        // into place), and its own project at the head of the recent list.
        const QByteArray theirs = readAll(project) + QByteArray(16, '\0');
        QVERIFY(FileWriter::write(project, theirs));
        {
            ConfigSettings otherProgram(TolvicWidget::systemSettingsPath());
            RecentProjects::add(otherProgram, elsewhere);
        }

        w.addSquare(300);
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::No)});
            QTest::mouseClick(w.tool(ShortcutToolbar::Save), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("已被其他程序修改")),
                     qPrintable(answers.requests().first().text));
        }
        QCOMPARE(readAll(project), theirs);
        QVERIFY(w.window.isWindowModified());
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Yes)});
            QTest::mouseClick(w.tool(ShortcutToolbar::Save), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 1);
        }
        QVERIFY(readAll(project) != theirs);
        QVERIFY(!w.window.isWindowModified());
        // Saved by this program last, it saves again without a question.
        w.addSquare(200);
        {
            Prompt::Answers none({});
            QTest::mouseClick(w.tool(ShortcutToolbar::Save), Qt::LeftButton);
            QCOMPARE(none.requests().size(), 0);
        }

        ConfigSettings onDisk(TolvicWidget::systemSettingsPath());
        const QStringList recent = RecentProjects::read(onDisk);
        QVERIFY2(recent.value(0).endsWith(QStringLiteral("p1.pvkx")), qPrintable(recent.join(',')));
        QVERIFY2(recent.contains(elsewhere), qPrintable(recent.join(',')));
    }

    // Garbage is not imported as a colour library, and an export to a full
    // disk says so.
    void colourLibraryFiles()
    {
        const QString library = ColourParamList::defaultPath();
        QDir().mkpath(QFileInfo(library).absolutePath());
        writeBytes(library, "[Item_0_MarkParam]\nCOLOR_NAME=c0\nrgb=1, 2, 3\n");
        const QByteArray before = readAll(library);
        QTemporaryDir dir;
        QByteArray noise(3000, '\0');
        QRandomGenerator random(111);
        for (char &c : noise)
            c = char(random.bounded(256));
        const QString source = dir.filePath(QStringLiteral("noise.ini"));
        writeBytes(source, noise);

        MarkColoursAdvanceWidget editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.showParamsList();
        {
            Prompt::Answers answers(
                {source, QVariant::fromValue(QMessageBox::Yes), QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("ImportBtn")), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 3);
            const QString notice = answers.requests().at(2).text;
            QVERIFY2(notice.contains(source) && notice.contains(QStringLiteral("不是设置文件")), qPrintable(notice));
            QVERIFY2(!notice.contains(QStringLiteral("成功")), qPrintable(notice));
        }
        QCOMPARE(readAll(library), before);
        QCOMPARE(editor.colourParams().keys(), QList<int>{0});

        SmallDisk disk(dir.filePath(QStringLiteral("stick")), 256);
        const QString target = disk.path() + QStringLiteral("/colours.ini");
        std::unique_ptr<WriterFault> full;
        if (disk.isMounted())
            disk.fill();
        else
            full = std::make_unique<WriterFault>(ENOSPC, QStringLiteral("colours.ini"));
        {
            Prompt::Answers answers({target, QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("ExportBtn")), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 2);
            const QString notice = answers.requests().at(1).text;
            QVERIFY2(notice.contains(target) && notice.contains(QStringLiteral("磁盘空间已满")), qPrintable(notice));
            QVERIFY2(!notice.contains(QStringLiteral("权限")), qPrintable(notice));
        }
        QVERIFY(!QFileInfo::exists(target));
    }

    // A material library entry that lives only in the panel is asked about
    // before the program ends: made with no library linked, or kept when
    // the linked library could not be written.
    void unsavedLibraryEntryAsksAtExit_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("no library") << false;
        QTest::newRow("library that could not be written") << true;
    }
    void unsavedLibraryEntryAsksAtExit()
    {
        QFETCH(bool, linked);
        QTemporaryDir dir;
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto *panel = w.window.findChild<MaterialDepotWidget *>();
        QVERIFY(panel);
        auto *tabs = qobject_cast<QTabWidget *>(panel->parentWidget()->parentWidget());
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(panel)).center());
        QTRY_VERIFY(panel->isVisible());

        const QString library = dir.filePath(QStringLiteral("steel.cot"));
        std::unique_ptr<ReadOnlyFile> locked;
        if (linked) {
            {
                Prompt::Answers answers({library});
                panel->saveLibraryAs();
            }
            QCOMPARE(panel->currentLibraryPath(), library);
            locked = std::make_unique<ReadOnlyFile>(library);
            if (!locked->holds())
                QSKIP("this file system keeps no immutable flag and the administrator writes anything");
        }
        const QByteArray before = readAll(library);

        {
            Prompt::Answers answers(QList<QVariant>(3, QVariant::fromValue(QMessageBox::Ok)));
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("CreateFromLayerBtn")), Qt::LeftButton);
            QTest::keyClicks(panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_MaterialName")), "Alu");
            QTest::keyClicks(panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_Describe")), "light");
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
            if (linked) {
                // The failed write is told, with the file and the cause.
                QCOMPARE(answers.requests().size(), 1);
                QVERIFY2(answers.requests().first().text.contains(library),
                         qPrintable(answers.requests().first().text));
            }
        }
        QCOMPARE(panel->treeModel()->rowCount(), 1);
        QVERIFY(panel->isDirty());
        QCOMPARE(readAll(library), before);

        // The drawing is unchanged: only the library asks, and Cancel keeps
        // the program and the entry.
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Cancel)});
            QVERIFY(!w.window.close());
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, QStringLiteral("当前有未保存的更改，是否保存为库文件？"));
        }
        QVERIFY(w.window.isVisible());
        QCOMPARE(panel->treeModel()->rowCount(), 1);

        // Saved elsewhere, the program ends and the entry is in the file.
        locked.reset();
        const QString saved = dir.filePath(QStringLiteral("kept.cot"));
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Save), saved});
            QVERIFY(w.window.close());
        }
        QStandardItemModel reread;
        QVERIFY(MaterialLibraryFile::loadTreeFromFile(reread, saved));
        QCOMPARE(reread.rowCount(), 1);
        QCOMPARE(reread.item(0)->text(), QStringLiteral("Alu"));
    }
};

VELTRANE_TEST(TestFilesInWindow)
#include "tst_FilesInWindow.moc"
