/*
 * Draws object-list rows from three model roles and sizes them to the screen. The constructors fix
 * the two scales; sizeHint and paint both hand them to ListRowLayout, so the row height asked for
 * and the rectangles painted follow the same ratio. paint reads the roles, measures the light text
 * in the scaled font, computes the layout and then draws icons and texts over the background. The
 * selected state switches icons, text colour and background together.
 */
#include "CommonPropertyBar/ListItemDelegate.h"

#include "CommonPropertyBar/ListRowLayout.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

ListItemDelegate::ListItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The full screen, not the available area: the design screen was measured so.
        const QSize size = screen->size();
        // The divisor is a double, so the fraction survives: a width of 1366 gives about 0.711,
        // and 3840 gives 2.0.
        m_horizontalScale = size.width() / 1920.0;
        m_verticalScale = size.height() / 1080.0;
        qDebug() << "screen width" << size.width() << "height" << size.height()
                 << "scales" << m_horizontalScale << m_verticalScale;
    }
}

ListItemDelegate::ListItemDelegate(double horizontalScale, double verticalScale, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_horizontalScale(horizontalScale)
    , m_verticalScale(verticalScale)
{
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Only the height is scaled; the width stays at 163 whatever the horizontal scale.
    return QSize(ListRowLayout::RowWidth, ListRowLayout::rowHeight(m_verticalScale));
}

QString ListItemDelegate::typeIconPath(int shapeId, bool selected)
{
    struct Icons { int id; const char *plain; const char *selected; };
    static const Icons icons[] = {
        {2, ":/image/shape/right_ico1.png", ":/image/shape/right_ico1_xian.png"},
        {3, ":/image/shape/right_ico5.png", ":/image/shape/right_ico5_juxing.png"},
        {4, ":/image/shape/right_ico6.png", ":/image/shape/right_ico6_yuanjiao.png"},
        {5, ":/image/shape/right_ico7.png", ":/image/shape/right_ico7_yuan.png"},
        {6, ":/image/shape/right_ico4.png", ":/image/shape/right_ico4_bei.png"},
        {7, ":/image/shape/right_ico2.png", ":/image/shape/right_ico2_dbx.png"},
        {8, ":/image/shape/right_ico3.png", ":/image/shape/right_ico3_duoxian.png"},
        {9, ":/image/shape/right_ico8.png", ":/image/shape/right_ico8_wenzi.png"},
        {10, ":/image/shape/right_ico11.png", ":/image/shape/right_ico11_erwei.png"},
        {11, ":/image/shape/right_ico10.png", ":/image/shape/right_ico10_tiaoxing.png"},
        {12, ":/image/shape/right_ico9.png", ":/image/shape/right_ico9_tupian.png"},
        {13, ":/image/shape/right_ico13.png", ":/image/shape/right_ico13_shiliang.png"},
        {14, ":/image/shape/right_ico13.png", ":/image/shape/right_ico13_shiliang.png"},
        {15, ":/image/shape/right_ico12.png", ":/image/shape/right_ico12_yanshi.png"},
        {18, ":/image/Menu/right_ico14.png", ":/image/Menu/right_ico14_zuqun.png"},
        {19, ":/image/shape/3D_black.png", ":/image/shape/3D_white.png"},
        {20, ":/image/shape/colour_block.png", ":/image/shape/colours_white.png"},
    };
    for (const Icons &icon : icons) {
        if (icon.id == shapeId)
            return QString::fromLatin1(selected ? icon.selected : icon.plain);
    }
    // An id missing from the table, such as 16 or 17, gives an empty path, which drawIcon skips.
    return {};
}

QString ListItemDelegate::lightText(int light)
{
    switch (light) {
    case 0:
        return tr("蓝光");
    case 1:
        return tr("红光");
    case 2:
        return tr("红光/蓝光");
    default:
        return {};
    }
}

static void drawIcon(QPainter *painter, const QString &path, const QRect &target)
{
    if (path.isEmpty())
        return;
    const QPixmap pixmap(path);
    // An icon that fails to load leaves a gap, and the rest of the row is still drawn.
    if (pixmap.isNull())
        return;
    // The scaled pixmap keeps its proportions and starts at the target's top left corner, so a
    // non-square icon is not centred: 36 x 18 in an 18 x 18 target becomes 18 x 9 along the top
    // edge.
    painter->drawPixmap(target.topLeft(), pixmap.scaled(target.size(), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
}

void ListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // Pairs with the restore at the end, so font, pen and render hint do not leak into whatever is
    // painted next with this painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const int type = index.data(ShapeIdRole).toInt();
    const QString name = index.data(NameRole).toString();
    const QString light = lightText(index.data(LightRole).toInt());
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QRect row = option.rect;

    painter->fillRect(row, selected ? QColor(21, 140, 197) : QColor(Qt::white));

    QFont font = painter->font();
    // Qt needs a point size above 0, so a tiny scale is held at 1; at scale 1.5 the 9 points
    // become 14 (13.5 rounded up).
    font.setPointSize(std::max(1, ListRowLayout::scaled(ListRowLayout::FontPointSize,
                                                        m_verticalScale)));
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // The advance must come from the font just set; measured in another one, the light text could
    // outgrow its rectangle and the name would end at the wrong place.
    const ListRowLayout layout = ListRowLayout::compute(row, m_horizontalScale, m_verticalScale,
                                                        metrics.horizontalAdvance(light));

    drawIcon(painter,
             selected ? QStringLiteral(":/image/Menu/top_ico_lock2.png")
                      : QStringLiteral(":/image/Menu/top_ico_lock1.png"),
             layout.lockIcon);

    painter->setPen(selected ? Qt::white : Qt::black);
    painter->drawText(layout.lightText, Qt::AlignCenter, light);
    drawIcon(painter, typeIconPath(type, selected), layout.typeIcon);
    painter->drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(name, Qt::ElideRight, layout.name.width()));

    painter->restore();
}
