#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "imported/ImageDot.h"
#include "imported/ImageParam.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

// A raster image for bitmap marking (id 12). It keeps the image as loaded
// (raw), with its transparency resolved (base), with its border (source) and
// as shown (display); one source pixel is one scene unit. Everything it does
// runs on the user-interface thread: a bitmap run gets the inputs of the
// processing in its view and hands the result back through
// takeGenerationResult.
class GraphicsImgShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // With load set the image file is read at once; the project reader
    // passes an empty path without load and reads the element instead.
    GraphicsImgShape(const QString &imagePath, bool load, QGraphicsItem *parent = nullptr);
    ~GraphicsImgShape() override;

    // What a bitmap run marks: the source through the item transform,
    // adjusted; refreshes the dot data and the display image.
    QImage processedImage();
    // The dot rows of the last processing, sharing their rows.
    ImageDotData getCropData() const { return m_dots; }
    // Stores what a finished run computed from this shape's inputs.
    void takeGenerationResult(const QImage &processed, const ImageDotData *dots);

    // restore false: crops to path (display-image pixels, origin top-left)
    // and saves the cut into the project's folder; false, with nothing
    // changed, when the path misses the image or the cut cannot be saved.
    // restore true: the crop path becomes path and the outline the source
    // image's rectangle again (the undo of a crop).
    bool cropByPath(const QPainterPath &path, bool &ok, bool restore);

    const s_imageParam &imageParam() const { return m_param; }
    // Replaces every setting; a changed transparency switch rebuilds the
    // source image (and with it the border), other border changes wait for
    // the next rebuild.
    void setImageParam(const s_imageParam &param);
    QImage refreshDisplayImage();

    // The raw image with its transparency kept as ARGB or composed over white.
    QImage resolveTransparency() const;
    void rebuildSourceImage();
    // Reads the stored file's copy in the open project's folder.
    bool reloadImage();

    // Where a point of the image file lies on the item as the picture is
    // shown, for points in the file's pixels with the origin at the corner
    // of its first pixel: inside the border, through the picture's size,
    // rotation and mirrors, about the centre of the outline.
    QTransform filePixelTransform() const;

    QImage rawImage() const { return m_rawImage; }
    QImage baseImage() const { return m_baseImage; }
    QImage sourceImage() const { return m_sourceImage; }
    QImage displayImage() const { return m_displayImage; }
    QString imagePath() const { return m_imgPath; }
    // Why the picture last read could not be taken; empty when it was.
    QString readError() const { return m_readError; }
    QPainterPath cropPath() const { return m_cropPath; }
    QList<QPolygonF> carriedPolygons() const { return m_carriedPolygons; }

    // What a crop changes and its undo puts back.
    struct PictureState
    {
        QImage raw;
        QImage base;
        QImage source;
        QString imagePath;
        QTransform transform;
    };
    PictureState pictureState() const;
    void restorePictureState(const PictureState &state);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QString filePath() const override { return m_imgPath; }
    void rebuild() override;

    void writeImageAttributes(QXmlStreamWriter *xml) const;
    void readImageAttributes(QXmlStreamReader *xml);

private:
    // The file as an image, indexed colours already turned into RGB32; null
    // with the reason in error when it cannot be read whole.
    static QImage loadImageFile(const QString &path, QString *error);
    // Where a crop of this image is saved: the open project's folder (the
    // temp folder without one), a name not yet taken, a suffix the writer
    // knows.
    QString cropFilePath() const;
    void setImageOutline();
    void writeParam(QXmlStreamWriter *xml) const;
    void writeCropPath(QXmlStreamWriter *xml) const;
    void readParam(QXmlStreamReader *xml);
    void readCropPath(QXmlStreamReader *xml);

    QList<QPolygonF> m_carriedPolygons;
    QImage m_sourceImage;
    QImage m_baseImage;
    QImage m_displayImage;
    // The display image is the adjusted picture at no more than its source
    // size rather than at its placed size.
    bool m_displayReduced = false;
    QImage m_rawImage;
    QString m_imgPath;
    QString m_readError;
    QPainterPath m_cropPath; // local coordinates, centred on the origin
    ImageDotData m_dots;
    s_imageParam m_param;
};
