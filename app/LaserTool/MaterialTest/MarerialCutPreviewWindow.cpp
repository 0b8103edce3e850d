/*
 * Turns one set of matrix settings into outline items in a private scene and shows them in a
 * zoomable view. Data enters through updatePreview: buildScene empties the scene, adds cells,
 * cross and texts, has their hatches made as one batch, then adds the border and shifts the
 * result. Only then is the view fitted and the lens square added. The fill settings are read while
 * building, so they must be set beforehand. The colour scheme lives in a global switch, which the
 * check box writes and the building and recolouring code reads.
 */
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "FontFallback.h"
#include "LaserTool/MaterialTest/MatrixPreviewLayout.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/FillWidget.h"
#include "facade/FillBatch.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {
// Radii, offsets, hatch spacing and the lens size are in millimetres and are multiplied by this;
// literals such as the 200 around the border or the 25 of the cross are scene units already.
constexpr double u = MatrixPreviewLayout::unitsPerMm;
constexpr double centre = MatrixPreviewLayout::fieldCentre;
const char *const fontFamily = "Microsoft YaHei";

// Layers of the installed colour list: red cross, white and black items.
constexpr int crossLayer = 258;
// Goes with the black background, the plain layer below with the white one, so that the outlines
// stand out in both schemes.
constexpr int reversedLayer = 260;
constexpr int plainLayer = 261;

QFont previewFont(int pointSize)
{
    QFont font{QString::fromLatin1(fontFamily)};
    font.setPointSize(pointSize);
    return font;
}
} // namespace

MarerialCutPreviewWindow::MarerialCutPreviewWindow(QWidget *parent)
    : QWidget(parent)
{
    // Comes first because everything below uses the widgets it creates.
    buildForm();
    // Ties on_OKBtn_clicked and on_checkBox_reversal_stateChanged to the children with those
    // object names. The children must exist by now, and renaming one without its slot drops the
    // connection.
    QMetaObject::connectSlotsByName(this);
    setWindowModality(Qt::ApplicationModal);
    // Without the dialog flag a window given a parent would be embedded in that parent as a plain
    // child widget.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("预览"));
    FontFallback::substitute(QLatin1String(fontFamily));
    // The lookup may find nothing. addOutline then makes no items and the scene stays empty, so
    // each use of the pointer is guarded.
    m_quarvel = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));

    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(0, 0, 50000, 50000);
    m_scene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_view->setScene(m_scene);
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setInteractive(true);
    // Wheel and mouse events reach the viewport, not the view itself, so the filter has to sit
    // there.
    m_view->viewport()->installEventFilter(this);

    // A stored reversed scheme fires the handler, which paints the
    // background and writes the same value back.
    m_reversal->setChecked(SystemSwitches::MaterialPreviewReversed);
}

MarerialCutPreviewWindow::~MarerialCutPreviewWindow() = default;

void MarerialCutPreviewWindow::buildForm()
{
    setObjectName(QStringLiteral("MarerialCutPreviewWindow"));
    resize(996, 676);
    auto *grid = new QGridLayout(this);
    m_view = new QGraphicsView(this);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    grid->addWidget(m_view, 0, 0, 1, 3);
    m_reversal = new QCheckBox(tr("反转"), this);
    m_reversal->setObjectName(QStringLiteral("checkBox_reversal"));
    grid->addWidget(m_reversal, 1, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    m_okBtn = new QPushButton(tr("确定"), this);
    m_okBtn->setObjectName(QStringLiteral("OKBtn"));
    m_okBtn->setMinimumHeight(25);
    grid->addWidget(m_okBtn, 1, 2);
}

void MarerialCutPreviewWindow::on_OKBtn_clicked()
{
    close();
}

void MarerialCutPreviewWindow::on_checkBox_reversal_stateChanged(int state)
{
    // Set before applyReversal, which takes the scheme from this switch and not from the check
    // box. Without a registered settings object the choice still holds for the run but is not
    // stored.
    SystemSwitches::MaterialPreviewReversed = state == Qt::Checked;
    applyReversal();
    if (auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"))) {
        settings->setValue(QStringLiteral("System"), QStringLiteral("MaterialPreviewReversed"),
                           SystemSwitches::MaterialPreviewReversed);
        settings->sync();
    }
}

bool MarerialCutPreviewWindow::updatePreview(const MaterialPreviewSettings &settings)
{
    if (!buildScene(settings))
        return false;
    // Measured before the lens square is added, so that square affects neither zoom nor centre.
    // The cross and the shifted matrix do count.
    const QRectF r = m_scene->itemsBoundingRect();
    m_view->resetTransform();
    m_view->fitInView(r.adjusted(-250, -250, 250, 250), Qt::KeepAspectRatio);
    // Remembered together with the centre as the state a double click returns to.
    initialTransform = m_view->transform();
    initialCenter = r.center();
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setInteractive(true);
    // The lens square does not exist yet at this point; createMirrorRangeRectangle picks its layer
    // from the same switch.
    if (SystemSwitches::MaterialPreviewReversed)
        applyReversal();
    createMirrorRangeRectangle();
    return true;
}

// Callers pass pos as the centre of the outline. The result is null without the facade or when it
// makes no item, and callers must allow for that.
QGraphicsItem *MarerialCutPreviewWindow::addOutline(const QPainterPath &path, const QPointF &pos)
{
    QGraphicsItem *item = m_quarvel ? m_quarvel->addScenePathItem(path, false) : nullptr;
    if (!item)
        return nullptr;
    // With both flags off an item by default ignores a mouse press, which leaves the press to the
    // view's hand drag for panning.
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_scene->addItem(item);
    item->setPos(pos);
    return item;
}

// Turning by -90 degrees swaps the extents, so callers must measure the returned path and not the
// font: a text 300 wide and 80 high comes back 80 wide and 300 high.
QPainterPath MarerialCutPreviewWindow::textPath(const QString &text, const QFont &font, bool rotated) const
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    if (rotated)
        path = QTransform().rotate(-90).map(path);
    return path;
}

bool MarerialCutPreviewWindow::buildScene(const MaterialPreviewSettings &s)
{
    m_pendingFills.clear();
    // This deletes the items, so each list and pointer that refers to them is reset along with it.
    // The queue of pending hatches holds such pointers too.
    m_scene->clear();
    m_cellItems.clear();
    m_textItems.clear();
    m_axisLabels.clear();
    m_borderItem = nullptr;
    m_fieldRangeItem = nullptr;
    m_crossItem = nullptr;

    const MatrixPreviewLayout layout(s);
    const double cw = layout.cellW();
    const double ch = layout.cellH();
    // Drawn around the origin, so that an item's position is the centre of its cell.
    QPainterPath cellPath;
    if (s.cellRadius > 0)
        cellPath.addRoundedRect(-cw / 2, -ch / 2, cw, ch, s.cellRadius * u, s.cellRadius * u);
    else
        cellPath.addRect(-cw / 2, -ch / 2, cw, ch);
    // The outlines' extent; the items' own bounding rectangles carry a
    // selection margin that the border must not grow by.
    QRectF content;
    // A cell without an outline is skipped, so a position in m_cellItems equals k only while none
    // is missing.
    for (int k = 0; k < s.rows * s.columns; ++k) {
        const QPointF at = layout.cellCentre(k);
        QGraphicsItem *cell = addOutline(cellPath, at);
        if (!cell)
            continue;
        if (s.fillCells) {
            // A copy for each cell, because the spacing may differ from cell to cell while
            // cellFill must stay as the caller set it.
            CuttingFillSettings fill = cellFill;
            fill.spacing = layout.cellSpacing(k, fill.spacing);
            applyFillSettings(fill, cell);
        }
        m_cellItems.append(cell);
        content |= QRectF(at.x() - cw / 2, at.y() - ch / 2, cw, ch);
    }

    QPainterPath cross;
    cross.moveTo(-25, 0);
    cross.lineTo(25, 0);
    cross.moveTo(0, -25);
    cross.lineTo(0, 25);
    // Marks the field centre. It is in neither item list, so the offset below does not move it and
    // a change of scheme leaves its layer alone.
    m_crossItem = addOutline(cross, QPointF(centre, centre));
    if (m_crossItem && m_quarvel)
        m_quarvel->setIndexLayer(m_crossItem, crossLayer);

    // Has to precede makeFills, so that the text hatches join those of the cells in a single
    // batch.
    if (s.showText)
        content |= buildTexts(layout);
    // After a cancel nothing may refer to the deleted items. The border needs no reset, as it is
    // made only after this point.
    if (!makeFills()) {
        m_scene->clear();
        m_cellItems.clear();
        m_textItems.clear();
        m_crossItem = nullptr;
        return false;
    }

    if (s.showEdge) {
        // The border keeps 200 units from the content on each side: content of 1000 by 600 gets a
        // border of 1400 by 1000 around the same centre.
        const QRectF r = content.adjusted(-200, -200, 200, 200);
        QPainterPath outline;
        const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        if (s.borderRadius > 0)
            outline.addRoundedRect(local, s.borderRadius * u, s.borderRadius * u);
        else
            outline.addRect(local);
        m_borderItem = addOutline(outline, r.center());
        if (m_borderItem)
            m_borderItem->setZValue(SystemSwitches::MaterialPreviewReversed ? 10 : -1);
    }

    // Applied last, so that all layout above works around the unshifted grid. Cells, texts and
    // border move together, while the cross stays and shows where the matrix lies in the field.
    const QPointF offset(s.offsetX * u, s.offsetY * u);
    for (QGraphicsItem *item : std::as_const(m_cellItems))
        item->moveBy(offset.x(), offset.y());
    for (QGraphicsItem *item : std::as_const(m_textItems))
        item->moveBy(offset.x(), offset.y());
    if (m_borderItem)
        m_borderItem->moveBy(offset.x(), offset.y());
    return true;
}

// The order matters: the column labels settle where the horizontal title goes and which margin the
// row labels use, and the row labels settle where the vertical title goes.
QRectF MarerialCutPreviewWindow::buildTexts(const MatrixPreviewLayout &layout)
{
    QRectF extent;
    const MaterialPreviewSettings &s = layout.settings();
    const double cw = layout.cellW();
    const double ch = layout.cellH();
    const double gu = layout.gapUnits();
    const QFont fontA = previewFont(layout.fontSizeA());
    const QFont fontB = previewFont(layout.fontSizeB());
    const QFont fontS = previewFont(layout.fontSizeS());

    // Places a text by its size: where() turns the outline's size into its
    // centre. Returns the outline's rectangle in the scene, null without one.
    const auto place = [&](const QString &text, const QFont &font, bool rotated,
                           const std::function<QPointF(QSizeF)> &where) -> QRectF {
        const QPainterPath path = textPath(text, font, rotated);
        // An empty text, such as an unset title, places nothing and leaves the extent as it was.
        if (path.isEmpty())
            return {};
        const QSizeF size = path.boundingRect().size();
        const QPointF at = where(size);
        QGraphicsItem *item = addOutline(path, at);
        if (!item)
            return {};
        if (s.fillText)
            applyFillSettings(textFill, item);
        m_textItems.append(item);
        const QRectF outline(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
        extent |= outline;
        return outline;
    };

    // Column labels read upwards, right edge on the column's right edge.
    double bottomMax = layout.bottom() + 0.1 * cw;
    bool columnLabelMade = false;
    for (int c = 0; c < s.columns; ++c) {
        m_axisLabels << layout.columnLabel(c);
        const QRectF r = place(m_axisLabels.constLast(), fontA, true, [&](QSizeF size) {
            // With cw 100 and gu 20, column 2 ends at left + 2 * 120 + 100 = left + 340, so a
            // label 30 wide is centred at left + 325.
            return QPointF(layout.left() + c * (cw + gu) + cw - size.width() / 2,
                           layout.bottom() + 0.5 * u + 0.2 * ch + size.height() / 2);
        });
        if (r.isNull())
            continue;
        columnLabelMade = true;
        bottomMax = qMax(bottomMax, r.bottom() + layout.columnTitleMargin());
    }
    // bottomMax is the title's bottom edge, not its centre, hence the half height taken off.
    place(s.hTitle, fontA, false, [&](QSizeF size) { return QPointF(centre, bottomMax - size.height() / 2); });

    // Row labels, top row first, bottom edge on the row's bottom edge.
    const double margin = layout.rowTitleMargin(columnLabelMade);
    double leftMin = layout.left() + 0.1 * cw;
    for (int i = 0; i < s.rows; ++i) {
        m_axisLabels << layout.rowLabel(i);
        const QRectF r = place(m_axisLabels.constLast(), fontB, false, [&](QSizeF size) {
            // With ch 100 and gu 20, row 1 ends at top + 120 + 100 = top + 220, so a label 40 high
            // is centred at top + 200.
            return QPointF(layout.left() - 0.2 * cw - size.width() / 2,
                           layout.top() + i * (ch + gu) + ch - size.height() / 2);
        });
        if (!r.isNull())
            leftMin = qMin(leftMin, r.left() - margin);
    }
    // leftMin is the title's left edge, pushed outwards by the widest row label and its margin.
    place(s.vTitle, fontB, true, [&](QSizeF size) { return QPointF(leftMin + size.width() / 2, centre); });

    // Constant parameters stacked upwards above the grid, then the headline.
    double cursor = layout.top() - 1.5 * qMin(cw, ch);
    for (const QString &line : layout.parameterLines()) {
        const QRectF r = place(line, fontS, false, [&](QSizeF) { return QPointF(centre, cursor); });
        if (!r.isNull())
            cursor -= r.height() + 0.1 * ch;
    }
    if (!s.headline.isEmpty()) {
        place(s.headline, fontS, false, [&](QSizeF size) {
            // place calls this only for a text with an outline and before it makes the item, so
            // the headline moves up by its own height first.
            cursor -= size.height() + 0.1 * ch;
            return QPointF(centre, cursor);
        });
    }
    return extent;
}

// Queues an entry even when the settings are disabled; enableFill carries that on. The outline is
// asked for in either case, and spacing and indentation change from millimetres to scene units.
void MarerialCutPreviewWindow::applyFillSettings(const CuttingFillSettings &settings, QGraphicsItem *item)
{
    if (!m_quarvel || !item)
        return;
    fillParam fill;
    fill.enableFill = settings.enabled;
    fill.enableOutline = true;
    fill.type = settings.fillType;
    fill.dist = float(settings.spacing * u);
    fill.angle = settings.angle;
    fill.indent = settings.indentation * u;
    fill.index = settings.fillMode;
    m_pendingFills.append({item, fill});
}

bool MarerialCutPreviewWindow::makeFills()
{
    // Taking the queue over empties it on every way out, so that a cancelled build leaves no
    // pointers to deleted items for the next one.
    const QList<QPair<QGraphicsItem *, fillParam>> pending = std::exchange(m_pendingFills, {});
    // Having nothing to hatch counts as success; false is kept for a cancel.
    if (pending.isEmpty() || !m_quarvel)
        return true;
    // A fine hatch over a hundred cells takes seconds: every hatch is made
    // on a worker behind one progress box, and taken in only when all are.
    auto batch = std::make_shared<FillBatch>();
    for (const auto &[item, fill] : pending)
        batch->entries += m_quarvel->fillRequest({item}, fill, 1)->entries;
    // Over this window when it shows, else over the page that builds it.
    QWidget *over = isVisible() || !parentWidget() ? this : parentWidget();
    // On a cancel no item has received its hatch yet, so there is no half-filled matrix to undo.
    if (!FillWidget::makeFill(over, batch))
        return false;
    for (const auto &[item, fill] : pending)
        m_quarvel->setFillParam(item, fill, 1, batch);
    return true;
}

void MarerialCutPreviewWindow::applyReversal()
{
    const bool reversed = SystemSwitches::MaterialPreviewReversed;
    m_scene->setBackgroundBrush(QBrush(reversed ? Qt::black : Qt::white, Qt::SolidPattern));
    if (!m_quarvel)
        return;
    const int layer = reversed ? reversedLayer : plainLayer;
    QList<QGraphicsItem *> items = m_cellItems + m_textItems;
    // Either pointer may be null, as the border is optional and the lens square comes last; the
    // loop skips those. The cross is left out on purpose of keeping its own layer.
    items << m_borderItem << m_fieldRangeItem;
    for (QGraphicsItem *item : std::as_const(items)) {
        if (item)
            m_quarvel->setIndexLayer(item, layer);
    }
}

void MarerialCutPreviewWindow::createMirrorRangeRectangle()
{
    // A missing "fm" or lens size reads as 0; value() adds no empty entry.
    const QString code = DeviceStatusMap.value(QStringLiteral("fm")).toInt() == 0 ? QStringLiteral("$FM01")
                                                                                   : QStringLiteral("$FM11");
    // The fraction is cut off, so 110.5 becomes 110. Text that is not a number gives 0 and, like a
    // missing size, leads to the 150 mm square.
    int size = int(CommonApi::GlobaDevParam.value(code).toDouble());
    if (size == 0)
        size = 150;
    const double side = size * u;
    QPainterPath square;
    square.addRect(-side / 2, -side / 2, side, side);
    m_fieldRangeItem = addOutline(square, QPointF(centre, centre));
    if (m_fieldRangeItem && m_quarvel)
        m_quarvel->setIndexLayer(m_fieldRangeItem,
                                 SystemSwitches::MaterialPreviewReversed ? reversedLayer : plainLayer);
}

bool MarerialCutPreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // The two factors are reciprocal, so one step in and one step out restore the former
        // scale.
        const double factor = wheel->angleDelta().y() > 0 ? 1.2 : 1 / 1.2;
        // Keeps the scene point under the cursor where it is.
        const QPoint p(int(std::lround(wheel->position().x())), int(std::lround(wheel->position().y())));
        const QPointF s = m_view->mapToScene(p);
        m_view->scale(factor, factor);
        const QPoint q = m_view->mapFromScene(s);
        // If the point was under x = 100 and lies at 130 after scaling, the bar advances by 30 and
        // brings it back to 100. At the end of a bar's range the value is limited and the point
        // may drift.
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + q.x() - p.x());
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + q.y() - p.y());
        // Consumed, as the view would otherwise scroll on the same wheel step.
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_view->resetTransform();
        m_view->setTransform(initialTransform);
        // Must follow the transform, because centring computes scroll positions from the current
        // scale.
        m_view->centerOn(initialCenter);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
