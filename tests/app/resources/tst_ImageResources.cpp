#include "TopCommonWindows/ShortcutToolbar.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include "TestWait.h"
#include <QToolButton>

#include <functional>

#include "TestRegistry.h"

// Every image the program names has to be built into it: a missing one
// leaves a blank button or an icon-less row.
class TestImageResources : public QObject
{
    Q_OBJECT
private:
    // Literal resource paths of images in the program's sources, with the
    // files that name them. The libraries bring resources of their own.
    static QMap<QString, QStringList> namedImages()
    {
        static const QRegularExpression path(
            QStringLiteral(":/[^\"'()\\s;,%]+\\.(?:png|gif|jpe?g|svg|ico)\\b"));
        QMap<QString, QStringList> found;
        const QDir root(QStringLiteral(VELTRANE_SOURCE_DIR));
        {
            QDirIterator it(root.filePath(QStringLiteral("app")),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QString text = QString::fromUtf8(file.readAll());
                for (const QRegularExpressionMatch &m : path.globalMatch(text))
                    found[m.captured()].append(root.relativeFilePath(file.fileName()));
            }
        }
        return found;
    }

private slots:
    void everyNamedImageIsBuiltIn()
    {
        const QMap<QString, QStringList> images = namedImages();
        // The scan itself reads the sources: a wrong folder would pass vacuously.
        QVERIFY(images.contains(QStringLiteral(":/image/Menu/top_ico1.png")));
        QVERIFY(images.contains(QStringLiteral(":/Message/成功.png")));
        QStringList broken;
        for (auto it = images.cbegin(); it != images.cend(); ++it) {
            if (QImage(it.key()).isNull())
                broken.append(it.key() + QStringLiteral(" (") + it.value().join(QStringLiteral(", ")) + u')');
        }
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("missing or unreadable: ") + broken.join(u'\n')));
    }

    // Names put together at run time, which the scan above cannot see.
    void builtNamesAreBuiltIn_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"top_ico11", "top_ico12", "top_ico13", "top_ico4"}) {
            for (const char *suffix : {"", "_d"}) {
                const QString path = QStringLiteral(":/image/Menu/%1%2.png").arg(QLatin1String(name), QLatin1String(suffix));
                QTest::newRow(qPrintable(path)) << path;
            }
        }
        for (int i = 1; i <= 7; ++i) {
            const QString path = QStringLiteral(":/image/shape/right_ico%1.png").arg(i);
            QTest::newRow(qPrintable(path)) << path;
        }
    }
    void builtNamesAreBuiltIn()
    {
        QFETCH(QString, path);
        QVERIFY(!QImage(path).isNull());
    }

    // The grouping buttons change their icon with the selection.
    void shortcutButtonsKeepAnIcon_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("nothing to group") << 0;
        QTest::newRow("group or combine") << 1;
        QTest::newRow("separate") << 2;
        QTest::newRow("ungroup") << 3;
    }
    void shortcutButtonsKeepAnIcon()
    {
        QFETCH(int, state);
        ShortcutToolbar bar;
        const std::function<void()> apply[] = {
            [&] { bar.disableGroupButtons(); }, [&] { bar.enableGroupCombineButtons(); },
            [&] { bar.enableSeparateButton(); }, [&] { bar.enableUngroupButton(); }};
        apply[state]();
        for (int i = 0; i < ShortcutToolbar::ButtonCount; ++i) {
            QToolButton *b = bar.button(ShortcutToolbar::Button(i));
            QVERIFY2(!b->icon().pixmap(24, 24).isNull(), qPrintable(b->text()));
        }
    }
};

VELTRANE_TEST(TestImageResources)
#include "tst_ImageResources.moc"
