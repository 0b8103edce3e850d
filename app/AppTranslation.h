#pragma once

#include <QLocale>
#include <QString>

class QApplication;

// Installs the user-interface catalogues for the language stored in
// "currentLanguage" (group "System" of "MarkConfig/SystemSeting.ini"). The
// source texts are Chinese, so Chinese needs only the framework catalogue.
struct LanguageCatalogues
{
    QString framework; // empty: none
    QString main;
    QString vision;
    QString model3d;

    // Resource paths for a language code 0..7; all empty outside that range.
    static LanguageCatalogues forLanguage(int code);
};

// The language used when none is stored: English for the product's own
// executable name, Chinese for any other.
int defaultLanguageFor(const QString &executableBaseName);

// The locale numbers are typed and shown in for a language code 0..7 (the
// program's language, not the system's): "12,5" is twelve and a half in
// French whatever LC_ALL says. Chinese outside that range.
QLocale localeForLanguage(int code);
// Makes it the default locale (QLocale()) every field reads and writes with.
void applyLanguageLocale(int code);

bool applyTranslation(QApplication *app);
