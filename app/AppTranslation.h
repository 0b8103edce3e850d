#pragma once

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

bool applyTranslation(QApplication *app);
