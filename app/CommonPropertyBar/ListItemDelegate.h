#pragma once

#include <QStyledItemDelegate>

// Paints one object-list row: type icon, elided name, light source in words
// and a lock icon. Rows carry their data in roles 257 (shape id), 258 (name)
// and 259 (light source).
class ListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int ShapeIdRole = 257;
    static constexpr int NameRole = 258;
    static constexpr int LightRole = 259;

    // Scales from the primary screen against 1920 x 1080; 1.0 without a screen.
    explicit ListItemDelegate(QObject *parent = nullptr);
    ListItemDelegate(double horizontalScale, double verticalScale, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    double horizontalScale() const { return m_horizontalScale; }
    double verticalScale() const { return m_verticalScale; }

    // Resource path of a shape's row icon; empty for kinds without one.
    static QString typeIconPath(int shapeId, bool selected);
    static QString lightText(int light);

private:
    double m_horizontalScale = 1.0;
    double m_verticalScale = 1.0;
};
