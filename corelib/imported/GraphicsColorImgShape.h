#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "imported/ColorClusterContours.h"

#include <QImage>
#include <QList>
#include <QString>

// A colour picture to be marked colour by colour (id 20). It shows the
// picture under its transform, keeps the contour groups found in it and a
// list of numbers the colour-marking page stores against them. Its outline,
// and so what it marks, is the picture's rectangle, one scene unit per pixel.
//
// Changed on the thread it lives on (the user-interface thread) only: paint
// reads the groups and the transformed image without a lock. Work on other
// threads takes workingImage(), traces it, and hands the groups back to
// this thread for setContourGroups().
class GraphicsColorImgShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // Pictures larger than this are refused when loading: the shape keeps
    // three copies, and clustering holds a few floats per pixel.
    static constexpr int maxSide = 20000;
    static constexpr qint64 maxPixels = 50'000'000;

    // build: load the picture at path now (contours are never traced here).
    GraphicsColorImgShape(const QString &path, bool build, QGraphicsItem *parent = nullptr);

    // The picture at path made ready for display and tracing: a palette
    // becomes 32-bit RGB, transparency is composed over white. Null, with
    // the reason in error, when it cannot be read whole or is too large.
    static QImage loadPicture(const QString &path, QString *error = nullptr);
    // Why the picture given at construction could not be taken; empty
    // when it was.
    QString readError() const { return m_readError; }

    // Takes the loaded picture as the working one and derives size,
    // outline, baked geometry and transformed image from it.
    void applyImage();
    // After the element was read: reloads the picture from the open
    // project's copy of the file. The groups read stay as they are.
    void reloadImage();

    // The groups with every point through the shape's transform (not its
    // position). recompute traces the working image first and keeps the
    // result, even an empty one.
    ContourGroups contoursInScene(bool recompute);
    ContourGroups contourGroups() const { return m_contourGroups; }
    void setContourGroups(const ContourGroups &groups);
    QImage workingImage() const { return m_workingImage; }
    QImage loadedImage() const { return m_loadedImage; }
    QList<int> colorNumbers() const { return m_colorNumbers; }
    // Kept for the colour-marking page; nothing is recomputed or repainted.
    void setColorNumbers(const QList<int> &numbers);

    // Renders the transformed image smoothly, keeps it and returns it.
    QImage transformedImage();
    // Renders it fast, keeps it, repaints and returns it.
    QImage refreshTransformedImage();
    // The image paint draws, as last rendered.
    QImage cachedTransformedImage() const { return m_transformedImage; }

    QString displayName() const override { return tr("colour image"); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QString filePath() const override { return m_imagePath; }
    void rebuild() override;

    // Overlay colour of group i: hues step by 60 degrees and repeat.
    static QColor groupColour(int group);
    // A group's points in item coordinates, where paint draws them.
    ContourGroups groupsInItem() const;

private:
    QImage renderTransformed(Qt::TransformationMode mode) const;
    bool readParam(QXmlStreamReader *xml);
    bool readContourGroups(QXmlStreamReader *xml);
    bool readColorNumbers(QXmlStreamReader *xml);
    void writeParam(QXmlStreamWriter *xml) const;
    // Changes from another thread would race with paint; they are logged so
    // that a caller doing so is found.
    void warnIfForeignThread(const char *operation) const;

    ContourGroups m_contourGroups;
    QList<int> m_colorNumbers;
    QImage m_workingImage;
    QImage m_loadedImage;
    QImage m_transformedImage;
    QString m_imagePath;
    QString m_readError;
};
