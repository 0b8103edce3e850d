#pragma once

#include "GeneralWidget/ResLibrary/ImageLibItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QSize>

// The files of the resource library in the order they were added (the same
// file may stand twice), with thumbnails made when the view first paints
// them. No captions: the display role is empty.
class ImageLibModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr QSize thumbnailSize{50, 50};

    explicit ImageLibModel(QObject *parent = nullptr);

    // The eleven suffixes a folder load lists, judged by the text after the
    // last dot, in any case.
    static bool isLibraryFile(const QString &path);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The user role gives the path, the decoration role the thumbnail.
    QVariant data(const QModelIndex &index, int role) const override;

    // The thumbnail by suffix: raster images scaled, SVG rendered or
    // outlined, NC, DXF and Illustrator outlined; the suffix placeholder
    // for everything that yields nothing.
    QPixmap createThumbnail(const QString &path, const QSize &size) const;

public slots:
    // Appends without any test of suffix or duplicates.
    void addItem(const QString &fullPath);
    void removeItem(int row);
    void clearAll();
    // The folder's plain, visible files of the listed suffixes, by name
    // ignoring case; subfolders are not searched.
    void loadFromDir(const QString &dirPath);

private:
    // Thumbnails are cached here from the const data().
    mutable QList<ImageLibItem> m_items;
};
