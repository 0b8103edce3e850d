/*
 * Applies the interface language and loads its catalogues. applyTranslation() drops the
 * translators of an earlier call, reads the stored code or derives one from the executable's name
 * and stores it, then sets the default locale and installs the framework catalogue and, for
 * languages other than Chinese, three more. The code is the index into three parallel tables
 * (catalogue rows, languages, territories), so a new language needs an entry at the same position
 * in each of them.
 */
#include "AppTranslation.h"

#include "Device/ConfigSettings.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <iterator>

namespace {
const QString catalogueFolder = QStringLiteral(":/image/Language/");

// One language's file names; the row's position is the language code. A null name means no
// catalogue of that family.
struct Row
{
    const char *framework;
    const char *main;
    const char *vision;
    const char *model3d;
};

// Catalogue names differ between the catalogue families (Spanish is "spa" in
// one of them), so each is listed as it is named.
const Row rows[] = {
    {"qtbase_zh_CN.qm", nullptr, nullptr, nullptr},
    {"qtbase_en.qm", "Language_en.qm", "vLanguage_en.qm", "DLanguage_en.qm"},
    {"qtbase_pt_BR.qm", "Language_pt.qm", "vLanguage_pt.qm", "DLanguage_pt.qm"},
    {"qtbase_es.qm", "Language_es.qm", "vLanguage_spa.qm", "DLanguage_es.qm"},
    {"qtbase_fr.qm", "Language_fr.qm", "vLanguage_fra.qm", "DLanguage_fr.qm"},
    {"qtbase_ja.qm", "Language_jp.qm", "vLanguage_jp.qm", "DLanguage_jp.qm"},
    {"qtbase_de.qm", "Language_de.qm", "vLanguage_de.qm", "DLanguage_de.qm"},
    {"qtbase_it.qm", "Language_it.qm", "vLanguage_it.qm", "DLanguage_it.qm"},
};

QString inFolder(const char *name)
{
    // A null name becomes an empty path, which applyTranslation() tests before it loads the
    // framework and main catalogues.
    return name ? catalogueFolder + QLatin1String(name) : QString();
}

void installExtension(QApplication *app, const QString &path)
{
    // Parented to the application, so a later applyTranslation() finds and removes it. A failed
    // load costs this catalogue alone; the others stay installed.
    auto *translator = new QTranslator(app);
    if (translator->load(path)) {
        app->installTranslator(translator);
    } else {
        qWarning() << "加载扩展翻译文件失败:" << path;
        delete translator;
    }
}
} // namespace

LanguageCatalogues LanguageCatalogues::forLanguage(int code)
{
    if (code < 0 || code >= int(std::size(rows)))
        return {};
    const Row &row = rows[code];
    return {inFolder(row.framework), inFolder(row.main), inFolder(row.vision), inFolder(row.model3d)};
}

QLocale localeForLanguage(int code)
{
    static const QLocale::Language languages[] = {
        QLocale::Chinese, QLocale::English,  QLocale::Portuguese, QLocale::Spanish,
        QLocale::French,  QLocale::Japanese, QLocale::German,     QLocale::Italian,
    };
    // Same order as languages: code 2 pairs Portuguese with Brazil.
    static const QLocale::Territory territories[] = {
        QLocale::China,  QLocale::UnitedStates, QLocale::Brazil,  QLocale::Spain,
        QLocale::France, QLocale::Japan,        QLocale::Germany, QLocale::Italy,
    };
    if (code < 0 || code >= int(std::size(languages)))
        code = 0;
    return QLocale(languages[code], territories[code]);
}

void applyLanguageLocale(int code)
{
    QLocale locale = localeForLanguage(code);
    // Fields show plain numbers; a group separator would read as a second
    // decimal separator in half of the languages.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

int defaultLanguageFor(const QString &executableBaseName)
{
    return executableBaseName.compare(QLatin1String("Veltrane"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

bool applyTranslation(QApplication *app)
{
    // Every translator is a child of the application, so a second call
    // replaces the catalogues of the first instead of stacking on them.
    auto *mainTranslator = new QTranslator(app);
    ConfigSettings settings(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/MarkConfig/SystemSeting.ini"));

    // The list also contains mainTranslator, created above as a child of the application, so the
    // loop has to skip it.
    const QList<QTranslator *> old = app->findChildren<QTranslator *>();
    for (QTranslator *translator : old) {
        if (translator == mainTranslator)
            continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    const QVariant stored = settings.value(QStringLiteral("System"), QStringLiteral("currentLanguage"));
    int code = stored.toInt();
    // toInt() gives 0 for a missing entry, which is also the code for Chinese, so absence is
    // tested on the variant itself. A stored text that is no number counts as 0 and is left in the
    // file.
    if (!stored.isValid() || stored.toString().isEmpty()) {
        code = defaultLanguageFor(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        qInfo() << "保存的lang：" << code;
        settings.setValue(QStringLiteral("System"), QStringLiteral("currentLanguage"), code);
        settings.sync();
    }

    // Codes outside the tables pass through here too: 9 gives the Chinese locale but empty
    // catalogue paths, so nothing is installed.
    applyLanguageLocale(code);
    const LanguageCatalogues catalogues = LanguageCatalogues::forLanguage(code);
    if (!catalogues.framework.isEmpty()) {
        auto *framework = new QTranslator(app);
        if (framework->load(catalogues.framework)) {
            app->installTranslator(framework);
            qInfo() << "qtbase翻译加载成功:" << catalogues.framework;
        } else {
            qWarning() << "qtbase翻译加载失败:" << catalogues.framework;
            delete framework;
        }
    }

    if (code != 0 && !catalogues.main.isEmpty()) {
        if (mainTranslator->load(catalogues.main)) {
            app->installTranslator(mainTranslator);
            mainTranslator = nullptr; // stays installed until the process ends
        } else {
            qWarning() << "加载翻译文件失败";
        }
        // Loaded even if the main catalogue failed. Qt searches the latest installed translator
        // first, so these two are asked before the main one.
        installExtension(app, catalogues.vision);
        installExtension(app, catalogues.model3d);
    }
    // Null after a successful install, so this frees the translator only when it was not put to
    // use.
    delete mainTranslator;
    return true;
}
