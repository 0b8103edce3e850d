#pragma once

#include "FieldTable.h"

#include "DeviceInfo/DeviceInformationWidget.h"

#include <QCheckBox>
#include <QPushButton>

// A motor-axis page opened as the operator opens it: the device
// configuration window from the menu, the axis ticked (enableBox), then its
// "设置" button (openButton). Opened once and raised for each row that uses
// it; null when it never showed. The axis pages are application-modal: a
// group runs the rows of one page.
template<class Page>
Page *axisPage(FieldTableWindow &w, const char *enableBox, const char *openButton)
{
    static QPointer<Page> page;
    if (!page) {
        auto *configuration = devicePage<DeviceInformationWidget>(w, "actionDeviceInformation");
        if (!configuration)
            return nullptr;
        auto *enabled = configuration->findChild<QCheckBox *>(QLatin1String(enableBox));
        if (!enabled->isChecked())
            QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(5, enabled->height() / 2));
        auto *open = configuration->findChild<QPushButton *>(QLatin1String(openButton));
        if (!open->isEnabled())
            return nullptr;
        QTest::mouseClick(open, Qt::LeftButton);
        page = w.window().findChild<Page *>();
    }
    if (!page || !TestWait::until([] { return page && page->isVisible(); }))
        return nullptr;
    page->raise();
    page->activateWindow();
    return page;
}

// A parameter field "<name>_<code>" of an axis page, sent by the field
// itself as "$<code>" once accepted. The range is the command table's.
template<class Page>
FieldRow axisPageRow(const char *pageName, const char *enableBox, const char *openButton, const char *name,
                     double low, double high, bool lowIncluded, const char *unit)
{
    FieldRow row{QString::fromUtf8(pageName), QLatin1String(name), low, high, lowIncluded, -1,
                 QString::fromUtf8(unit)};
    row.open = [enableBox, openButton, name](FieldTableWindow &w) -> QLineEdit * {
        Page *page = axisPage<Page>(w, enableBox, openButton);
        return page ? page->template findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
    };
    row.sentByJob = false;
    row.controllerHolds = settingSent({QString::fromLatin1(name).section(QLatin1Char('_'), 1)});
    return row;
}
