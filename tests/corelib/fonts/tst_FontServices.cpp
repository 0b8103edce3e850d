/*
 * Checks where font files are looked for and how a TrueType file becomes a family name.
 * FontPathResolver drops the folder of a stored path and puts the file name under one of three
 * font folders, with separate rules for setting a font, loading it and picking a big font.
 * fontFamilyForFile registers a file with Qt and remembers the answer, which is tested by counting
 * font ids. The resolver rows work on text alone, while the other tests need the font folders next
 * to the test program.
 */
#include "text/FontFamily.h"
#include "text/FontPathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// A made-up program folder handed to the resolver, so the expected paths don't depend on where the
// tests run.
const QString ProgramDir = QStringLiteral("/opt/veltrane");

QString dejaVu(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ttffont/") + name;
}

} // namespace

class TestFontServices : public QObject
{
    Q_OBJECT
private slots:
    void freshBuildHasTheFontFolders()
    {
        QVERIFY(QFileInfo::exists(dejaVu(QStringLiteral("DejaVuSans.ttf"))));
        const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        QVERIFY(fonts.exists(QStringLiteral("shxfont")));
        QVERIFY(fonts.exists(QStringLiteral("shxzhfont")));
    }

    void resolver_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // An empty root in a row means this folder; a given root replaces all of it, the fonts
        // part included.
        const QString base = ProgramDir + QStringLiteral("/fonts/");
        // The suffix is compared without regard to case, but the file name keeps its own spelling
        // in the result.
        QTest::newRow("windows TrueType path, upper-case suffix")
            << "setter" << "" << "C:\\old\\fonts\\Arial.TTF" << base + "ttffont/Arial.TTF";
        QTest::newRow("shx by name") << "setter" << "" << "romans.shx" << base + "shxfont/romans.shx";
        // Only .ttf leads to ttffont in these rows; other names, with or without a suffix, go to
        // shxfont.
        QTest::newRow("collection is not TrueType by suffix")
            << "setter" << "" << "/usr/share/fonts/a.ttc" << base + "shxfont/a.ttc";
        QTest::newRow("dot matrix by the setter rule") << "setter" << "" << "HZK16" << base + "shxfont/HZK16";
        // The two rules part here: setting a font moves HZK16 to shxfont, while loading leaves its
        // path untouched, backslashes included.
        QTest::newRow("dot matrix by the load rule keeps its path")
            << "load" << "" << "D:\\dots\\HZK16" << "D:\\dots\\HZK16";
        QTest::newRow("shx by the load rule") << "load" << "" << "C:/x/romans.SHX" << base + "shxfont/romans.SHX";
        QTest::newRow("TrueType by the load rule") << "load" << "" << "C:/x/Arial.ttf" << base + "ttffont/Arial.ttf";
        // The name starts after the last separator of either kind, so a/b is dropped although
        // backslashes surround it.
        QTest::newRow("big font, mixed separators")
            << "big" << "" << "C:\\a/b\\gbcbig.shx" << base + "shxzhfont/gbcbig.shx";
        // The result ends in a slash with no file name, the form FontCoverage::fontNames takes as
        // no big font.
        QTest::newRow("empty big font is the bare folder") << "big" << "" << "" << base + "shxzhfont/";
        QTest::newRow("root: TrueType") << "setter" << "/srv/f" << "C:\\Arial.ttf" << "/srv/f/ttffont/Arial.ttf";
        QTest::newRow("root: shx") << "setter" << "/srv/f" << "romans.shx" << "/srv/f/shxfont/romans.shx";
        // With a root set, the load rule no longer keeps the path of a dot-matrix file.
        QTest::newRow("root: load rule puts dot matrix under shxfont")
            << "load" << "/srv/f" << "D:\\dots\\HZK16" << "/srv/f/shxfont/HZK16";
        QTest::newRow("root: big font") << "big" << "/srv/f" << "x/gbcbig.shx" << "/srv/f/shxzhfont/gbcbig.shx";
    }

    void resolver()
    {
        QFETCH(QString, rule);
        QFETCH(QString, root);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const FontPathResolver resolver(root, ProgramDir);
        // A rule name other than "setter" and "load" falls through to the big font, so a misspelt
        // row would test that one.
        const QString resolved = rule == QLatin1String("setter") ? resolver.fontPath(path)
            : rule == QLatin1String("load")                      ? resolver.loadedFontPath(path)
                                                                 : resolver.bigFontPath(path);
        QCOMPARE(resolved, expected);
    }

    void resolverDefaultsToTheProgramFolder()
    {
        // Leaves out the second argument, which must then stand for the folder of the running
        // program.
        QCOMPARE(FontPathResolver(QString()).fontPath(QStringLiteral("a.ttf")),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ttffont/a.ttf"));
    }

    void familyOfATrueTypeFileIsRegisteredOnce()
    {
        const QString sans = dejaVu(QStringLiteral("DejaVuSans.ttf"));
        // Font ids count registrations: two more than before means that
        // only the first of the three questions registered the file.
        const int before = QFontDatabase::addApplicationFont(dejaVu(QStringLiteral("DejaVuSerif.ttf")));
        QVERIFY(before >= 0);
        QCOMPARE(fontFamilyForFile(sans), QStringLiteral("DejaVu Sans"));
        QCOMPARE(fontFamilyForFile(sans), QStringLiteral("DejaVu Sans"));
        QCOMPARE(fontFamilyForFile(sans), QStringLiteral("DejaVu Sans"));
        const int after = QFontDatabase::addApplicationFont(dejaVu(QStringLiteral("DejaVuSansMono.ttf")));
        // With before = 4, the sans file takes 5 and the mono file 6; registering on each question
        // would give 8. This holds as long as nothing earlier in the process has asked for the
        // same sans file, or the difference would be 1.
        QCOMPARE(after, before + 2);

        const QString unreadable = QStringLiteral("/nonexistent/Missing.ttf");
        // A file that can't be registered gives back its own path instead of an empty name.
        QCOMPARE(fontFamilyForFile(unreadable), unreadable);
    }
};

VELTRANE_TEST(TestFontServices)
#include "tst_FontServices.moc"
