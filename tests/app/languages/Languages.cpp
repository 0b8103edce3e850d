/*
 * Stores a language code in the system settings and loads the translation for it, and builds the
 * data rows that run a test once per language.
 */
#include "Languages.h"

#include "AppTranslation.h"
#include "Device/ConfigSettings.h"
#include "TolvicWidget.h"

#include <QApplication>
#include "TestWait.h"

void Languages::choose(int code)
{
    ConfigSettings settings(TolvicWidget::systemSettingsPath());
    settings.setValue(QStringLiteral("System"), QStringLiteral("currentLanguage"), code);
    // applyTranslation is not given the code, so the choice is written out before the call.
    settings.sync();
    applyTranslation(qApp);
}

void Languages::addRows(bool withSource)
{
    QTest::addColumn<int>("code");
    if (withSource)
        QTest::newRow("Chinese") << int(Chinese);
    QTest::newRow("English") << int(English);
    QTest::newRow("Portuguese") << int(Portuguese);
    QTest::newRow("Spanish") << int(Spanish);
    QTest::newRow("French") << int(French);
    QTest::newRow("Japanese") << int(Japanese);
    QTest::newRow("German") << int(German);
    QTest::newRow("Italian") << int(Italian);
}
