#pragma once

#include "RoadFixture.h"

#include "MarkColours/ColourParamList.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// A colour image on the road: its colour library and picture written before
// the window is made (the colour page reads the library then), and its
// contour given the library's entry on the colour page as the operator keeps
// it with "确定".
namespace ColourRoad {

// The colour library as `stored`; false when it cannot be written.
inline bool writeLibrary(const QByteArray &stored)
{
    const QString library = ColourParamList::defaultPath();
    if (!QDir().mkpath(QFileInfo(library).absolutePath()))
        return false;
    QFile file(library);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(stored) == stored.size();
}

// One red square (220, 0, 0) on white, 200 x 120 pixels, saved in the
// folder; its path, empty when it cannot be saved.
inline QString redSquarePicture(const QTemporaryDir &folder)
{
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(QRect(60, 30, 50, 50), QColor(220, 0, 0));
    const QString path = folder.filePath(QStringLiteral("colours.png"));
    return picture.save(path, "PNG") ? path : QString();
}

// The picture placed as a colour image, picked, its colour page opened from
// the object bar and, once coloured, kept with "确定"; the image, or null
// when a step failed.
inline QGraphicsItem *keptOnThePage(RoadWindow &w, const QString &picture)
{
    QGraphicsItem *image = w.added([&] { w.facade()->addCImgToScene(picture); });
    auto *page = qobject_cast<MarkColoursWidget *>(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")));
    if (!image || !page || !w.clickRowOf(image))
        return nullptr;
    QSignalSpy coloured(page, &MarkColoursWidget::colouringFinished);
    QPushButton *configure = w.window.privatePropertyBar()->form().configurationBtn;
    if (!TestWait::until([configure] { return configure->isVisible(); }))
        return nullptr;
    QTest::mouseClick(configure, Qt::LeftButton);
    if (coloured.isEmpty() && !coloured.wait(20000))
        return nullptr;
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    return page->isVisible() ? nullptr : image;
}

} // namespace ColourRoad
