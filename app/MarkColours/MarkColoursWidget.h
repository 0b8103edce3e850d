#pragma once

#include "MarkColours/ColourGrouping.h"
#include "MarkColours/ColourObjectFactory.h"
#include "MarkColours/ColourObjectStore.h"
#include "MarkColours/ContourRecord.h"
#include "MarkColours/colourParam.h"
#include "facade/ColourContourJob.h"

#include <QColor>
#include <QGraphicsItem>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

class ContourExtractor;
class QAbstractGraphicsShapeItem;
class QDialog;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QThread;
class QThreadPool;
class Quarvel;
struct MarkColoursForm;

// The colour-image marking page: shows a colour-image item's picture, has its
// colour contours extracted on a worker thread, numbers them in reading
// order and gives each an entry of the colour library.
//
// One page lives as long as the main window; the worker thread is made on the
// first extraction and released when the page closes.
class MarkColoursWidget : public QWidget
{
    Q_OBJECT
public:
    using Groups = ColourGrouping::Groups;

    explicit MarkColoursWidget(QWidget *parent = nullptr);
    ~MarkColoursWidget() override;

    // Called by the other parts of the program (also by name).
    Q_INVOKABLE void setCurrentImageItem(QGraphicsItem *item);
    Q_INVOKABLE void setBlendingDegree(double value);
    Q_INVOKABLE void showOriginalImage(const QImage &image);
    // False when nothing was made: no item, or the operator cancelled the
    // tracing or the fills (the earlier objects then stay listed).
    Q_INVOKABLE bool regenerateContoursSilently(QGraphicsItem *item);
    Q_INVOKABLE QList<QGraphicsItem *> getColourObjects(QGraphicsItem *item) const;
    // The values of the library entries the item's contours are given
    // that their rules refuse (ColourEntryRules), one line each naming the
    // colour, the field and the value; empty when a job may use them.
    Q_INVOKABLE QStringList entryRefusals(QGraphicsItem *item) const;

    // The colour library.
    void loadParamByIndex(const QString &path, bool initial);
    bool getParamByIndex(int index, MARK_PARAM &mark, fillParam &fill) const;
    colourParam matchClosestPresetColor(const QColor &mainColour) const;
    int findColourIndex(const colourParam &entry) const;
    void initCounterParam();

    // Contour geometry through the page's image item.
    QColor extractMainColorFromContour(const QImage &image, const QPainterPath &contour) const;
    Groups mergeContoursByColor(const QImage &image, const Groups &contours, double threshold) const;
    Groups filterRotatedContours(const Groups &groups) const;
    void placeContourLabels();

    // Contour editing and object generation.
    void deleteContourAtIndex(int contourIndex);
    int findNextValidContourIndex(int contourIndex) const;
    void updateComboBoxAfterDelete(int unused);
    // The generation of "确定" without storing the assignment or closing.
    // False when the operator cancelled the fills.
    bool updateNewOutLineItem();
    // Gives a generated object the parameters of the colour entry entryKey:
    // its marking parameters, and the entry's fill as fill setting 1 (in
    // scene units). The fill, the long part, is made off the user-interface
    // thread: with `pending` it is only asked for there, to be made with the
    // other objects' behind one progress box; alone, behind a box of its
    // own. False, the object left as it was, for no entry (-1 or a key the
    // library lacks) or a fill the operator cancelled.
    bool applyColourParamToObject(QGraphicsItem *object, int entryKey,
                                  ColourObjectFactory::PendingFills *pending = nullptr);
    // The contour's offset from the image centre in millimetres; the point
    // InvalidPosition when none is stored.
    QPointF ngetContourPosition(int contourIndex) const;
    void setColourObjPos(QGraphicsItem *object, int contourIndex);
    static const QPointF InvalidPosition;

    // Highlighting and labels.
    void highlightContour(int row);
    void refreshLabelColor(int contourIndex);
    // The focus-mode switch under the check box's newer state signal.
    void on_checkBox_showOnlySelected_checkStateChanged(Qt::CheckState state);

    void releaseContourThread();
    // The pool the colouring tasks run on: the global one unless a caller
    // needs them held apart.
    void setColourPool(QThreadPool *pool) { m_colourPool = pool; }
    bool hasContourThread() const { return m_contourThread || m_contourExtractor; }
    bool isExtracting() const { return m_isExtracting; }

    // Read access for the parts that build on the page.
    const QList<QPainterPath> &contourPaths() const { return m_contourPaths; }
    const QList<ContourRecord> &contourRecords() const { return m_contourRecords; }
    const QMap<int, int> &contourColourIndex() const { return m_contourColourIndex; }
    const QMap<int, QPointF> &contourPositions() const { return m_contourPositions; }
    const QMap<int, colourParam> &colourParams() const { return m_colourParams; }
    double blendingDegree() const { return m_blendingDegree; }
    QDialog *progressDialog() const { return m_progressDialog; }
    QGraphicsScene *originalScene() const { return m_originalScene; }
    QGraphicsScene *selectedScene() const { return m_selectedScene; }
    int currentHighlightIndex() const { return m_currentHighlightIndex; }
    QColor labelColor() const { return m_labelColor; }
    QColor highlightColor() const { return m_highlightColor; }
    double highlightWidth() const { return m_highlightWidth; }
    bool focusMode() const { return m_focusMode; }
    // Generated objects the page still owns, over every colour image.
    int ownedObjectCount() const { return m_ownedObjects.objectCount(); }

    static QString colourListPath();

signals:
    void startContourExtraction(const ColourContourJob &job, double angle);
    void silentRegenerationFinished();
    // A colouring run has applied its last result.
    void colouringFinished();

public slots:
    void onContoursExtracted(ColourGrouping::Groups contours);
    void refreshLabelVisibility();
    void onAllColorsProcessed();
    void on_RecoloringBtn_clicked();
    void onContourSelected(int index);
    void updateContourColor(int contourIndex, int iniIndex, QColor color);
    void on_comboBox_colourNum_currentIndexChanged(int index);
    void on_checkBox_setColorNumber_stateChanged(int state);
    void updateAllLabelFontSizes();
    void updateAllLabelPositionsByForce();
    void on_ClearColourBtn_clicked();
    void on_checkBox_deleteContour_stateChanged(int state);
    void on_deleteCounterBtn_clicked();
    void on_btn_ok_clicked();
    void on_AdvanceBtn_clicked();
    void on_checkBox_showOnlySelected_stateChanged(int state);
    void on_checkBox_showLabel_stateChanged(int state);
    void on_checkBox_showCurrentLabel_stateChanged(int state);
    void on_SetNumberingColorBtn_clicked();
    void on_btn_highlightColor_clicked();
    void on_doubleSpinBox_highlightWidth_valueChanged(double value);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The worker of a new contour thread.
    virtual ContourExtractor *createExtractor();

private:
    void resetPage();
    // The contours traced for m_contourJob: placed, numbered, then coloured
    // or, when silent, made into objects.
    void placeContours(const Groups &contours);
    // What the progress boxes of long work stand over.
    QWidget *boxParent();
    void showImage(const QImage &image);
    void initContourThread();
    void createProgressDialog();
    void setTheOutlineColor();
    // Starts one colouring task per contour not deleted; false when none was.
    bool startColouringTasks(const QImage &image, const std::function<void()> &completion);
    void applyColouring(int run, int contourIndex, int iniIndex, const QColor &colour);
    void reloadCheck(const QMap<int, colourParam> &previous);
    void showEntryInChooser(int key);
    void paintContour(int contourIndex, int key);
    // Generates the objects of the current image item and returns the
    // saved colour-index list of the contours; nothing, and the earlier
    // objects kept, when the operator cancelled the making of their fills
    // (made behind a progress box, off the user-interface thread).
    std::optional<QList<int>> generateObjects();
    void setFocusMode(bool on);
    // The record of a contour that exists and is not deleted, else null.
    ContourRecord *liveRecord(int contourIndex);
    void showStillExtracting();
    QTransform sceneToImage() const;
    Quarvel *facade() const;
    QList<int> savedColourIndexes() const;

    MarkColoursForm *ui = nullptr;
    QGraphicsScene *m_originalScene = nullptr;
    QGraphicsScene *m_selectedScene = nullptr;
    QThread *m_contourThread = nullptr;
    ContourExtractor *m_contourExtractor = nullptr;
    QDialog *m_progressDialog = nullptr;
    QGraphicsPixmapItem *m_originalPixmapItem = nullptr;
    double m_rotationAngle = 0;
    QGraphicsItem *m_currentImageItem = nullptr;
    QList<QPainterPath> m_contourPaths;
    QList<QAbstractGraphicsShapeItem *> m_allContourItems;
    int m_currentHighlightIndex = -1;
    QImage m_originalImage;
    QMap<int, int> m_contourColourIndex;
    QMap<int, colourParam> m_colourParams;
    QMap<int, QPointF> m_contourPositions;
    bool m_isExtracting = false;
    QList<ContourRecord> m_contourRecords;
    // The objects of the latest generation, listed for getColourObjects.
    QHash<QGraphicsItem *, QList<QGraphicsItem *>> m_colourObjects;
    // Every generated object still alive, per colour-image item.
    ColourObjectStore m_ownedObjects;
    bool m_silentMode = false;
    // The operator cancelled the silent regeneration under way.
    bool m_silentCancelled = false;
    double m_blendingDegree = 4.0;
    QColor m_labelColor = Qt::white;
    QColor m_highlightColor = Qt::red;
    double m_highlightWidth = 5.5;
    bool m_focusMode = false;
    QList<QFuture<void>> m_colourFutures;
    QThreadPool *m_colourPool = nullptr;

    // Requests sent to the worker and not yet answered: the worker answers
    // in order, so only the last answer belongs to the page's current state.
    int m_pendingExtractions = 0;
    // The latest request: its answer is placed through its shape, and it is
    // cancelled when the thread is let go.
    ColourContourJob m_contourJob;
    // The item m_contourJob was taken from; compared, never followed.
    const QGraphicsItem *m_contourJobItem = nullptr;
    // Colouring runs: results of an earlier run or from before a page reset
    // are dropped.
    int m_colourRun = 0;
    int m_colourTasksLeft = 0;
    std::function<void()> m_colourCompletion;
};
