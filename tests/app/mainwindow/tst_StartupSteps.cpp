/*
 * Checks two things done at program start: choosing and loading translations, and registering the
 * project file type for the desktop. The language code passes through the system settings file: a
 * test stores it with storeLanguage(), and applyTranslation() reads it and installs translators on
 * the application object. Those translators outlive a single test, so the tests put the language
 * back to 0 when they are done. The file type tests use a temporary directory and share nothing
 * with the language tests.
 */
#include "AppTranslation.h"
#include "Device/ConfigSettings.h"
#include "FileAssociation.h"
#include "TolvicWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTranslator>

#include <algorithm>

#include "TestRegistry.h"

class TestStartupSteps : public QObject
{
    Q_OBJECT
private:
    static void storeLanguage(int code)
    {
        // The temporary settings object writes the value to disk when it is destroyed at the end
        // of this function, so the next applyTranslation() can read it.
        QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
        file.setValue("System/currentLanguage", code);
    }

private slots:
    // Qt Test runs this before the other slots. Test mode switches QStandardPaths to separate test
    // locations, and that has to happen before a test asks for a path, writes settings or removes
    // the configuration folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void catalogues_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("names");
        // The program's texts are written in Chinese in the source, so this language needs only
        // Qt's own catalogue and the other three names stay empty.
        QTest::newRow("Chinese") << 0 << QStringList{"qtbase_zh_CN.qm", "", "", ""};
        QTest::newRow("English") << 1 << QStringList{"qtbase_en.qm", "Language_en.qm", "vLanguage_en.qm", "DLanguage_en.qm"};
        // The suffixes do not follow one pattern: the third catalogue uses "spa" where the others
        // use "es", and Japanese has "ja" for Qt but "jp" for the rest. They cannot be built from
        // a single language code.
        QTest::newRow("Spanish") << 3 << QStringList{"qtbase_es.qm", "Language_es.qm", "vLanguage_spa.qm", "DLanguage_es.qm"};
        QTest::newRow("Japanese") << 5 << QStringList{"qtbase_ja.qm", "Language_jp.qm", "vLanguage_jp.qm", "DLanguage_jp.qm"};
        QTest::newRow("out of range") << 8 << QStringList{"", "", "", ""};
    }

    void catalogues()
    {
        QFETCH(int, code);
        QFETCH(QStringList, names);
        const LanguageCatalogues c = LanguageCatalogues::forLanguage(code);
        const QStringList got = {c.framework.section('/', -1), c.main.section('/', -1), c.vision.section('/', -1),
                                 c.model3d.section('/', -1)};
        QCOMPARE(got, names);
        // Empty names have no file to look for, so Chinese and the out-of-range code skip the
        // existence checks.
        if (!c.main.isEmpty()) {
            QVERIFY2(QFile::exists(c.main), qPrintable(c.main));
            QVERIFY2(QFile::exists(c.vision), qPrintable(c.vision));
            QVERIFY2(QFile::exists(c.model3d), qPrintable(c.model3d));
        }
    }

    void defaultLanguageFollowsExecutableName()
    {
        // Two spellings of the product name give English, code 1; another executable name gives
        // Chinese, code 0.
        QCOMPARE(defaultLanguageFor(QStringLiteral("VELTRANE")), 1);
        QCOMPARE(defaultLanguageFor(QStringLiteral("Veltrane")), 1);
        QCOMPARE(defaultLanguageFor(QStringLiteral("laser")), 0);
    }

    void translationFollowsStoredLanguage()
    {
        // Removing the folder also removes a language stored earlier, so that the first call has
        // to fall back to the default.
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        // Nothing stored: this executable is not the product, so Chinese.
        QVERIFY(applyTranslation(qApp));
        // The default is written to the file as well as used. The bare toInt() would also give 0
        // for a missing key, so this line alone does not prove the write.
        QCOMPARE(QSettings(TolvicWidget::systemSettingsPath(), QSettings::IniFormat).value("System/currentLanguage").toInt(), 0);
        QCOMPARE(QCoreApplication::translate("TolvicWidget", "文件"), QStringLiteral("文件"));

        storeLanguage(1);
        applyTranslation(qApp);
        QCOMPARE(QCoreApplication::translate("TolvicWidget", "文件"), QStringLiteral("File"));
        QCOMPARE(QCoreApplication::translate("TolvicWidget", "语言设置已保存。请重启应用使更改生效。"),
                 QStringLiteral("The language setting is saved. Restart the application to apply it."));
        QCOMPARE(QCoreApplication::translate("TolvicWidget", "流水线移动..."), QStringLiteral("Conveyor moving..."));
        // A text the catalogue does not hold shows as its source.
        QCOMPARE(QCoreApplication::translate("TolvicWidget", "目录里没有的文字"), QStringLiteral("目录里没有的文字"));

        // Another language replaces the English catalogue.
        storeLanguage(2);
        applyTranslation(qApp);
        QCOMPARE(QCoreApplication::translate("TolvicWidget", "文件"), QStringLiteral("Arquivo"));

        // Go back to Chinese before the folder is removed, because the installed translators stay
        // with the application for the tests that follow.
        storeLanguage(0);
        applyTranslation(qApp);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    // Qt's own catalogue for the language is built in and installed: the
    // standard buttons of a message box read in that language, and the log
    // reports no failed load. English keeps Qt's English texts. ("&No" is
    // the Spanish and Italian word too: only "&Yes" tells.)
    void frameworkCatalogueTranslatesStandardButtons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("translated");
        QTest::newRow("Chinese") << 0 << "qtbase_zh_CN.qm" << true;
        QTest::newRow("English") << 1 << "qtbase_en.qm" << false;
        QTest::newRow("Portuguese") << 2 << "qtbase_pt_BR.qm" << true;
        QTest::newRow("Spanish") << 3 << "qtbase_es.qm" << true;
        QTest::newRow("French") << 4 << "qtbase_fr.qm" << true;
        QTest::newRow("Japanese") << 5 << "qtbase_ja.qm" << true;
        QTest::newRow("German") << 6 << "qtbase_de.qm" << true;
        QTest::newRow("Italian") << 7 << "qtbase_it.qm" << true;
    }

    void frameworkCatalogueTranslatesStandardButtons()
    {
        QFETCH(int, code);
        QFETCH(QString, catalogue);
        QFETCH(bool, translated);
        // This must be set before applyTranslation(), since only warnings logged afterwards can
        // make the test fail. The pattern is the program's own message that the qtbase catalogue
        // did not load.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qtbase翻译加载失败")));
        storeLanguage(code);
        applyTranslation(qApp);

        // The search finds translators that are children of the application, so applyTranslation()
        // has to give them that parent.
        const QList<QTranslator *> installed = qApp->findChildren<QTranslator *>();
        const auto framework = std::find_if(installed.begin(), installed.end(), [&](const QTranslator *t) {
            return t->filePath().endsWith(QLatin1Char('/') + catalogue);
        });
        QVERIFY2(framework != installed.end(), qPrintable(catalogue));

        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        const QString yes = box.button(QMessageBox::Yes)->text();
        // Qt takes the button text from the "QPlatformTheme" context, so a direct lookup there
        // must match the button.
        QCOMPARE(yes, QCoreApplication::translate("QPlatformTheme", "&Yes"));
        // Qt's English catalogue holds only plural forms.
        if (translated)
            QVERIFY2(yes != QLatin1String("&Yes"), qPrintable(yes));
        else
            QCOMPARE(yes, QStringLiteral("&Yes"));
    }

    void cleanupTestCase()
    {
        // Qt Test runs this slot last, wherever it stands in the class. The language is reset
        // before the folder goes, because applyTranslation() reads the code from it.
        storeLanguage(0);
        applyTranslation(qApp);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void fileAssociationIsWrittenOnce()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("user.conf")), QSettings::IniFormat);
        const QString dataHome = dir.filePath(QStringLiteral("share"));
        // The space in the path makes the quotes in the Exec line necessary. The %f placeholder
        // must stay outside them.
        const QString exe = QStringLiteral("/opt/laser tools/Veltrane");
        QVERIFY(FileAssociation::ensureRegistered(settings, dataHome, exe));
        QCOMPARE(settings.value("FileTypeRegistered").toBool(), true);

        QFile mime(dataHome + QStringLiteral("/mime/packages/x-veltrane-project.xml"));
        QVERIFY(mime.open(QIODevice::ReadOnly));
        QVERIFY(mime.readAll().contains("<glob pattern=\"*.pvkx\"/>"));
        QFile entry(dataHome + QStringLiteral("/applications/veltrane-project.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY2(text.contains(QStringLiteral("Exec=\"/opt/laser tools/Veltrane\" %f\n")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("MimeType=application/x-veltrane-project;\n")));
        entry.close();

        // A second start writes nothing, even when the files are gone.
        QFile::remove(entry.fileName());
        // The stored FileTypeRegistered flag decides, not the files. A deleted desktop entry is
        // therefore not restored as long as the flag is set.
        QVERIFY(!FileAssociation::ensureRegistered(settings, dataHome, exe));
        QVERIFY(!QFile::exists(entry.fileName()));
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "/usr/bin/Veltrane" << "\"/usr/bin/Veltrane\"";
        // Two layers of escaping apply. Quoting an Exec argument turns $ into \$, and the string
        // rules of desktop files then double the backslash, giving \\$. The C++ literal doubles
        // the backslashes once more.
        QTest::newRow("dollar and quote") << "/opt/a$b\"c/V" << "\"/opt/a\\\\$b\\\\\"c/V\"";
        // A single percent sign would start a field code such as %f, so it is doubled.
        QTest::newRow("percent") << "/opt/100%/V" << "\"/opt/100%%/V\"";
        // One backslash in the path becomes two by quoting and four by the string rules; the eight
        // in the literal are those four.
        QTest::newRow("backslash") << "/opt/a\\b/V" << "\"/opt/a\\\\\\\\b/V\"";
    }

    void execQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, quoted);
        QCOMPARE(FileAssociation::quoteExecArgument(path), quoted);
    }
};

VELTRANE_TEST(TestStartupSteps)
#include "tst_StartupSteps.moc"
