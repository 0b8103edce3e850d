/*
 * Checks the recent-project list kept in a settings file, the shortening of long project paths for
 * display, and the rules for files dropped or dragged onto the window. The list tests each open a
 * settings file in their own temporary directory, change it through add() and look at the result
 * through the returned list or read(). The path and drop tests are table driven: Qt Test runs the
 * _data slot first, then the slot of the same name once per row. They call plain functions and
 * need no window or settings.
 */
#include "Device/ConfigSettings.h"
#include "DropRules.h"
#include "RecentProjects.h"

#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QUrl>

#include "TestRegistry.h"

class TestRecentProjects : public QObject
{
    Q_OBJECT
private slots:
    void listKeepsSixNewestFirst()
    {
        QTemporaryDir dir;
        ConfigSettings settings(dir.filePath(QStringLiteral("SystemSeting.ini")));
        // After the loop the list reads p6, p5, p4, p3, p2, p1, so it is exactly full and p4
        // stands third when it is added again.
        for (int i = 1; i <= 6; ++i)
            RecentProjects::add(settings, QStringLiteral("/jobs/p%1.pvkx").arg(i));
        // Re-adding the third newest moves it to the front, no duplicate.
        QStringList list = RecentProjects::add(settings, QStringLiteral("/jobs/p4.pvkx"));
        QCOMPARE(list, (QStringList{"/jobs/p4.pvkx", "/jobs/p6.pvkx", "/jobs/p5.pvkx", "/jobs/p3.pvkx",
                                    "/jobs/p2.pvkx", "/jobs/p1.pvkx"}));
        // A seventh distinct project pushes the oldest out.
        list = RecentProjects::add(settings, QStringLiteral("/jobs/p7.pvkx"));
        QCOMPARE(list.size(), 6);
        QCOMPARE(list.first(), QStringLiteral("/jobs/p7.pvkx"));
        QVERIFY(!list.contains(QStringLiteral("/jobs/p1.pvkx")));
        // add() returns the list it has stored, so reading it back must give the same entries in
        // the same order.
        QCOMPARE(RecentProjects::read(settings), list);
    }

    void singleEntrySurvivesTheFile()
    {
        // The INI format writes a one-entry list as a plain string.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SystemSeting.ini"));
        {
            // The inner scope ends the writing object before a second one opens the same path, so
            // the two never exist together.
            ConfigSettings settings(path);
            RecentProjects::add(settings, QStringLiteral("/jobs/only.pvkx"));
            settings.sync();
        }
        ConfigSettings again(path);
        QCOMPARE(RecentProjects::read(again), QStringList{QStringLiteral("/jobs/only.pvkx")});
    }

    void nonListYieldsNothing()
    {
        QTemporaryDir dir;
        ConfigSettings settings(dir.filePath(QStringLiteral("SystemSeting.ini")));
        QVERIFY(RecentProjects::read(settings).isEmpty());
        // A number under the list's own key stands for a damaged or foreign entry. read() must
        // give an empty list for it, just as it does above for a key that is absent.
        settings.setValue(QStringLiteral("Project"), QStringLiteral("recentFileList"), 5);
        QVERIFY(RecentProjects::read(settings).isEmpty());
    }

    void elide_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        const QString exactly60 = QStringLiteral("/home/operator/projects/2026/customer-a/batch-17/xxxjob.pvkx");
        // The row names depend on these exact lengths: 60 is the longest path left whole, and 61
        // the shortest that is cut.
        QCOMPARE(exactly60.size(), 60);
        QTest::newRow("60 characters unchanged") << exactly60 << exactly60;
        // 61: room 56 - 12 = 44; the first 17 characters of the folder, its
        // last 26 cut back to the last separator, a separator and the name.
        const QString long61 = QStringLiteral("/home/operator/projects/2026/customer-a/batch-17/xxxxjob.pvkx");
        QCOMPARE(long61.size(), 61);
        QTest::newRow("61 characters shortened") << long61 << QStringLiteral("/home/operator/pr.../batch-17/xxxxjob.pvkx");
        // The name alone has 65 characters, more than the room of 56, so no part of the folder
        // fits. The result is dots plus the full name, 68 characters, since the name itself is not
        // cut.
        const QString longName = QStringLiteral("/data/") + QString(60, QLatin1Char('n')) + QStringLiteral(".pvkx");
        QTest::newRow("long name") << longName << QStringLiteral("...") + QString(60, QLatin1Char('n')) + QStringLiteral(".pvkx");
        QTest::newRow("short") << QStringLiteral("/a/b.pvkx") << QStringLiteral("/a/b.pvkx");
    }

    void elide()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(RecentProjects::elideProjectPath(path), shown);
    }

    void dropSuffixes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("supported");
        QTest::newRow("png") << "file:///tmp/a.png" << "/tmp/a.png" << true;
        QTest::newRow("upper-case PNG") << "file:///tmp/A.PNG" << "/tmp/A.PNG" << true;
        QTest::newRow("dxf") << "file:///tmp/d.dxf" << "/tmp/d.dxf" << true;
        QTest::newRow("nc") << "file:///tmp/g.nc" << "/tmp/g.nc" << true;
        QTest::newRow("txt") << "file:///tmp/b.txt" << "/tmp/b.txt" << false;
        QTest::newRow("project") << "file:///tmp/p.pvkx" << "/tmp/p.pvkx" << false;
        // Taken so that the window can say why it cannot be read.
        QTest::newRow("dwg") << "file:///tmp/d.dwg"
                             << "/tmp/d.dwg" << true;
        // dropPath() gives back the whole address when the URL is not a local file, and
        // isSupportedFile() looks at the suffix, so the .png ending is enough here. enterPath() is
        // the stricter check.
        QTest::newRow("web address") << "https://example.com/a.png" << "https://example.com/a.png" << true;
    }

    void dropSuffixes()
    {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QFETCH(bool, supported);
        QCOMPARE(DropRules::dropPath(QUrl(url)), path);
        QCOMPARE(DropRules::isSupportedFile(path), supported);
    }

    void dragEnterTakesLocalFilesOnly()
    {
        // The same address that passes the drop rules gives an empty path on drag enter.
        QCOMPARE(DropRules::enterPath(QUrl(QStringLiteral("https://example.com/a.png"))), QString());
        QCOMPARE(DropRules::enterPath(QUrl(QStringLiteral("file:///tmp/a.png"))), QStringLiteral("/tmp/a.png"));
    }
};

VELTRANE_TEST(TestRecentProjects)
#include "tst_RecentProjects.moc"
