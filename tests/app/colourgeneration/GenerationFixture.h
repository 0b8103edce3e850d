#pragma once

#include "../colourcontours/PageFixture.h"
#include "../colourlibrary/KeepPicture.h"

#include "GeneralWidget/CustomComboBox.h"
#include "MarkColours/ColourParamList.h"
#include "MarkColours/CustomTextItem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>

namespace GenerationTest {

using namespace PageTest;

// Red, green, blue and purple squares in two rows: contours 0 to 3 in
// reading order.
inline QImage fourSquares()
{
    return picture({{QRect(20, 20, 40, 40), QColor(220, 0, 0)},
                    {QRect(120, 20, 40, 40), QColor(0, 200, 0)},
                    {QRect(20, 70, 40, 40), QColor(0, 0, 220)},
                    {QRect(120, 70, 40, 40), QColor(150, 0, 150)}});
}

inline QImage twoSquares()
{
    return picture({{QRect(20, 20, 40, 40), QColor(220, 0, 0)}, {QRect(120, 20, 40, 40), QColor(0, 200, 0)}});
}

inline QImage oneSquare()
{
    return picture({{QRect(60, 30, 50, 50), QColor(220, 0, 0)}});
}

// The fill an entry keeps, in millimetres.
inline fillParam entryFill(int key)
{
    fillParam fill;
    fill.enableFill = true;
    fill.dist = key == 2 ? 0.05f : 0.2f;
    fill.indent = key == 2 ? 0.1 : 0.0;
    fill.angle = 15.0 * key;
    fill.index = 1;
    return fill;
}

// The standard library (0 red, 1 green, 2 blue, 5 purple; speed 100 + key),
// every entry with its fill.
inline void writeFilledLibrary()
{
    writeLibrary(standardLibrary());
    const ColourParamList list(ColourParamList::defaultPath());
    for (const Entry &e : standardLibrary())
        list.saveFillParam(e.index, entryFill(e.index));
}

template <typename T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

inline QComboBox *contourList(QWidget &page)
{
    return child<QComboBox>(page, "contourComboBox");
}

// Row texts with the contour index each row carries.
inline QStringList rows(QWidget &page)
{
    QStringList texts;
    QComboBox *list = contourList(page);
    for (int i = 0; i < list->count(); ++i)
        texts << QStringLiteral("%1@%2").arg(list->itemText(i)).arg(list->itemData(i, Qt::UserRole).toInt());
    return texts;
}

inline QString currentName(QWidget &page)
{
    return child<QLabel>(page, "label_currentColourName")->text();
}

inline QGraphicsPathItem *pathOf(const MarkColoursWidget &page, int contour)
{
    return page.contourRecords().at(contour).pathItem;
}

inline CustomTextItem *labelOf(const MarkColoursWidget &page, int contour)
{
    return page.contourRecords().at(contour).labelItem;
}

// The page open on the picture, its contours coloured automatically.
struct OpenPage
{
    explicit OpenPage(const QImage &image, const QString &name = QStringLiteral("picture"))
    {
        item = canvas.addPicture(image, name);
        page.resize(1100, 520);
    }

    bool open()
    {
        if (!item)
            return false;
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        return openOn(page, canvas, item) && (coloured.count() > 0 || coloured.wait(20000));
    }

    Canvas canvas;
    QGraphicsItem *item = nullptr;
    MarkColoursWidget page;
};

// A guard that turns null when the generated object is deleted (canvas
// shapes are objects too).
inline QPointer<QObject> guard(QGraphicsItem *item)
{
    return QPointer<QObject>(dynamic_cast<QObject *>(item));
}

} // namespace GenerationTest
