/*
 * Loads a picture within fixed size limits, flattens it to opaque pixels, and shows it under the
 * item's transform with numbered contour groups drawn over it. Construction and project loading
 * both go through loadPicture into the loaded and working images; applyImage then derives the
 * outline and the baked geometry and renders the image that paint draws. Contour points are held
 * and saved in picture pixels and go through the transform on the way out, so a stretch or turn
 * does not alter the stored groups. After the transform or the working image changes, the geometry
 * has to be baked and the image rendered again, because paint uses the cached results of both.
 */
#include "imported/GraphicsColorImgShape.h"

#include "canvas/document/ProjectPackage.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/items/ShapeXmlSections.h"
#include "canvas/items/ItemXml.h"
#include "canvas/scene/CanvasValues.h"
#include "imported/PictureFileReader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>

namespace {

// Both bounds are inclusive and both must hold: 10000 x 5000 is exactly 50,000,000 pixels and
// passes, while 20000 x 2501 has permitted sides but 50,020,000 pixels and is refused.
bool withinLimits(const QSize &size, const QString &path)
{
    if (size.width() <= GraphicsColorImgShape::maxSide && size.height() <= GraphicsColorImgShape::maxSide
        && qint64(size.width()) * size.height() <= GraphicsColorImgShape::maxPixels)
        return true;
    qWarning().noquote() << QStringLiteral("Picture %1 of %2 x %3 pixels is larger than a colour image may be")
                                .arg(path)
                                .arg(size.width())
                                .arg(size.height());
    return false;
}

// Text for the user, without the path that withinLimits logs. The arg calls fill %1 to %4 in
// order, so they must stay in step with the placeholders.
QString tooLargeForColours(const QSize &size)
{
    return GraphicsColorImgShape::tr("图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素")
        .arg(size.width())
        .arg(size.height())
        .arg(GraphicsColorImgShape::maxPixels)
        .arg(GraphicsColorImgShape::maxSide);
}

// The size is checked before any pixel memory is taken, where the format
// declares it, and again afterwards; the picture itself is read whole or
// refused with the reason.
QImage decode(const QString &path, QString *error)
{
    QImageReader probe(path);
    // The format is taken from the file's bytes, so a picture with a misleading suffix can still
    // report its size.
    probe.setDecideFormatFromContent(true);
    // Reads the declared size without decoding the pixels. It is invalid when the format cannot
    // tell, and the check is then left to the one after decoding.
    const QSize declared = probe.size();
    if (declared.isValid() && !withinLimits(declared, path)) {
        *error = tooLargeForColours(declared);
        return {};
    }
    PictureFileReader reader;
    const QImage image = reader.read(path);
    if (image.isNull()) {
        qDebug().noquote() << "can not load :" << path << reader.error();
        *error = reader.error();
        return {};
    }
    // Catches pictures whose size was not known beforehand or differs from the declared one.
    if (!withinLimits(image.size(), path)) {
        *error = tooLargeForColours(image.size());
        return {};
    }
    return image;
}

// p in pixels of a picture of the given size, mapped to item coordinates:
// about the picture's centre through the transform, which is where the
// baked outline lies (it is centred on the item origin).
QPointF pixelToItem(const QTransform &transform, const QSizeF &picture, const QPointF &p)
{
    // With an identity transform, pixel (0, 0) of a 100 x 60 picture becomes (-50, -30), the top
    // left corner of the outline applyImage sets.
    const QPointF centred(p.x() - picture.width() / 2, p.y() - picture.height() / 2);
    // Subtracting the mapped origin cancels the translation of an affine transform, leaving its
    // scale, turn and shear.
    return transform.map(centred) - transform.map(QPointF(0, 0));
}

// Works on a copy, so the caller's groups stay untouched. Order and empty groups are kept, so an
// index means the same group before and after.
ContourGroups mapGroups(const ContourGroups &groups, const std::function<QPointF(const QPointF &)> &map)
{
    ContourGroups mapped = groups;
    for (ContourGroup &group : mapped) {
        for (QList<QPointF> &contour : group) {
            for (QPointF &p : contour)
                p = map(p);
        }
    }
    return mapped;
}

} // namespace

GraphicsColorImgShape::GraphicsColorImgShape(const QString &path, bool build, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = ColorImageShapeId;
    // The element stores the coefficients of the last bake; a shape saved
    // before any picture was baked would otherwise store a zero transform
    // and lose its picture when read back.
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(std::begin(identity), std::end(identity), matrix);
    // Without build the path is ignored and the images stay null; duplicate and loadFromXml fill
    // them in later.
    if (!build)
        return;
    // Read from the project's own copy, which a save packs.
    const QString kept = ProjectPackage::keepSource(path);
    const QImage picture = loadPicture(kept, &m_readError);
    if (picture.isNull())
        return;
    // Set only once the picture has been read, so after a failed load the path stays empty and
    // m_readError holds the reason.
    m_imagePath = kept;
    m_loadedImage = picture;
    m_workingImage = picture;
    applyImage();
    updateHandles();
}

QImage GraphicsColorImgShape::loadPicture(const QString &path, QString *error)
{
    QString reason;
    // decode writes through its error pointer unchecked, so it gets a local string even when the
    // caller passed none. On success that string is empty, which also clears an older reason in
    // the caller's variable.
    QImage image = decode(path, &reason);
    if (error)
        *error = reason;
    if (image.isNull()) {
        qDebug() << "images is null";
        return {};
    }
    // RGB32 has no alpha channel, so a palette picture converted here skips the composition below.
    if (image.format() == QImage::Format_Indexed8) {
        // Transparent palette entries lose their alpha here and keep their
        // colour: nothing is composed for them.
        qDebug() << "检测到索引色PNG，转换为RGB32格式";
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (image.hasAlphaChannel()) {
        qDebug() << "检测到PNG透明通道，合成白色背景（可自定义背景色）";
        QImage composed(image.size(), QImage::Format_RGB32);
        // A new QImage starts with undefined pixels, so the white must be laid down before the
        // picture is blended over it.
        composed.fill(Qt::white);
        QPainter painter(&composed);
        painter.drawImage(0, 0, image);
        // Ended before the assignment because QImage makes a deep copy of an image still being
        // painted on; at 50,000,000 pixels of 4 bytes that would be another 200 MB.
        painter.end();
        image = composed;
    }
    return image;
}

// Starts again from the loaded picture, so anything else held in the working image is dropped. The
// contour groups are not touched.
void GraphicsColorImgShape::applyImage()
{
    warnIfForeignThread("applyImage");
    m_workingImage = m_loadedImage;
    const double w = m_workingImage.width();
    const double h = m_workingImage.height();
    width = w;
    height = h;
    QPainterPath rect;
    // Centred on the item origin, one unit per pixel; pixelToItem relies on this when it places
    // the contours.
    rect.addRect(-w / 2, -h / 2, w, h);
    setPath(rect);
    // Baked before rendering, since paint stretches the rendered image into the bounds of the
    // baked path.
    bakeTransform();
    m_transformedImage = renderTransformed(Qt::SmoothTransformation);
}

void GraphicsColorImgShape::reloadImage()
{
    warnIfForeignThread("reloadImage");
    // The open project's own copy; with no project open there is none.
    const QString copy = ProjectPackage::sourcePath(m_imagePath);
    // A decoding failure here is logged but does not reach m_readError, which belongs to
    // construction.
    const QImage picture = copy.isEmpty() || !QFileInfo::exists(copy) ? QImage() : loadPicture(copy);
    // A picture the package lacks keeps the path it was stored with, so
    // that saving writes the same reference again.
    noteSourceRead(m_imagePath, !picture.isNull());
    // The width and height read from the element then stay in place; on success applyImage
    // replaces them with the picture's own size.
    if (picture.isNull())
        return;
    m_imagePath = copy;
    m_loadedImage = picture;
    m_workingImage = picture;
    applyImage();
    // Replaces the smooth render made by applyImage with a fast one, the same kind rebuild leaves.
    m_transformedImage = renderTransformed(Qt::FastTransformation);
    update();
    updateHandles();
}

// Stores nothing itself; callers put the result in m_transformedImage. A null result makes paint
// leave out the picture and draw only the overlays.
QImage GraphicsColorImgShape::renderTransformed(Qt::TransformationMode mode) const
{
    if (m_workingImage.isNull())
        return {};
    // A transform from a project file or a wild stretch could ask for an
    // image of gigabytes; the picture's own limits hold for it too.
    const QSizeF size = QTransform(m_transform).mapRect(QRectF(m_workingImage.rect())).size();
    // Written as a negated "within limits" so that a NaN size, for which every comparison is
    // false, is refused too. A 10000 x 5000 picture stretched twofold gives 20000 x 10000: the
    // sides pass, but 200,000,000 pixels do not.
    if (!(size.width() <= maxSide && size.height() <= maxSide && size.width() * size.height() <= double(maxPixels))) {
        qWarning().noquote() << QStringLiteral("Colour image of %1 x %2 pixels under its transform is too large to show")
                                    .arg(size.width())
                                    .arg(size.height());
        return {};
    }
    // QImage drops the translation and returns the smallest image holding the transformed picture,
    // so its placement is left to paint.
    return m_workingImage.transformed(m_transform, mode);
}

// Renders anew on each call and replaces the cached image without scheduling a repaint. Use
// cachedTransformedImage() to read without that cost.
QImage GraphicsColorImgShape::transformedImage()
{
    warnIfForeignThread("transformedImage");
    m_transformedImage = renderTransformed(Qt::SmoothTransformation);
    return m_transformedImage;
}

QImage GraphicsColorImgShape::refreshTransformedImage()
{
    warnIfForeignThread("refreshTransformedImage");
    m_transformedImage = renderTransformed(Qt::FastTransformation);
    update();
    return m_transformedImage;
}

// Keeps the current working image, unlike applyImage, and only renews what depends on the
// transform.
void GraphicsColorImgShape::rebuild()
{
    warnIfForeignThread("rebuild");
    bakeTransform();
    m_transformedImage = renderTransformed(Qt::FastTransformation);
    update();
}

// The points must be in pixels of the working image with the origin at its top left corner,
// because groupsInItem centres them by that image's size.
void GraphicsColorImgShape::setContourGroups(const ContourGroups &groups)
{
    warnIfForeignThread("setContourGroups");
    m_contourGroups = groups;
    update();
}

void GraphicsColorImgShape::setColorNumbers(const QList<int> &numbers)
{
    warnIfForeignThread("setColorNumbers");
    m_colorNumbers = numbers;
}

ContourGroups GraphicsColorImgShape::contoursInScene(bool recompute)
{
    if (recompute) {
        warnIfForeignThread("contoursInScene");
        m_contourGroups = ColorClusterContours().extract(m_workingImage);
        update();
    }
    // The pixel coordinates go through the full transform, translation included, and are not
    // centred first: under identity, pixel (0, 0) stays (0, 0) here but becomes (-50, -30) in
    // groupsInItem for a 100 x 60 picture.
    const QTransform t = m_transform;
    return mapGroups(m_contourGroups, [&t](const QPointF &p) { return t.map(p); });
}

ContourGroups GraphicsColorImgShape::groupsInItem() const
{
    const QTransform t = m_transform;
    const QSizeF picture = m_workingImage.size();
    return mapGroups(m_contourGroups, [&](const QPointF &p) { return pixelToItem(t, picture, p); });
}

QColor GraphicsColorImgShape::groupColour(int group)
{
    // The remainder keeps the hue below 360: group 5 gets 300, and group 6 returns to 0, the
    // colour of group 0.
    return QColor::fromHsv((60 * group) % 360, 255, 200, 255);
}

void GraphicsColorImgShape::warnIfForeignThread(const char *operation) const
{
    // Only logs; the operation that called it still goes ahead.
    if (QThread::currentThread() != thread())
        qWarning().noquote() << "GraphicsColorImgShape::" << operation << "called off the thread the shape lives on";
}

void GraphicsColorImgShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF box = bakedPath.boundingRect();
    // The image has whole pixels while the box may be fractional, so it is scaled to fill the box
    // exactly.
    if (!m_transformedImage.isNull())
        painter->drawImage(box, m_transformedImage);

    // Mapped afresh on each paint, so the contours follow the current transform without being
    // traced again.
    const ContourGroups groups = groupsInItem();
    for (int i = 0; i < groups.size(); ++i) {
        const ContourGroup &group = groups.at(i);
        painter->setPen(QPen(groupColour(i), 1, Qt::SolidLine));
        for (const QList<QPointF> &contour : group) {
            // A single point has no outline to draw. drawPolygon joins the last point to the
            // first, so contours need not repeat their start.
            if (contour.size() > 1)
                painter->drawPolygon(QPolygonF(contour), Qt::OddEvenFill);
        }
        if (!group.isEmpty() && !group.constFirst().isEmpty()) {
            // The label sits beside the first point of the first contour, with coordinates cut to
            // whole numbers: (12.7, 30.2) puts the text at (17, 25).
            const QPointF first = group.constFirst().constFirst();
            painter->drawText(QPointF(int(first.x()) + 5, int(first.y()) - 5), QStringLiteral("Group %1").arg(i));
        }
    }

    const QColor editColour = layerColorList.isEmpty() ? QColor(Qt::black) : layerColorList.constLast();
    // At most one frame is drawn: a stretch takes precedence over a rotation, and either hides the
    // selection frame. Pen width 0 keeps the line one device pixel wide at any zoom, unlike the
    // contour pens of width 1.
    if (stretched) {
        painter->save();
        painter->setPen(QPen(editColour, 0, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(localRect);
        painter->restore();
    } else if (rotating) {
        painter->save();
        painter->setPen(QPen(editColour, 0, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(rotationPreview);
        painter->restore();
    } else if (option && (option->state & QStyle::State_Selected)) {
        painter->save();
        painter->setPen(QPen(QColor(QStringLiteral("lightskyblue")), 0, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
        painter->restore();
    }
}

QGraphicsItem *GraphicsColorImgShape::duplicate() const
{
    // The empty path with build off avoids reading the file again; the copied images share their
    // pixels until one is changed.
    auto *copy = new GraphicsColorImgShape(QString(), false);
    copyShapeStateTo(copy);
    copy->m_workingImage = m_workingImage;
    copy->m_loadedImage = m_loadedImage;
    copy->m_transformedImage = m_transformedImage;
    copy->m_imagePath = m_imagePath;
    copy->m_contourGroups = m_contourGroups;
    copy->m_colorNumbers = m_colorNumbers;
    // Needs the working image and shape state copied above, since it bakes and renders from them.
    // The handles follow once the geometry exists.
    copy->rebuild();
    copy->updateHandles();
    copy->setPos(pos());
    return copy;
}

// --- Project element -------------------------------------------------------------

bool GraphicsColorImgShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("ColorImg"));
    // The mark parameters and transform come before the child sections; loadFromXml reads them in
    // this order before it descends.
    writeMarkParamXml(xml);
    writeTransformXml(xml);
    ShapeXmlSections::writeProperty(xml, *this);
    ShapeXmlSections::writeArray(xml, *this);
    writeParam(xml);
    ShapeXmlSections::writeFill(xml, *this);
    xml->writeEndElement();
    return true;
}

void GraphicsColorImgShape::writeParam(QXmlStreamWriter *xml) const
{
    using ItemXml::integer;
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), number(width));
    xml->writeAttribute(QStringLiteral("height"), number(height));
    // Only the path is stored, not the pixels, so loading depends on the project's copy of the
    // file.
    xml->writeAttribute(QStringLiteral("imgPath"), m_imagePath);
    xml->writeStartElement(QStringLiteral("contourGroups"));
    for (qsizetype g = 0; g < m_contourGroups.size(); ++g) {
        xml->writeStartElement(QStringLiteral("contourGroup"));
        // The index attributes are not used on reading; readContourGroups goes by the order of the
        // elements.
        xml->writeAttribute(QStringLiteral("index"), integer(g));
        const ContourGroup &group = m_contourGroups.at(g);
        for (qsizetype c = 0; c < group.size(); ++c) {
            xml->writeStartElement(QStringLiteral("contour"));
            xml->writeAttribute(QStringLiteral("index"), integer(c));
            const QList<QPointF> &contour = group.at(c);
            for (qsizetype p = 0; p < contour.size(); ++p) {
                xml->writeStartElement(QStringLiteral("point"));
                xml->writeAttribute(QStringLiteral("index"), integer(p));
                // Stored as untransformed pixels; the transform is saved separately and applied
                // again when the points are used.
                xml->writeAttribute(QStringLiteral("x"), number(contour.at(p).x()));
                xml->writeAttribute(QStringLiteral("y"), number(contour.at(p).y()));
                xml->writeEndElement();
            }
            xml->writeEndElement();
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
    xml->writeStartElement(QStringLiteral("colorNumbers"));
    for (int value : m_colorNumbers) {
        xml->writeStartElement(QStringLiteral("colorNum"));
        xml->writeAttribute(QStringLiteral("value"), integer(value));
        xml->writeEndElement();
    }
    xml->writeEndElement();
    xml->writeEndElement();
}

bool GraphicsColorImgShape::loadFromXml(QXmlStreamReader *xml)
{
    readMarkParamXml(this, xml);
    readTransformXml(xml);
    while (xml->readNextStartElement()) {
        // Each branch must consume its element to the end, or the loop would stop or descend at
        // the wrong level.
        if (ShapeXmlSections::readCommonSection(xml, *this))
            continue;
        if (xml->name() != QLatin1String("param"))
            xml->skipCurrentElement();
        else if (!readParam(xml))
            return false;
    }
    // The loop ends the same way at the closing tag and on malformed XML; only the error state
    // tells them apart.
    if (xml->hasError())
        return false;
    // Comes last because it needs both the image path and the transform. A picture that cannot be
    // found does not fail the load.
    reloadImage();
    return true;
}

bool GraphicsColorImgShape::readParam(QXmlStreamReader *xml)
{
    // Taken before moving on, since the reader's attributes belong to its current element.
    const QXmlStreamAttributes a = xml->attributes();
    width = ItemXml::toCoordinate(a, QStringLiteral("width"));
    height = ItemXml::toCoordinate(a, QStringLiteral("height"));
    m_imagePath = a.value(QStringLiteral("imgPath")).toString();
    while (xml->readNextStartElement()) {
        bool ok = true;
        if (xml->name() == QLatin1String("contourGroups"))
            ok = readContourGroups(xml);
        else if (xml->name() == QLatin1String("colorNumbers"))
            ok = readColorNumbers(xml);
        else
            xml->skipCurrentElement();
        if (!ok)
            return false;
    }
    return !xml->hasError();
}

bool GraphicsColorImgShape::readContourGroups(QXmlStreamReader *xml)
{
    // A repeated section replaces the earlier one instead of adding to it.
    m_contourGroups.clear();
    while (xml->readNextStartElement()) {
        if (xml->name() != QLatin1String("contourGroup")) {
            xml->skipCurrentElement();
            continue;
        }
        ContourGroup group;
        while (xml->readNextStartElement()) {
            if (xml->name() != QLatin1String("contour")) {
                xml->skipCurrentElement();
                continue;
            }
            QList<QPointF> contour;
            while (xml->readNextStartElement()) {
                if (xml->name() == QLatin1String("point")) {
                    const QXmlStreamAttributes a = xml->attributes();
                    bool okX = false;
                    bool okY = false;
                    // A missing attribute yields an empty string, which fails to parse and so is
                    // refused like any other bad number.
                    const double x = a.value(QStringLiteral("x")).toDouble(&okX);
                    const double y = a.value(QStringLiteral("y")).toDouble(&okY);
                    // Points are pixels of the picture: "inf" and "nan"
                    // parse but are none.
                    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y)
                        || std::abs(x) > ItemXml::coordinateLimit || std::abs(y) > ItemXml::coordinateLimit) {
                        xml->raiseError(tr("点坐标解析错误"));
                        return false;
                    }
                    contour.append(QPointF(x, y));
                }
                // Moves past the end of the point. Without it the next readNextStartElement would
                // meet that end tag, return false and close the contour after one point.
                xml->skipCurrentElement();
            }
            // Keeps a contour cut short by broken XML out of the group; the check after the next
            // loop does the same for groups.
            if (xml->hasError())
                return false;
            group.append(contour);
        }
        if (xml->hasError())
            return false;
        m_contourGroups.append(group);
    }
    return !xml->hasError();
}

bool GraphicsColorImgShape::readColorNumbers(QXmlStreamReader *xml)
{
    m_colorNumbers.clear();
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("colorNum")) {
            bool ok = false;
            // Base 10 is fixed, so "010" reads as 10 and "0x10" is an error, as is a missing
            // value.
            const int value = xml->attributes().value(QStringLiteral("value")).toInt(&ok, 10);
            if (!ok) {
                xml->raiseError(tr("colorNum 数值解析错误"));
                return false;
            }
            // Order and duplicates are kept as they stand in the element.
            m_colorNumbers.append(value);
        }
        xml->skipCurrentElement();
    }
    return !xml->hasError();
}
