#pragma once

#include "LaserTool/MaterialTest/CuttingFillSettings.h"
#include "LaserTool/MaterialTest/MaterialPreviewSettings.h"

#include "canvas/items/ItemRecords.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QWidget>

class MatrixPreviewLayout;
class QCheckBox;
class QFont;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QPainterPath;
class QPushButton;
class Quarvel;

// Builds a material-test matrix as marking objects in a scene of its own and
// shows it: the cells, their axis labels and titles, the constant
// parameters, a headline, an optional border, the field-centre cross and the
// square of the active field lens. The matrix page marks these very items
// (from a window it never shows), so they are made by the facade like any
// canvas object. The scene owns every item; the lists only refer to them.
class MarerialCutPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MarerialCutPreviewWindow(QWidget *parent = nullptr);
    ~MarerialCutPreviewWindow() override;

    void setCellFillSettings(const CuttingFillSettings &settings) { cellFill = settings; }
    void setTextFillSettings(const CuttingFillSettings &settings) { textFill = settings; }

    // Rebuilds the scene from nothing and fits the view to it. The hatches
    // of the cells and texts are made on a worker behind the fill's
    // progress box; false when the operator cancelled them, and the window
    // then holds no matrix (its callers throw it away).
    bool updatePreview(const MaterialPreviewSettings &settings);

    QList<QGraphicsItem *> cellItems() const { return m_cellItems; }
    QList<QGraphicsItem *> textItems() const { return m_textItems; }
    // The texts of the column labels left to right, then of the row labels
    // top to bottom, as the last preview marks them.
    QStringList axisLabels() const { return m_axisLabels; }
    QGraphicsItem *borderItem() const { return m_borderItem; }
    QGraphicsItem *fieldRangeItem() const { return m_fieldRangeItem; }
    QGraphicsItem *crossItem() const { return m_crossItem; }
    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsView *view() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_OKBtn_clicked();
    void on_checkBox_reversal_stateChanged(int state);

private:
    void buildForm();
    bool buildScene(const MaterialPreviewSettings &s);
    // Returns the extent of the texts' outlines.
    QRectF buildTexts(const MatrixPreviewLayout &layout);
    // An outline item of the facade in this window's scene at pos.
    QGraphicsItem *addOutline(const QPainterPath &path, const QPointF &pos);
    // The glyph outlines of a text, baseline at the origin, read upwards
    // when rotated.
    QPainterPath textPath(const QString &text, const QFont &font, bool rotated) const;
    // Notes the hatch an item is to get; makeFills makes them all.
    void applyFillSettings(const CuttingFillSettings &settings, QGraphicsItem *item);
    bool makeFills();
    void applyReversal();
    void createMirrorRangeRectangle();

    QGraphicsView *m_view = nullptr;
    QCheckBox *m_reversal = nullptr;
    QPushButton *m_okBtn = nullptr;
    QGraphicsScene *m_scene = nullptr;
    Quarvel *m_quarvel = nullptr;
    CuttingFillSettings cellFill;
    CuttingFillSettings textFill;
    // Items waiting for their hatch while the scene is built.
    QList<QPair<QGraphicsItem *, fillParam>> m_pendingFills;
    QList<QGraphicsItem *> m_cellItems;
    QList<QGraphicsItem *> m_textItems;
    QStringList m_axisLabels;
    QGraphicsItem *m_borderItem = nullptr;
    QGraphicsItem *m_fieldRangeItem = nullptr;
    QGraphicsItem *m_crossItem = nullptr;
    QTransform initialTransform;
    QPointF initialCenter;
};
