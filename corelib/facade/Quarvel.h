#pragma once

#include "QuarvelGlobal.h"

#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/GenDataParam.h"
#include "facade/UnmarkedItems.h"
#include "imported/DxfDrawing.h"
#include "imported/VectorDrawing.h"
#include "imported/Image3DParam.h"
#include "imported/ImageParam.h"
#include "imported/ImportLeftOut.h"
#include "text/MissingCharacters.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class DrawScene;
class DrawView;
class ArrayPreviewGrid;
class ItemArrayDialog;
class QGraphicsItem;
class QPainterPath;
class QGraphicsView;
class QUndoStack;
class GenerationFeedback;
struct GenerationJob;
struct ColourContourJob;
struct FillBatch;
struct s_textParam;
struct GenerationResult;
template<typename T>
class QFutureWatcher;

// The core library as the program sees it: the canvas, its settings and
// selection, item summaries, job data, test patterns and the device login.
// One per process, made by the main window; everything runs on the
// user-interface thread except the generation runs, which are queued and
// run one at a time on the global thread pool.
class QUARVEL_EXPORT Quarvel : public QObject
{
    Q_OBJECT
public:
    enum DragMode : int { RubberBandDrag = 0, ScrollHandDrag = 1 };

    // Numbers of the per-source laser parameters, the two digits after
    // "$L1", "$L2" or "$L3".
    enum PrintParamType : int {
        JumpSpeed = 1,
        JumpDelay = 5,
        CornerDelay = 8,
        LaserOnDelay = 9,
        LaserOffDelay = 10,
        JumpSettle = 16,
    };

    explicit Quarvel(QObject *parent = nullptr);
    ~Quarvel() override;

    // --- Canvas ------------------------------------------------------------
    QGraphicsView *CreateGraphicsView();
    void setUndoStack(QUndoStack *stack);
    QUndoStack *getUndoStack() const { return m_undoStack; }

    void sceneOriginal();
    void sceneZoom(bool in);
    void setGrid(bool on);
    void setGridSize(double size);
    void setCrosshair(bool on);
    void setRotateSceneSize(double size, int mode);
    void setViewDragMode(DragMode mode);
    void setSceneBackground(const QImage &image, double opacity);
    void setSceneSize(int millimetres);
    int getSceneSize() const;
    void setDataParam(s_genDataParam param);
    s_genDataParam getDataParam() const;

    void setSelected(QGraphicsItem *item, bool selected);
    void setSelecteds(QList<QGraphicsItem *> items, bool selected);

    void genItemByParam(QGraphicsItem *item);
    void addTTFFont() {}
    void getUpdateFile() {}

    // --- Device parameters and power maps ----------------------------------
    void setGlobaDevParam(const QMap<QString, QVariant> &params);
    void setSource1PM(QMap<int, double> map);
    void setSource2PM(QMap<int, double> map);
    QList<int> getLaserSources() const;
    void setMarkParams(int source, QMap<PrintParamType, double> params, QString &lines);

    // --- Item queries -------------------------------------------------------
    s_itemPropety getItemPropety(QGraphicsItem *item);
    QList<QMap<QGraphicsItem *, s_itemPropety>> allGraphicsItems() const;
    QMap<QGraphicsItem *, s_itemPropety> selectedItems() const;
    QList<QGraphicsItem *> getGraphicsItems() const;
    QList<QGraphicsItem *> getGroupItems(QGraphicsItem *item) const;
    QList<QGraphicsItem *> getGroupSingleItems(QGraphicsItem *item) const;

    // --- Job data -----------------------------------------------------------
    // "text: error" of every code among the items (groups descended) whose
    // last build failed, in item order; empty when all can be marked.
    QStringList markingErrors(QList<QGraphicsItem *> items) const;
    // Every text and shown human-readable line of a code among the items
    // (groups descended, shapes left out of the job skipped) holding
    // characters its font has no glyph for, in item order; empty when every
    // character can be marked in its own font.
    QList<s_missingCharacters> missingCharacters(QList<QGraphicsItem *> items) const;
    // Which of the items a mark job of them would leave unmarked, and
    // whether it marks anything at all (an image or 3D model counts as
    // marking until it is processed).
    s_unmarkedItems unmarkedItems(QList<QGraphicsItem *> items) const;
    // The items (groups descended, shapes left out of the job skipped) a
    // fill setting of which was left out when its fills were last made,
    // each once with the first reason, in item order.
    QList<s_leftOutFill> fillsLeftOut(QList<QGraphicsItem *> items) const;
    // The items (groups descended) one of whose shapes lost its source file
    // when the project was opened, in item order.
    QList<s_lostSource> lostSources(QList<QGraphicsItem *> items) const;
    // The items (groups descended) one of whose pictures or drawings holds
    // nothing although its source was not lost: a picture or drawing that
    // was never read whole (an object from an older version, which placed
    // unreadable files as empty objects). Shapes that lost their source are
    // left to lostSources. files: the names of the files they were made from.
    QList<s_lostSource> emptySources(QList<QGraphicsItem *> items) const;
    // Where each item (groups as a whole) would land in galvo units, 0 to
    // 65535 across the field: its bounding box through the scale set of the
    // lens and of its laser source (the pointer's source for preview data),
    // mirrored as the run mirrors. A box that does not map to finite numbers
    // gives a rectangle with non-finite sides.
    QList<QRectF> galvoExtents(QList<QGraphicsItem *> items, bool preview) const;
    // The same for a box that has no item yet (a model before its contours
    // are extracted): given in user units from the work-area centre, as
    // setItemXY places an item, through the set of `source` (3 for the
    // pointer's preview data).
    QRectF galvoBox(QRectF fromCentre, int source) const;
    // The field width a run maps into, in millimetres ("$130", 110 unset).
    double galvoFieldWidth() const;
    // Requests are queued and run one at a time in the order made; each is
    // taken whole when it is made, so later edits do not reach it. A done
    // run ends in the finish signal of its kind; a failed or cancelled one
    // delivers no data (the kind's data is emptied) and ends in the failed
    // signal of its kind instead.
    void genMarkData(s_genDataParam param, QList<QGraphicsItem *> items, bool asGiven);
    void genMarkProject(s_genDataParam param, QList<QGraphicsItem *> items, bool asGiven);
    void genPreviewData(s_genDataParam param, QList<QGraphicsItem *> items, bool outline);
    void genPreviewProject(s_genDataParam param, QList<QGraphicsItem *> items, bool outline);
    QByteArray getMarkData() const { return m_markData; }
    QByteArray gePreviewData() const { return m_previewData; }
    void setMarkData(const QByteArray &data) { m_markData = data; }
    // Drops the last mark data and hands the heap that runs freed back to
    // the system, now and once the events queued meanwhile have run: the
    // allocator keeps it otherwise, and after a 3D job that is hundreds of
    // megabytes resident while idle.
    void releaseMarkData();
    void setPreviewData(const QByteArray &data) { m_previewData = data; }
    double getMarkEVTime() const { return m_markTime; }
    // Why the last run that did not finish failed or was cancelled; empty
    // once a run has finished.
    QString lastGenerationError() const { return m_lastGenerationError; }
    // Whether that run was cancelled rather than failed: a cancel the
    // operator asked for is no failure to report.
    bool lastGenerationCancelled() const { return m_lastGenerationCancelled; }
    // How many requests have been queued so far; each ends in one finish
    // or failed signal of its kind. Read before and after a call, it tells
    // whether the call asked for data (one without items asks for none).
    quint64 generationRequests() const { return m_generationRequests; }
    // Cancels the running request and drops the waiting ones; each of them
    // reports through the failed signal of its kind, in request order.
    // Requests made afterwards run as usual.
    void cancelGeneration();

    // --- Project -------------------------------------------------------------
    void newProject();
    // A project that cannot be read leaves the canvas, its view, the
    // selection and the undo history as they were and returns false;
    // projectOpenError() then says why, in the operator's language.
    bool openProject(QString path);
    QString projectOpenError() const { return m_projectOpenError; }
    // Once the flag is set (by a termination signal, say), an open under way
    // stops at the next item and fails.
    void setOpenStopFlag(const std::atomic_bool *flag) { m_openStopFlag = flag; }
    // Writes the items in the given order; the view takes the path only when
    // the file was written whole. projectSaveError() then says which file
    // and why, in the operator's language.
    bool saveProject(QString path, QList<QGraphicsItem *> items);
    QString projectSaveError() const;
    // The project's file was written by something else since this program
    // opened or last saved it; saving over it would lose that.
    bool projectChangedOnDisk() const;
    // Asks every editor holding back what the operator typed (until a
    // pause in typing) to hand it to its object now: called before a job
    // or a save reads the objects.
    void commitPendingEdits();
    // The file the project was opened from or saved to; empty while it has
    // none (a new project has only its untitled name).
    QString getProjectFile() const;
    // Whether the project changed since the last New, Open or Save, undone
    // edits aside.
    bool isProjectModified() const;
    // The project's name with the modified placeholder, "<file name>[*]" or
    // "<untitled name>[*]", for a window title.
    QString projectTitle() const;
    // 200 x 200 picture of the canvas's shapes.
    QImage getProjectImage();

    // --- Test patterns and login ---------------------------------------------
    QByteArray genGRBLCircle81(int mode, int size, int power, int speed, int frequency, int pulse);
    QByteArray genGRBLCircle9(int mode, int size, int power, int speed, int frequency, int pulse);
    QByteArray genGRBLRect(int mode, int size, int power, int speed, int frequency, int pulse);
    QByteArray genGRBLText(int mode, int unused, int power, int speed, int frequency, int pulse);
    QByteArray genGRBLDot(int mode, int unused, int power, int speed, unsigned int dwell, int frequency, int pulse);
    QByteArray grblLogin(QString text);
    QByteArray grblLogout();

    // --- Adding items ---------------------------------------------------------
    // Tool selections arm a drawing tool for the user's next press; the
    // placements play one click at the canvas centre through a tool.
    void addRectToScene();
    void addRectRoundToScene();
    void addEllipseToScene();
    void addBezierToScene(bool snap);
    void addPLineToScene(bool snap);
    void addPolygonToScene(bool draw, int count);
    void addLineToScene();
    void addImgToScene(QString path);
    void addCImgToScene(QString path);
    void addDxfToScene(QString path);
    // Places a drawing readDxfDrawing read from path, as addDxfToScene(path)
    // places the file.
    void addDxfToScene(QString path, const DxfDrawing &drawing);
    // Reads a drawing for addDxfToScene on any thread, and makes its shape
    // there; feedback hears the progress and may cancel the read (the
    // result then says so).
    static DxfDrawing readDxfDrawing(const QString &path, GenerationFeedback *feedback);
    void addShapeToScene(QString path);
    // Places a vector file readShapeFile read from path, as
    // addShapeToScene(path) places the file.
    void addShapeToScene(QString path, const VectorDrawing &drawing);
    // Reads an HPGL, SVG or Illustrator file for addShapeToScene on any
    // thread, and makes its shape there; feedback hears the progress and may
    // cancel the read (the result then says so).
    static VectorDrawing readShapeFile(const QString &path, GenerationFeedback *feedback);
    void addDelayToScene(unsigned int delay);
    // A TrueType text at the canvas centre; an empty text adds nothing.
    void addTextToScene(QString text);
    void addPhoneToScene();
    QGraphicsItem *addScenePathItem(QPainterPath path, bool announce);
    void addSceneItem(QGraphicsItem *item);
    // An image item of the file at the work-area centre, in no scene and
    // owned by the caller; null, with importRefusal() saying why, when the
    // picture cannot be read whole.
    QGraphicsItem *add3DRelief(QString path);
    // Why the file last given to addImgToScene, addCImgToScene,
    // addDxfToScene, addShapeToScene or add3DRelief was not placed, in the
    // operator's language; empty when it was.
    QString importRefusal() const { return m_importRefusal; }
    // What the file last given to addDxfToScene or addShapeToScene held
    // that the canvas did not take (outlines beyond its coordinates or not
    // finite, kinds of content that give no outline), placed or not.
    ImportLeftOut importLeftOut() const { return m_importLeftOut; }

    // --- Image items ------------------------------------------------------------
    // The outlines of the dark parts of the image item's file.
    QPainterPath imageToPolygons(QGraphicsItem *item, int threshold);
    // Those outlines as a new vector object where the picture shows them:
    // on the edges of the dark pixels, at the picture's size, position,
    // rotation and mirrors. Selected and announced like an object placed
    // by a tool; null, with nothing added, when the picture has none.
    QGraphicsItem *addImageOutline(QGraphicsItem *item, int threshold);
    // A preview of the record on a picture; the picture is left alone.
    QImage imageChange(QImage image, s_imageParam param, int unused);
    // Crops the image among the two items to the other one's outline (undoable).
    void imageCrop(QGraphicsItem *image, QGraphicsItem *cutter);

    // --- Barcodes ----------------------------------------------------------------
    // A Code 39 barcode of the text with SHX text from the first small and
    // big fonts, placed like a click at the canvas centre (one undo entry);
    // nothing for an empty text or while any of the three font lists is empty.
    void addBCToScene(QString text);
    // The live record of a barcode; for any other item a new default record
    // that the caller owns.
    s_barCodeParam *getBCParam(QGraphicsItem *item);
    // The barcode takes a copy of the record and rebuilds; other items are
    // left alone.
    void setBCParam(QGraphicsItem *item, s_barCodeParam *param);
    // Code 128 of the text stretched over a 32-bit RGB image of the size.
    QImage getBarcodeImage(QString text, QSize size);

    // --- 2D codes ----------------------------------------------------------------
    // A version-1 QR Code of the text with SHX text from the first small and
    // big fonts, placed like a click at the canvas centre (one undo entry);
    // nothing for an empty text, and "fonts empty" is logged while any of the
    // three font lists is empty.
    void addQRToScene(QString text);
    // The live record of a 2D code; for any other item a new default record
    // that the caller owns.
    qrCodeParam *getQRParam(QGraphicsItem *item);
    // The 2D code takes a copy of the record and rebuilds; other items are
    // left alone.
    void setQRParam(QGraphicsItem *item, qrCodeParam *param);

    // --- Item parameters (no undo) ----------------------------------------------
    MARK_PARAM getBaseParam(QGraphicsItem *item);
    QList<fillParam> getFillParam(QGraphicsItem *item);
    QList<fillParam> getFillParam();
    QList<int> getCIMGParam(QGraphicsItem *item);
    QImage getCQImage(QGraphicsItem *item);
    // The colour image's contour groups through its transform; recompute
    // traces the picture anew first. Callable from a worker thread: the
    // shape is then changed and repainted on the user-interface thread,
    // which must not be waiting for that worker.
    QList<QList<QList<QPointF>>> getCIMGContours(QGraphicsItem *item, bool recompute);
    // The same in two halves for a worker that must not reach the canvas:
    // the request taken on the user-interface thread (the picture copied,
    // recompute when no colour numbers are kept yet), and, back on that
    // thread, the groups traced from it stored and returned through the
    // transform. Nothing when the shape has gone meanwhile.
    ColourContourJob takeCIMGContourJob(QGraphicsItem *item);
    QList<QList<QList<QPointF>>> finishCIMGContours(const ColourContourJob &job,
                                                    const QList<QList<QList<QPointF>>> &traced);
    QImage getItemImage(QGraphicsItem *item);
    s_imageParam getImgParam(QGraphicsItem *item);
    // The layers a layered engraving of the picture really makes when
    // `layers` are chosen: the grey range of the picture as the job
    // processes it decides (one or two more where it does not divide
    // evenly). 0 for an item that is no picture.
    int reliefLayerCount(QGraphicsItem *item, int layers);
    QList<QPointF> getItemFillPoints(QGraphicsItem *item);
    QList<QPolygonF> getItemPolygons(QGraphicsItem *item);
    QList<double> getTextPosList(QGraphicsItem *item);
    unsigned int getDelay(QGraphicsItem *item);
    bool getHMirror(QGraphicsItem *item);
    bool getVMirror(QGraphicsItem *item);
    bool getItemWHLock(QGraphicsItem *item);
    double getRectRoundRatio(QGraphicsItem *item);

    void setBaseParam(QGraphicsItem *item, MARK_PARAM param);
    void setBaseParam(MARK_PARAM param);
    void setFillParam(QGraphicsItem *item, fillParam param, bool rebuild, int index);
    void setFillParam(fillParam param, bool rebuild, int index);
    void setFillParams(QGraphicsItem *item, QList<fillParam> params, bool rebuild);
    // A fill edit in three steps, so that a long fill is made off the
    // user-interface thread. fillRequest (user-interface thread) takes what
    // the fills of items would be made from once their setting `index` is
    // `param`; items without a fill of their own (groups, non-shapes) are
    // left out, and the batch is empty when none has one. makeFill makes it
    // on any thread, hearing feedback's cancel. setFillParam with the batch
    // then writes the setting into one item and rebuilds as
    // setFillParam(item, param, true, index) does, taking the made fills
    // where the item is still as it was; a batch not made (cancelled)
    // hands in nothing.
    std::shared_ptr<FillBatch> fillRequest(const QList<QGraphicsItem *> &items, const fillParam &param, int index);
    static void makeFill(FillBatch &batch, GenerationFeedback *feedback);
    void setFillParam(QGraphicsItem *item, fillParam param, int index, const std::shared_ptr<const FillBatch> &made);
    void setCIMGParam(QGraphicsItem *item, QList<int> params);
    void setImgParam(QGraphicsItem *item, s_imageParam param);
    void setDelay(QGraphicsItem *item, unsigned int delay);
    void setVarText(QGraphicsItem *item, bool on);
    void setUseLayer(QGraphicsItem *item, bool on);
    void setPrint(QGraphicsItem *item, bool on);
    void setPrint(bool on);
    void setItemWHLock(QGraphicsItem *item, bool on);
    void setItemWHLock(bool on);
    void setIndexLayer(QGraphicsItem *item, int layer);
    void setIndexLayer(int layer);
    void setRectRoundRatio(QGraphicsItem *item, double ratio);

    // --- Text items (no undo; another kind of item is left untouched) -----------
    // A text's own record, which the caller may change and then rebuild
    // through genItemByParam; for any other item a new default record that
    // the caller owns.
    s_textParam *getTextParam(QGraphicsItem *item);
    void setTextParam(QGraphicsItem *item, s_textParam *param);
    void setTextBold(QGraphicsItem *item, bool on);
    void setTextItalic(QGraphicsItem *item, bool on);
    void setTextNomal(QGraphicsItem *item);
    void setTextMulAlign(QGraphicsItem *item, int direction);
    // Spacings in millimetres.
    void setTextRowMargin(QGraphicsItem *item, double spacing);
    void setTextColMargin(QGraphicsItem *item, double spacing);

    // --- Scene editing (undoable through the scene module) ----------------------
    void sceneItemDel();
    void sceneItemToComile();
    void sceneItemUnCombile();
    void sceneItemToGroup(bool keep);
    void sceneItemUnGroup();
    void selectedUnGroup();
    void setItemAlign(int kind);
    void setItemCenter();
    void setItemRotate(double angle);
    void setItemWH(double w, double h);
    void setItemWH(QGraphicsItem *item, double w, double h);
    void setItemXY(double x, double y, bool useX, bool useY);
    void setItemXY(QGraphicsItem *item, double x, double y, bool useX, bool useY, double angle);
    void setHMirror(bool on);
    void setVMirror(bool on);
    QGraphicsItem *setItemOffset(QGraphicsItem *item, QGraphicsItem *old, double distance, int a, int b, double c);
    QGraphicsItem *itemCopy(QGraphicsItem *item);
    void itemCopy();
    void itemPaste(QGraphicsItem *item);
    void removeSceneItem(QGraphicsItem *item);

    // --- Item arrays ------------------------------------------------------------
    QGraphicsView *CreateItemArray(QGraphicsItem *item);
    void DeleteItemArray(QGraphicsItem *item);
    // The cells of the item's array preview, by column and row; none for
    // anything but a shape.
    ArrayPreviewGrid *getArrayGrid(QGraphicsItem *item);
    QList<QPair<int, int>> getArraySubIndx(QGraphicsItem *item);
    s_arrayParam getItemArrayParam(QGraphicsItem *item);
    void setItemArrayParam(QGraphicsItem *item, s_arrayParam param);
    void setItemArrayCols(QGraphicsItem *item, int n);
    void setItemArrayRows(QGraphicsItem *item, int n);
    void setItemArrayColMagin(QGraphicsItem *item, double mm);
    void setItemArrayRowMagin(QGraphicsItem *item, double mm);
    void setItemArrayCMOffset(QGraphicsItem *item, double mm);
    void setItemArrayRMOffset(QGraphicsItem *item, double mm);

    // --- 3D contours ---------------------------------------------------------------
    // A 3D-contour shape from the slicer's layers of contours (millimetres,
    // y up), centred on the middle of all points and placed at the work-area
    // centre. It is in no scene and belongs to the caller; null without layers.
    QGraphicsItem *add3DToScene(QList<QList<QList<QPointF>>> layers, int stepDepth, float sliceSpacing,
                                QList<double> values);
    // The 3D shape's record; the defaults for any other item.
    s_image3DParam get3DModelParam(QGraphicsItem *item);
    // Stored as it is, without a rebuild; other items ignore it.
    void set3DModelParam(QGraphicsItem *item, s_image3DParam param);

    // --- Fonts, date texts, layer colours, refresh --------------------------------
    void setFontsRootPath(QString path);
    void setTTFFonts(QList<QString> fonts);
    void setSHXSmallFonts(QList<QString> fonts);
    void setSHXBigFonts(QList<QString> fonts);
    // The font lists a new barcode or 2D code needs that are empty, named by
    // their folders ("ttffont", "shxfont", "shxzhfont"); codes are placed
    // only while none is, so a caller can say which fonts are missing.
    QStringList emptyCodeFontLists() const;
    // Why the drawing last given to addDxfToScene was not placed (empty when
    // it was), so a caller can say so.
    QString dxfRefusal() const;
    // What addDxfToScene last left out of its drawing, placed or not.
    ImportLeftOut dxfLeftOut() const;
    void setDateTimeMaps(QMap<QString, QVariant> years, QMap<QString, QVariant> months, QMap<QString, QVariant> days,
                         QMap<QString, QVariant> weekDays, QMap<QString, QVariant> hours,
                         QMap<QString, QVariant> minutes, QMap<QString, QVariant> seconds);
    void setLayerColor(QList<QColor> colors);
    void updateAllItems();
    void updateTimeItems();

signals:
    void itemSelected();
    void itemTapAndHold();
    void itemAdded(QGraphicsItem *item);
    // A text, barcode or 2D code took new parameters: its size and position
    // may have changed without any move of the operator's.
    void itemEdited(QGraphicsItem *item);
    // See commitPendingEdits; receivers apply their edits before returning.
    void pendingEditsWanted();
    // A fill edit (setFillParam, setFillParams) left a fill setting of the
    // item out; the item now shows without it.
    void fillLeftOut(QGraphicsItem *item, const QString &reason);
    void arrayItemSelectd(QList<QPair<int, int>> cells);
    void genMDataProgress(int pct);
    void genMDataFinish();
    void genPDataProgress(int pct);
    void genPDataFinish();
    void genMDataFailed(const QString &reason);
    void genPDataFailed(const QString &reason);
    void mobileFileSelected(QString path);
    // The project's title or its modified state changed.
    void projectStateChanged();

private:
    QList<QGraphicsItem *> collectItems(const QList<QGraphicsItem *> &items, bool fromScene) const;
    void requestMark(int kind, const s_genDataParam &param, const QList<QGraphicsItem *> &items, bool asGiven);
    void requestPreview(int kind, int mode, const s_genDataParam &param, const QList<QGraphicsItem *> &items,
                        bool outline);
    void enqueue(GenerationJob &&job);
    void startNext();
    void handBack();
    void reportNotDone(bool mark, const GenerationResult &result);
    // Device values that the generators read arrive while a run may be
    // reading them: they wait for its end.
    bool runActive() const { return m_watcher != nullptr; }
    void applyPendingValues();
    void applySceneSize(int millimetres);
    const QMap<QString, QVariant> &currentDevParams() const;
    int patternFieldSize() const;
    void restack(QGraphicsItem *item);
    void wireCanvas();
    void placeWithTool(int shapeId);
    void placeFile(int shapeId, const QString &path);
    bool fileTaken(const QString &path, const QStringList &suffixes);
    void selectTool(int shapeId);
    ItemArrayDialog *arrayPreview(QGraphicsItem *item);
    ItemArrayDialog *storePreview(ItemArrayDialog *preview);
    // Frees the previews no host can show again: out of the map, their
    // view deleted with the host's dialog. A preview of thousands of cells
    // must not outlive the dialog that showed it.
    void dropUnusedPreviews();
    void refreshItems(bool timeOnly);

    // Project operations: empties the undo history and the scene and
    // forgets the project path.
    void closeProject();
    // An edit of the project that keeps no undo entry.
    void noteEdit();

    QObject *m_hostParent;
    QUndoStack *m_undoStack = nullptr;
    DrawScene *m_scene = nullptr;
    DrawView *m_view = nullptr;
    QByteArray m_markData;
    QByteArray m_previewData;
    double m_markTime = 0.0;
    QString m_projectOpenError;
    QString m_importRefusal;
    ImportLeftOut m_importLeftOut;
    const std::atomic_bool *m_openStopFlag = nullptr;

    struct Jobs;
    std::unique_ptr<Jobs> m_jobs; // waiting requests and the running one
    QFutureWatcher<GenerationResult> *m_watcher = nullptr;
    // Shared with the running request's worker, which polls it.
    std::shared_ptr<GenerationFeedback> m_runFeedback;
    QString m_lastGenerationError;
    bool m_lastGenerationCancelled = false;
    quint64 m_generationRequests = 0;
    std::optional<QMap<QString, QVariant>> m_pendingDevParams;
    std::optional<QMap<int, double>> m_pendingSource1Map;
    std::optional<QMap<int, double>> m_pendingSource2Map;
    std::optional<int> m_pendingSceneSize;
    struct PreviewDeleter
    {
        void operator()(ItemArrayDialog *preview) const;
    };
    QMap<QGraphicsItem *, ItemArrayDialog *> m_arrayPreviews;
    // Every preview made, kept in the map or not, lives until the facade
    // goes or its view has gone with the host's dialog.
    std::vector<std::unique_ptr<ItemArrayDialog, PreviewDeleter>> m_previewStore;
};
