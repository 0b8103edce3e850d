/*
 * Carries a picture through a chain of images, each computed from the one before: raw, base,
 * source, display. Loading, reloading and a changed transparency switch run the chain in that
 * order, so code that replaces one image has to renew those after it. m_displayReduced travels
 * with the display image and tells cropByPath whether the full-size picture must be computed
 * before cutting. A crop starts the chain again from the cut pixels, writes them to a new file and
 * makes that file the stored path. Opening a project reads the settings from XML first and the
 * picture last, because the picture is processed with those settings.
 */
#include "imported/GraphicsImgShape.h"

#include "canvas/document/ProjectPackage.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/items/ShapeXmlSections.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawOrder.h"
#include "imported/ImageAdjustment.h"
#include "imported/PictureFileReader.h"
#include "imported/RasterProcessing.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace {

// RGB32 has no alpha channel, so a converted palette image later passes through
// resolveTransparency unchanged.
QImage withoutIndexedColours(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8)
        return image;
    qDebug() << "检测到索引色PNG，转换为RGB32格式";
    return image.convertToFormat(QImage::Format_RGB32);
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Any non-zero number counts as set, although flagText writes just 0 or 1.
bool flag(const QXmlStreamAttributes &a, const QString &name)
{
    return ItemXml::toInt(a, name) != 0;
}

// Counts and grey bounds are stored unsigned: a negative one reads as 0.
int unsignedNumber(const QXmlStreamAttributes &a, const QString &name)
{
    bool ok = false;
    // toUInt refuses a minus sign, which leaves ok false. A value such as 3000000000 fits a uint
    // but not an int, so the range test turns it into 0 instead of letting the cast make it
    // negative.
    const uint value = a.value(name).toUInt(&ok, 10);
    return ok && value <= uint(std::numeric_limits<int>::max()) ? int(value) : 0;
}

// A rectangle around the origin: 100 by 60 spans x from -50 to 50 and y from -30 to 30. Outline
// and crop path share this centring.
QPainterPath centredRect(double w, double h)
{
    QPainterPath path;
    path.addRect(QRectF(-w / 2, -h / 2, w, h));
    return path;
}

} // namespace

// Without load the images and the path stay empty until loadFromXml or duplicate fills them. A
// failed load also leaves the path empty, with the reason in m_readError.
GraphicsImgShape::GraphicsImgShape(const QString &imagePath, bool load, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = ImageShapeId;
    fillParam1.enableFill = false;
    if (!load)
        return;
    // Read from the project's own copy, which a save packs.
    const QString kept = ProjectPackage::keepSource(imagePath);
    m_rawImage = loadImageFile(kept, &m_readError);
    if (m_rawImage.isNull())
        return;
    m_imgPath = kept;
    // Base comes before source, since rebuildSourceImage starts from m_baseImage; it also sets the
    // width, height and outline of the shape.
    m_baseImage = resolveTransparency();
    rebuildSourceImage();
    updateHandles();
}

GraphicsImgShape::~GraphicsImgShape() = default;

// The error is assigned on success as well as on failure, so the reason from an earlier read does
// not linger in m_readError.
QImage GraphicsImgShape::loadImageFile(const QString &path, QString *error)
{
    PictureFileReader reader;
    const QImage image = reader.read(path);
    if (error)
        *error = reader.error();
    if (image.isNull()) {
        qDebug() << "can not load :" << path << reader.error();
        return QImage();
    }
    return withoutIndexedColours(image);
}

// Returns the base image without storing it. The caller assigns it to m_baseImage and then renews
// the source image, or the shape goes on using the old pixels. An image without an alpha channel,
// or a null one, comes back as it is.
QImage GraphicsImgShape::resolveTransparency() const
{
    if (m_rawImage.isNull() || !m_rawImage.hasAlphaChannel())
        return m_rawImage;
    if (m_param.bKeepTransparency) {
        qDebug() << "保留PNG透明通道（bKeepTransparency=true）";
        return m_rawImage.convertToFormat(QImage::Format_ARGB32);
    }
    qDebug() << "PNG透明通道合成白色背景（bKeepTransparency=false）";
    QImage composed(m_rawImage.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white has to be laid down before the picture is
    // drawn over it. A black pixel with alpha 128 then ends up as mid grey, about 127.
    composed.fill(Qt::white);
    QPainter painter(&composed);
    painter.drawImage(0, 0, m_rawImage);
    painter.end();
    return composed;
}

// Derives the size from the source image, border included, at one unit per pixel. Baking comes
// last so that the baked path is made from the new rectangle; call this whenever m_sourceImage is
// replaced.
void GraphicsImgShape::setImageOutline()
{
    width = m_sourceImage.width();
    height = m_sourceImage.height();
    setPath(centredRect(width, height));
    bakeTransform();
}

void GraphicsImgShape::rebuildSourceImage()
{
    // Starting from the base image each time keeps repeated calls from putting one border around
    // another.
    m_sourceImage = m_baseImage;
    if (m_param.BORDER && !m_baseImage.isNull()) {
        const int border = ImageAdjustment::wholePixels(m_param.BORDER_SIZE);
        m_sourceImage = m_param.BORER_TYPE ? RasterProcessing::addCircleBorder(m_baseImage, border)
                                           : RasterProcessing::addRectBorder(m_baseImage, border, border);
    }
    setImageOutline();
    // This display image has the transform but none of the settings such as brightness or grey
    // bounds. setImageParam and reloadImage therefore call refreshDisplayImage afterwards.
    m_displayImage = ImageAdjustment::transformed(m_sourceImage,
                                                  ImageAdjustment::shownTransform(m_sourceImage, m_transform),
                                                  Qt::FastTransformation);
    m_displayReduced = true;
}

// The left factor is applied first: file pixels move to their place in the centred source, then go
// through the item transform, then shift so that the outline's centre is the origin. With a 100 by
// 60 file and a border of 10, the source is 120 by 80 and the first step moves pixel corner (0, 0)
// to (10 - 60, 10 - 40) = (-50, -30).
QTransform GraphicsImgShape::filePixelTransform() const
{
    // The source image is the file with the border around it, the border
    // as wide on both sides (to the pixel the picture is drawn at).
    const double w = m_sourceImage.width();
    const double h = m_sourceImage.height();
    const int borderX = (m_sourceImage.width() - m_baseImage.width()) / 2;
    const int borderY = (m_sourceImage.height() - m_baseImage.height()) / 2;
    // The outline is the source's rectangle about the origin, baked through
    // the transform and centred again.
    const QPointF c = m_transform.map(outline).boundingRect().center();
    return QTransform::fromTranslate(borderX - w / 2.0, borderY - h / 2.0) * m_transform
        * QTransform::fromTranslate(-c.x(), -c.y());
}

// Recomputes the preview from the source image and the current settings. Marking it as reduced
// makes a later crop compute the full-size picture instead of cutting this one.
QImage GraphicsImgShape::refreshDisplayImage()
{
    m_displayImage = ImageAdjustment::displayImage(m_sourceImage, m_transform, m_param);
    m_displayReduced = true;
    update();
    return m_displayImage;
}

// Besides returning the picture it replaces the display image and passes m_dots to be refreshed,
// so getCropData belongs to the latest call.
QImage GraphicsImgShape::processedImage()
{
    bool dotsBuilt = false;
    const QImage processed = ImageAdjustment::processedImage(m_sourceImage, m_transform, m_param, markParam.DPI,
                                                             markParam.BLUE_LIGHT, m_dots,
                                                             dotsBuilt);
    // The copy gives the display image its own pixel buffer, separate from the picture handed to
    // the caller.
    m_displayImage = processed.copy();
    m_displayReduced = false;
    update();
    return processed;
}

// Leaves the shape as processedImage would, but with results computed elsewhere. A null dots keeps
// the earlier dot rows.
void GraphicsImgShape::takeGenerationResult(const QImage &processed, const ImageDotData *dots)
{
    m_displayImage = processed;
    m_displayReduced = false;
    if (dots)
        m_dots = *dots;
    update();
}

void GraphicsImgShape::setImageParam(const s_imageParam &param)
{
    // Compared before m_param is overwritten, since afterwards the old switch is gone. The base
    // image depends on no other setting, so it is rebuilt for this one alone.
    const bool transparencyChanged = param.bKeepTransparency != m_param.bKeepTransparency;
    m_param = param;
    if (transparencyChanged) {
        m_baseImage = resolveTransparency();
        rebuildSourceImage();
    }
    // Needed in both cases: other settings show up through it, and after a rebuild it replaces the
    // unadjusted display image.
    refreshDisplayImage();
}

// On failure the source image stays null, while the stored path and the width and height read from
// the project are kept. The path changes to the copy's once the picture has been read.
bool GraphicsImgShape::reloadImage()
{
    m_sourceImage = QImage();
    const QString copy = ProjectPackage::sourcePath(m_imgPath);
    if (copy.isEmpty()) {
        qDebug() << "can not load :" << m_imgPath << "(no project folder)";
        noteSourceRead(m_imgPath, false);
        return false;
    }
    const QImage loaded = loadImageFile(copy, &m_readError);
    // A picture the package lacks keeps the path it was stored with, so
    // that saving writes the same reference again.
    noteSourceRead(m_imgPath, !loaded.isNull());
    if (loaded.isNull())
        return false;
    m_imgPath = copy;
    m_rawImage = loaded;
    m_baseImage = resolveTransparency();
    rebuildSourceImage();
    refreshDisplayImage();
    updateHandles();
    return true;
}

// Chooses a name but writes nothing. The name is a time stamp followed by the old base name, so
// cropping a crop puts a second stamp in front of the first.
QString GraphicsImgShape::cropFilePath() const
{
    QString folder = ProjectPackage::currentFolder();
    if (folder.isEmpty())
        folder = ProjectPackage::tempFolder();
    const QFileInfo old(m_imgPath);
    QString base = old.completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("image");
    // Only these suffixes can be written; anything else is kept as PNG.
    QString suffix = old.suffix();
    if (!RasterProcessing::isSavableSuffix(suffix))
        suffix = QStringLiteral("png");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QDir dir(folder);
    // Two crops within a second must not share a file.
    QString name = stamp + base + QLatin1Char('.') + suffix;
    // The counter starts at 2: if the stamped photo.png exists, photo-2.png is tried next, then
    // photo-3.png, until a name is free.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1%2-%3.%4").arg(stamp, base).arg(n).arg(suffix);
    return dir.filePath(name);
}

// The cut is made and saved before any member changes, so each failure path returns with the shape
// as it was. With restore set no pixels are cut; the outline is taken from the current source
// image, which must have been put back beforehand.
bool GraphicsImgShape::cropByPath(const QPainterPath &path, bool &ok, bool restore)
{
    ok = true;
    if (restore) {
        m_cropPath = path;
        setImageOutline();
        return true;
    }
    // The path is in the pixels of the picture at its full placed size.
    const QImage shown =
        m_displayReduced ? ImageAdjustment::displayImage(m_sourceImage, m_transform, m_param, true) : m_displayImage;
    QImage cropped = RasterProcessing::cropImageToPath(shown, path, ok);
    if (!ok)
        return false;
    if (cropped.isNull()) {
        qDebug() << "images is null";
        ok = false;
        return false;
    }
    // The cut becomes the raw image without passing through loadImageFile, so the same conversion
    // is applied here.
    cropped = withoutIndexedColours(cropped);
    // Saved first: the shape must never name a file that was not written.
    const QString target = cropFilePath();
    if (!RasterProcessing::saveImageFile(cropped, target, 90)) {
        ok = false;
        return false;
    }
    m_imgPath = target;
    m_rawImage = cropped;
    m_baseImage = resolveTransparency();
    // The cut pixels come from the bordered source. Going through rebuildSourceImage here would
    // add another border while BORDER is set.
    m_sourceImage = m_baseImage;
    // The display image already carried the transform.
    m_transform.reset();
    m_displayImage = m_sourceImage;
    m_displayReduced = false;
    setImageOutline();

    QPainterPath closed = path;
    closed.closeSubpath();
    const QPointF c = closed.boundingRect().center();
    // Moves the path from image pixels to coordinates about the origin: bounds from (20, 10) to
    // (100, 50) have their centre at (60, 30) and become -40 to 40 by -20 to 20. The intersection
    // uses the new width and height, so setImageOutline has to run before it.
    closed.translate(-c.x(), -c.y());
    m_cropPath = closed.intersected(centredRect(width, height));
    return true;
}

// QImage shares its pixels until one side is modified, so keeping a state for undo does not
// duplicate the pictures.
GraphicsImgShape::PictureState GraphicsImgShape::pictureState() const
{
    return PictureState{m_rawImage, m_baseImage, m_sourceImage, m_imgPath, m_transform};
}

// Puts back the members alone. The outline, crop path and display image still belong to the crop:
// follow with cropByPath with restore set for the first two and refreshDisplayImage for the last.
void GraphicsImgShape::restorePictureState(const PictureState &state)
{
    m_rawImage = state.raw;
    m_baseImage = state.base;
    m_sourceImage = state.source;
    m_imgPath = state.imagePath;
    m_transform = state.transform;
}

// Takes the source image as it stands; a changed border shows only after rebuildSourceImage.
void GraphicsImgShape::rebuild()
{
    bakeTransform();
    refreshDisplayImage();
}

void GraphicsImgShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setPen(ItemPainting::layerPen(layerIndex));
    // The image is stretched to the baked outline's bounds, so a reduced and a full-size display
    // image cover the same area. With smoothing off, enlarged pixels keep hard edges.
    if (ImageAdjustment::paintsImage(m_param.imgMode) && !m_displayImage.isNull())
        painter->drawImage(bakedPath.boundingRect(), m_displayImage);

    // Width 0 makes a cosmetic pen, one device pixel wide at any zoom.
    const QPen feedback(QBrush(layerColorList.isEmpty() ? QColor(Qt::black) : layerColorList.last()), 0);
    ItemPainting::drawEditFeedback(painter, *this, feedback);
}

// Copies the pictures from memory, so no file is read again and both shapes name the same one.
QGraphicsItem *GraphicsImgShape::duplicate() const
{
    auto *copy = new GraphicsImgShape(QString(), false);
    copyShapeStateTo(copy);
    // The first fill setting is the current one.
    if (!copy->fillParams.isEmpty())
        copy->fillParams.first() = fillParam1;
    copy->print = print;

    copy->m_carriedPolygons = m_carriedPolygons;
    copy->m_baseImage = m_baseImage;
    copy->m_sourceImage = m_sourceImage;
    copy->m_rawImage = m_rawImage;
    copy->m_displayImage = m_displayImage;
    copy->m_displayReduced = m_displayReduced;
    copy->m_imgPath = m_imgPath;
    copy->m_param = m_param;
    copy->m_dots = m_dots;
    copy->m_cropPath = m_cropPath;
    // Comes after the images and settings are copied, because it recomputes the display image from
    // them. The copy therefore shows a reduced preview even when this shape shows a processed
    // result.
    copy->rebuild();
    copy->updateHandles();
    copy->setPos(pos());
    return copy;
}

// --- The "img" element ---------------------------------------------------------------

void GraphicsImgShape::writeImageAttributes(QXmlStreamWriter *xml) const
{
    using ItemXml::number;
    // The attribute names, odd spellings included, are the file format. readImageAttributes looks
    // up the same strings, so renaming one on a single side loses its value on reading.
    const auto write = [xml](const char *name, const QString &value) {
        xml->writeAttribute(QLatin1String(name), value);
    };
    write("rotate", number(rotation()));
    write("x", number(pos().x()));
    write("y", number(pos().y()));
    write("z", number(DrawOrder::fileZ(this)));
    write("DPI", number(markParam.DPI));
    write("SPEED", number(markParam.SPEED));
    write("DDELAY", number(markParam.DDELAY));
    write("REPEAT", number(markParam.REPEAT));
    write("POWER_MAX", number(markParam.POWER_MAX));
    write("POWER_MIN", number(markParam.POWER_MIN));
    write("BLUE_LIGHT", ItemXml::integer(markParam.BLUE_LIGHT));
    write("PLUSE", number(markParam.PLUSE));
    write("MSPEED", number(markParam.MSPEED));
    write("FREQ", number(markParam.FREQ));
    write("BPARTION", flagText(m_param.BPARTION));
    write("PARTION_SIZE", number(m_param.PARTION_SIZE));
    write("BLAMINATION", flagText(m_param.BLAMINATION));
    write("LAMINATION_SIZE", ItemXml::integer(m_param.LAMINATION_SIZE));
    write("BORDER", flagText(m_param.BORDER));
    write("BORER_TYPE", flagText(m_param.BORER_TYPE));
    write("BORDER_SIZE", number(m_param.BORDER_SIZE));
    write("STEP_DEEP", ItemXml::integer(m_param.STEP_DEEP));
    write("STEP_ANGLE", ItemXml::integer(m_param.STEP_ANGLE));
    write("LAMINATION_TIMES", ItemXml::integer(m_param.LAMINATION_TIMES));
}

void GraphicsImgShape::readImageAttributes(QXmlStreamReader *xml)
{
    // Position and laser parameters, the computed power word back to 50.
    readMarkParamXml(this, xml);
    const QXmlStreamAttributes a = xml->attributes();
    // Read through unsignedNumber, so a negative value means off.
    m_param.BPARTION = unsignedNumber(a, QStringLiteral("BPARTION")) != 0;
    m_param.PARTION_SIZE = ItemXml::toDouble(a, QStringLiteral("PARTION_SIZE"));
    m_param.BLAMINATION = unsignedNumber(a, QStringLiteral("BLAMINATION")) != 0;
    m_param.LAMINATION_SIZE = unsignedNumber(a, QStringLiteral("LAMINATION_SIZE"));
    m_param.BORDER = flag(a, QStringLiteral("BORDER"));
    m_param.BORER_TYPE = flag(a, QStringLiteral("BORER_TYPE"));
    m_param.BORDER_SIZE = ItemXml::toDouble(a, QStringLiteral("BORDER_SIZE"));
    m_param.STEP_DEEP = ItemXml::toInt(a, QStringLiteral("STEP_DEEP"));
    m_param.STEP_ANGLE = ItemXml::toInt(a, QStringLiteral("STEP_ANGLE"));
    m_param.LAMINATION_TIMES = ItemXml::toInt(a, QStringLiteral("LAMINATION_TIMES"));
}

bool GraphicsImgShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("img"));
    // The stream writer accepts attributes only directly after the start tag, so these are written
    // before any child element.
    writeImageAttributes(xml);
    writeTransformXml(xml);
    ShapeXmlSections::writeProperty(xml, *this);
    ShapeXmlSections::writeArray(xml, *this);
    writeParam(xml);
    ShapeXmlSections::writeFill(xml, *this);
    writeCropPath(xml);
    xml->writeEndElement();
    return true;
}

void GraphicsImgShape::writeParam(QXmlStreamWriter *xml) const
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), number(width));
    xml->writeAttribute(QStringLiteral("height"), number(height));
    xml->writeAttribute(QStringLiteral("bReversal"), flagText(m_param.bReversal));
    xml->writeAttribute(QStringLiteral("brightness"), ItemXml::integer(m_param.brightness));
    xml->writeAttribute(QStringLiteral("constrast"), number(m_param.constrast));
    xml->writeAttribute(QStringLiteral("grayMin"), ItemXml::integer(m_param.grayMin));
    xml->writeAttribute(QStringLiteral("grayMax"), ItemXml::integer(m_param.grayMax));
    xml->writeAttribute(QStringLiteral("imgMode"), ItemXml::integer(m_param.imgMode));
    xml->writeAttribute(QStringLiteral("bKeepTransparency"), flagText(m_param.bKeepTransparency));
    xml->writeAttribute(QStringLiteral("imgPath"), m_imgPath);
    // Polygons read from the file are written back unchanged, so they survive opening and saving.
    ShapeXmlSections::writePolygons(xml, QStringLiteral("data"), m_carriedPolygons);
    xml->writeEndElement();
}

void GraphicsImgShape::writeCropPath(QXmlStreamWriter *xml) const
{
    using ItemXml::number;
    // Curves are flattened to line segments here, so a crop path read back consists of polygons.
    // An empty path writes the element with subPaths 0.
    const QList<QPolygonF> polygons = m_cropPath.toSubpathPolygons();
    xml->writeStartElement(QStringLiteral("cropPainterPath"));
    xml->writeAttribute(QStringLiteral("subPaths"), ItemXml::integer(polygons.size()));
    for (const QPolygonF &polygon : polygons) {
        xml->writeStartElement(QStringLiteral("SubPath"));
        xml->writeAttribute(QStringLiteral("pointCount"), ItemXml::integer(polygon.size()));
        for (const QPointF &p : polygon) {
            xml->writeStartElement(QStringLiteral("Point"));
            xml->writeAttribute(QStringLiteral("x"), number(p.x()));
            xml->writeAttribute(QStringLiteral("y"), number(p.y()));
            xml->writeEndElement();
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
}

// Children may come in any order, since the picture is loaded after the last one. A picture that
// cannot be read still gives true, and the shape stays in the project.
bool GraphicsImgShape::loadFromXml(QXmlStreamReader *xml)
{
    readImageAttributes(xml);
    readTransformXml(xml);
    while (xml->readNextStartElement()) {
        // Each reader leaves the reader on the end of its element, so no
        // count in a child can reach past "img".
        const QStringView name = xml->name();
        if (name == QLatin1String("property"))
            ShapeXmlSections::readProperty(xml, *this);
        else if (name == QLatin1String("fill"))
            ShapeXmlSections::readFill(xml, *this);
        else if (name == QLatin1String("array"))
            ShapeXmlSections::readArray(xml, *this);
        else if (name == QLatin1String("param"))
            readParam(xml);
        else if (name == QLatin1String("cropPainterPath"))
            readCropPath(xml);
        else
            xml->skipCurrentElement();
    }
    reloadImage();
    return true;
}

void GraphicsImgShape::readParam(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    // These sizes stand in until the picture is loaded and setImageOutline replaces them; with a
    // missing picture they remain.
    width = ItemXml::toCoordinate(a, QStringLiteral("width"));
    height = ItemXml::toCoordinate(a, QStringLiteral("height"));
    m_param.brightness = ItemXml::toInt(a, QStringLiteral("brightness"));
    m_param.constrast = ItemXml::toDouble(a, QStringLiteral("constrast"));
    m_param.imgMode = ItemXml::toInt(a, QStringLiteral("imgMode"));
    m_param.bReversal = flag(a, QStringLiteral("bReversal"));
    m_param.grayMin = unsignedNumber(a, QStringLiteral("grayMin"));
    m_param.grayMax = unsignedNumber(a, QStringLiteral("grayMax"));
    const QStringView keep = a.value(QStringLiteral("bKeepTransparency"));
    // An element without this attribute keeps transparency. Text that is not a number converts to
    // 0 and switches it off.
    m_param.bKeepTransparency = keep.isEmpty() || keep.toInt() != 0;
    m_imgPath = a.value(QStringLiteral("imgPath")).toString();
    m_carriedPolygons.clear();
    while (xml->readNextStartElement()) {
        if (xml->name() != QLatin1String("data")) {
            xml->skipCurrentElement();
            continue;
        }
        // Appended, so several data elements add up to one list.
        m_carriedPolygons += ShapeXmlSections::readPolygons(xml);
    }
}

// The stored counts are upper limits, not promises: with pointCount 4 and five points the fifth is
// skipped, and with three points the loop ends at the closing tag. Each child uses up a place in
// the count, even one with another name.
void GraphicsImgShape::readCropPath(QXmlStreamReader *xml)
{
    m_cropPath = QPainterPath();
    const int subPaths = ItemXml::toInt(xml->attributes(), QStringLiteral("subPaths"));
    int s = 0;
    while (xml->readNextStartElement()) {
        if (s < subPaths && xml->name() == QLatin1String("SubPath")) {
            const int pointCount = ItemXml::toInt(xml->attributes(), QStringLiteral("pointCount"));
            QPolygonF polygon;
            int k = 0;
            while (xml->readNextStartElement()) {
                if (k < pointCount && xml->name() == QLatin1String("Point")) {
                    const QXmlStreamAttributes p = xml->attributes();
                    polygon << QPointF(ItemXml::toCoordinate(p, QStringLiteral("x")),
                                       ItemXml::toCoordinate(p, QStringLiteral("y")));
                }
                ++k;
                // Moves to the end of the point, so that the next readNextStartElement finds its
                // sibling rather than something inside it.
                xml->skipCurrentElement();
            }
            m_cropPath.addPolygon(polygon);
        } else {
            xml->skipCurrentElement();
        }
        ++s;
    }
}
