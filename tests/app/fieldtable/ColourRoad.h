#pragma once

#include "FieldTable.h"

#include "MarkColours/ColourParamList.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

// The way to a colour image's colour page that the colour rows share (the
// library's entry dialog in ColourRows.cpp, the blending degree in
// ColourBlendingRows.cpp): the page, its buttons, and a library of one entry.
namespace ColourRoad {

inline MarkColoursWidget *colourPage()
{
    return qobject_cast<MarkColoursWidget *>(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")));
}

inline QPushButton *pageButton(const char *name)
{
    return colourPage()->findChild<QPushButton *>(QLatin1String(name));
}

template <typename T>
T *shownChild(QWidget *parent)
{
    const QList<T *> all = parent->findChildren<T *>();
    for (T *one : all) {
        if (one->isVisible())
            return one;
    }
    return nullptr;
}

// One red entry marked by its outline, at the values the rows start from.
inline void writeColourLibrary()
{
    const QString path = ColourParamList::defaultPath();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const ColourParamList list(path);
    MARK_PARAM mark;
    mark.FREQ = 30;
    mark.POWER_MIN = 60;
    mark.SPEED = 1000;
    mark.REPEAT = 1;
    fillParam fill;
    fill.enableOutline = true;
    list.saveMarkParam(0, mark);
    list.saveFillParam(0, fill);
    list.saveColor(0, QColor(220, 0, 0));
    list.saveColorName(0, QStringLiteral("红"));
}

// The property bar's "配置" clicked with the colour image selected; true
// once the colour page shows its contours, coloured.
inline bool openColourPage(FieldTableWindow &w, QGraphicsItem *image)
{
    if (!image || !w.pick(image))
        return false;
    QPushButton *configure = w.window().privatePropertyBar()->form().configurationBtn;
    if (!TestWait::until([configure] { return configure->isVisible(); }))
        return false;
    QTest::mouseClick(configure, Qt::LeftButton);
    MarkColoursWidget *page = colourPage();
    return TestWait::until(
        [page] { return page->isVisible() && !page->isExtracting() && !page->progressDialog()->isVisible(); },
        20000);
}

} // namespace ColourRoad
