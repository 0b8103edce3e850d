/*
 * Keeps the list of artwork files behind the library's grid and makes their thumbnails.
 * loadFromDir and addItem store paths with a null pixmap; data() calls createThumbnail when the
 * decoration is first asked for and keeps the result in the mutable m_items. createThumbnail picks
 * a reader by suffix and falls back to a placeholder that shows the suffix. A cached thumbnail
 * stays until its row goes, so a file changed on disk keeps its old picture until the list is
 * loaded again.
 */
#include "GeneralWidget/ResLibrary/ImageLibModel.h"

#include "GeneralWidget/ResLibrary/AiThumbReader.h"
#include "GeneralWidget/ResLibrary/DxfThumbReader.h"
#include "GeneralWidget/ResLibrary/LibraryThumbnails.h"
#include "GeneralWidget/ResLibrary/SvgThumbReader.h"
#include "TopCommonWindows/GcodeImport.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Looks at the file name alone, so a dot in a folder name does not count: "/a.b/logo" has no
// suffix, "/a/logo.v2.AI" gives "ai".
QString suffixOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

bool isRasterSuffix(const QString &suffix)
{
    // webp stands here but not in isLibraryFile: addItem accepts such a file and it gets a real
    // thumbnail, while a folder load passes over it.
    static const QStringList raster = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                       QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("webp")};
    return raster.contains(suffix);
}

// A one-colour drawing renders in black or grey; more than five pixels of
// real colour mean the rendering itself is the better picture.
bool hasColour(const QPixmap &rendered)
{
    // The fixed 32-bit format is what allows each scan line to be read as QRgb below.
    const QImage image = rendered.toImage().convertToFormat(QImage::Format_ARGB32);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int r = qRed(p);
            const int g = qGreen(p);
            const int b = qBlue(p);
            const bool nearWhite = r > 240 && g > 240 && b > 240;
            // Counts a pixel that is visible, not nearly white, and whose strongest and weakest
            // channels differ by 15 or more: (200, 100, 50) differs by 150 and counts, grey (120,
            // 120, 120) by 0 and does not. The increment stands last so that it runs for such
            // pixels alone; the sixth ends the search.
            if (qAlpha(p) >= 20 && !nearWhite && qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) >= 15 && ++coloured > 5)
                return true;
        }
    }
    return false;
}

QPixmap svgRendering(const QString &path, const QSize &size)
{
    // A file the renderer cannot load gives a null pixmap, upon which createThumbnail tries
    // readSvgPath instead.
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return pixmap;
}

// NC moves in their own units, Y as it stands, with a one-pixel pen.
QPixmap ncThumbnail(const QString &path, const QSize &size)
{
    const QList<QPointF> points = readNcPoints(path);
    if (points.size() < 2)
        return QPixmap();
    const QPainterPath outline = GcodeImport::polyline(points);
    const QRectF rect = outline.boundingRect();
    // Written as a negated comparison so that NaN is refused as well. Moves along a single axis
    // have no width or no height and end up with the placeholder.
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return QPixmap();
    // The tighter direction decides: for moves 100 wide and 50 high in a 50 by 50 thumbnail that
    // is the width, (50 - 2 * margin) / 100.
    const double s = qMin((size.width() - 2.0 * LibraryThumbnails::margin) / rect.width(),
                          (size.height() - 2.0 * LibraryThumbnails::margin) / rect.height());
    if (!std::isfinite(s) || s <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points are scaled first and then shifted, so x lands on (x - left) * s + margin and the left
    // edge meets the margin.
    painter.translate(LibraryThumbnails::margin - rect.left() * s, LibraryThumbnails::margin - rect.top() * s);
    painter.scale(s, s);
    // The pen is scaled along with the drawing; 1 / s cancels that.
    painter.setPen(QPen(LibraryThumbnails::outlineColour(), 1.0 / s));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return pixmap;
}

} // namespace

ImageLibModel::ImageLibModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

bool ImageLibModel::isLibraryFile(const QString &path)
{
    // The filter of the add dialog in ImgRCLibrary names the same suffixes and has to be kept in
    // step. cad and plt are listed without a reader in createThumbnail, so they show the
    // placeholder.
    static const QStringList listed = {
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("bmp"),
        QStringLiteral("gif"), QStringLiteral("dxf"),  QStringLiteral("cad"), QStringLiteral("svg"),
        QStringLiteral("plt"), QStringLiteral("ai"),   QStringLiteral("nc")};
    return listed.contains(suffixOf(path));
}

int ImageLibModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ImageLibModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    ImageLibItem &item = m_items[index.row()];
    if (role == Qt::UserRole)
        return item.fullPath;
    if (role == Qt::DecorationRole) {
        // Null stands for "not made yet". The file is read and drawn right here, during the view's
        // call, so a large drawing delays the first paint of its row.
        if (item.thumbnail.isNull())
            item.thumbnail = createThumbnail(item.fullPath, thumbnailSize);
        return item.thumbnail;
    }
    return QVariant();
}

// A branch that yields nothing falls through to the placeholder at the end; raster images return
// from their own branch either way.
QPixmap ImageLibModel::createThumbnail(const QString &path, const QSize &size) const
{
    const QString suffix = suffixOf(path);
    const QColor colour = LibraryThumbnails::outlineColour();
    if (isRasterSuffix(suffix)) {
        QPixmap pixmap;
        if (pixmap.load(path))
            return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return createPlaceholderThumb(suffix, size);
    }
    if (suffix == QLatin1String("svg")) {
        const QPixmap rendered = svgRendering(path, size);
        // A rendering without real colour is passed over for the outline in the library's own
        // colour, so that black artwork matches the other thumbnails.
        if (!rendered.isNull() && hasColour(rendered))
            return rendered;
        const QPainterPath outline = readSvgPath(path);
        if (!outline.isEmpty())
            return renderPathToThumb(outline, size, colour);
    } else if (suffix == QLatin1String("nc")) {
        const QPixmap pixmap = ncThumbnail(path, size);
        if (!pixmap.isNull())
            return pixmap;
    } else if (suffix == QLatin1String("dxf")) {
        const QPainterPath outline = readDxfPath(path);
        if (!outline.isEmpty())
            return renderPathToThumb(outline, size, colour);
    } else if (suffix == QLatin1String("ai")) {
        const QPainterPath outline = readAiPath(path);
        qDebug() << "AI path elementCount:" << outline.elementCount() << "bounding:" << outline.boundingRect();
        if (!outline.isEmpty())
            return renderPathToThumb(outline, size, colour);
    }
    return createPlaceholderThumb(suffix, size);
}

void ImageLibModel::addItem(const QString &fullPath)
{
    // The new row's number is the size before the append. The view must be told before m_items
    // changes and again afterwards, here as in removeItem and clearAll.
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append({fullPath, QFileInfo(fullPath).fileName(), QPixmap()});
    endInsertRows();
}

void ImageLibModel::removeItem(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

void ImageLibModel::clearAll()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void ImageLibModel::loadFromDir(const QString &dirPath)
{
    // Cleared before the folder is checked, so a missing folder leaves an empty list rather than
    // the previous files.
    clearAll();
    const QDir dir(dirPath);
    // QDir takes an empty path for the current directory, hence the separate test.
    if (dirPath.isEmpty() || !dir.exists())
        return;
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (isLibraryFile(file.absoluteFilePath()))
            addItem(file.absoluteFilePath());
    }
}
