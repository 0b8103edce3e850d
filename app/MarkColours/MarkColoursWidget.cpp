/*
 * Runs the page that traces the contours of a colour image and assigns entries of the colour
 * library to them. A shown page sends its job to a worker thread, a silent regeneration traces
 * behind a progress box, and both end in placeContours. The lists of paths, items and records
 * share one index, the contour's place in reading order, and m_contourColourIndex maps that index
 * to a library key. Automatic colouring runs on a thread pool and returns through applyColouring,
 * where a run number drops outdated results. resetPage has to run before a new image is shown.
 */
#include "MarkColours/MarkColoursWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "GeneralWidget/CustomComboBox.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/Prompt.h"
#include "MarkColours/ColourEntryRules.h"
#include "MarkColours/ColourMatching.h"
#include "MarkColours/ColourParamList.h"
#include "MarkColours/ContourExtractor.h"
#include "MarkColours/ContourLayout.h"
#include "MarkColours/CustomTextItem.h"
#include "MarkColours/MarkColoursDialogs.h"
#include "MarkColours/MarkColoursForm.h"
#include "ObjectRegistry.h"
#include "GenerationFeedback.h"
#include "TopCommonWindows/ImportProgress.h"
#include "facade/Quarvel.h"
#include "stl3D/TruncateToInt.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QPen>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A worker not done this long after the quit request is left to finish.
constexpr unsigned long ThreadQuitWaitMs = 3000;

const char *progressStyle =
    "QProgressBar { border: 2px solid grey; border-radius: 5px; text-align: center; color: #ff0000; }\n"
    "QProgressBar::chunk { background-color: #05B8CC; width: 20px; margin: 0.5px; }";

QFont labelFont(int points)
{
    QFont font(QStringLiteral("Microsoft YaHei UI"), points);
    font.setWeight(QFont::Bold);
    return font;
}

// The label comes back without a scene or parent, so the caller owns it until it is added to a
// scene.
CustomTextItem *newLabel(const QString &text, const QColor &colour)
{
    auto *label = new CustomTextItem(text);
    label->setFont(labelFont(12));
    label->setDefaultTextColor(colour);
    return label;
}

// setPos() places the item's origin, not its middle, so the middle of its own box is subtracted. A
// label whose box runs from (0,0) to (20,10), centred on (100,50), is put at (90,45).
void centreOn(QGraphicsItem *item, const QPointF &point)
{
    item->setPos(point - item->boundingRect().center());
}

} // namespace

// The order matters: the controls must exist before the slots are connected by name, and the
// library is loaded before the chooser's signal is connected, so filling the chooser assigns
// nothing. The event filters go in last, when the views already have their scenes.
MarkColoursWidget::MarkColoursWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new MarkColoursForm)
{
    // Both types are registered by name so that they can travel as arguments of queued calls
    // between threads.
    qRegisterMetaType<ColourGrouping::Groups>("ColourGrouping::Groups");
    qRegisterMetaType<QGraphicsItem *>("QGraphicsItem*");

    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("打彩图预览"));
    styleComboBoxPopups(this);
    initSpinBoxButtonIcons(this);

    m_originalScene = new QGraphicsScene(this);
    m_selectedScene = new QGraphicsScene(this);
    for (auto [view, scene] : {std::pair{ui->originalGraphicsView, m_originalScene},
                               std::pair{ui->selectedGraphicsView, m_selectedScene}}) {
        view->setScene(scene);
        view->setRenderHint(QPainter::SmoothPixmapTransform);
        view->setDragMode(QGraphicsView::ScrollHandDrag);
    }

    QMetaObject::connectSlotsByName(this);
    connect(ui->contourComboBox, &QComboBox::currentIndexChanged, this, &MarkColoursWidget::onContourSelected);
    // activated is sent when the user picks a row, even the one already current, but not for
    // setCurrentIndex(). Picking the row on display can thus still assign it to a contour that has
    // no entry.
    connect(ui->comboBox_colourNum, &QComboBox::activated, this,
            &MarkColoursWidget::on_comboBox_colourNum_currentIndexChanged);

    loadParamByIndex(colourListPath(), true);

    // The chooser reports a library key, not a row, so the row is looked up by the data stored
    // with it. The row is made current before the slot is called because the slot reads the
    // current row and ignores its argument.
    connect(ui->widget_colourNum, &CustomComboBox::selectionChanged, this, [this](int entryIndex) {
        const int row = ui->comboBox_colourNum->findData(entryIndex, Qt::UserRole);
        if (row < 0) {
            qWarning() << "色组号" << entryIndex << "不在列表中";
            return;
        }
        ui->comboBox_colourNum->setCurrentIndex(row);
        on_comboBox_colourNum_currentIndexChanged(row);
    });

    for (QWidget *w : {static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->comboBox_colourNum),
                       static_cast<QWidget *>(ui->label_colorName), static_cast<QWidget *>(ui->label_6),
                       static_cast<QWidget *>(ui->widget_colourNum)})
        w->hide();
    // No contour is chosen yet, so this call gets no further than showing the first entry's name.
    on_comboBox_colourNum_currentIndexChanged(0);
    ui->label_2->hide();
    ui->checkBox_showLabel->setChecked(true);
    ui->deleteCounterBtn->hide();

    // Both are watched because a scroll area paints through its viewport, while other events go to
    // the view itself.
    ui->selectedGraphicsView->installEventFilter(this);
    ui->selectedGraphicsView->viewport()->installEventFilter(this);
    createProgressDialog();
}

MarkColoursWidget::~MarkColoursWidget()
{
    // The worker goes first, so that no traced contours arrive while the page is being taken
    // apart.
    releaseContourThread();
    // The colouring tasks read the page; none may outlive it.
    for (QFuture<void> &future : m_colourFutures)
        future.waitForFinished();
    // The path items belong to m_allContourItems too, so they are deleted through the records
    // alone and that list is just cleared. A graphics item leaves its scene when deleted, so the
    // scenes, destroyed later as children of the page, do not free it again.
    for (ContourRecord &record : m_contourRecords) {
        delete record.pathItem;
        delete record.labelItem;
    }
    m_contourRecords.clear();
    m_allContourItems.clear();
    // Frees just the struct of pointers; the controls are children of the page and go with it.
    delete ui;
}

QString MarkColoursWidget::colourListPath()
{
    return ColourParamList::defaultPath();
}

// Looked up afresh on each call and possibly null, so callers test the result before using it.
Quarvel *MarkColoursWidget::facade() const
{
    return ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
}

// One value for each contour in reading order: a library key from 0 up, -1 for a contour without
// an entry, -2 for a deleted one. The list is empty when no item is set or the facade is missing,
// which callers take as nothing saved.
QList<int> MarkColoursWidget::savedColourIndexes() const
{
    Quarvel *q = facade();
    return m_currentImageItem && q ? q->getCIMGParam(m_currentImageItem) : QList<int>();
}

// Maps scene points back to pixels of the shown image by undoing the pixmap item's placement;
// without a pixmap it is the identity.
QTransform MarkColoursWidget::sceneToImage() const
{
    return m_originalPixmapItem ? m_originalPixmapItem->sceneTransform().inverted() : QTransform();
}

// --- Calls from the rest of the program ------------------------------------

void MarkColoursWidget::setCurrentImageItem(QGraphicsItem *item)
{
    // Whose saved keys are read depends on this pointer, not on the item given to
    // regenerateContoursSilently, so it has to be set before contours are placed.
    m_currentImageItem = item;
}

// Takes effect the next time contours are placed; groups already on the page stay as they are.
void MarkColoursWidget::setBlendingDegree(double value)
{
    m_blendingDegree = value;
    qDebug() << "颜色距离阈值已设置为:" << value;
}

QList<QGraphicsItem *> MarkColoursWidget::getColourObjects(QGraphicsItem *item) const
{
    return m_colourObjects.value(item);
}

// Returns one line for each rule that an entry in use breaks, and an empty list when there is
// nothing to report. It is also empty without an item or a facade, so an empty list does not prove
// that the entries were checked.
QStringList MarkColoursWidget::entryRefusals(QGraphicsItem *item) const
{
    Quarvel *q = facade();
    if (!item || !q)
        return {};
    // The frequency a job may mark at depends on the source and, under a
    // MOPA source, on the pulse width's row of the controller's table.
    const QList<int> sources = q->getLaserSources();
    const auto limits = [&sources](const MARK_PARAM &mark) -> std::optional<std::pair<double, double>> {
        // A pulse width that is no number has no row; its own rule names it.
        const int pulseWidth = std::isfinite(mark.PLUSE) ? truncateToInt(mark.PLUSE) : 0;
        // No range means that no limits are known for this source, and the rules are then given
        // none rather than a pair of zeros.
        const std::optional<JobChecks::Limits> range = JobChecks::frequencyLimitsFor(sources, mark.BLUE_LIGHT, pulseWidth);
        if (!range)
            return std::nullopt;
        return std::pair{range->minimum, range->maximum};
    };
    // The contours are given the entries of the assignment the item keeps;
    // a job regenerates its layers from it.
    QList<int> used;
    // Collects each key once and skips the markers below 0 and keys the library lacks: 3, -2, 0,
    // 3, -1 becomes 3, 0 and, once sorted, 0, 3. The messages therefore come in library order and
    // a shared entry is reported once.
    for (int key : q->getCIMGParam(item)) {
        if (key >= 0 && m_colourParams.contains(key) && !used.contains(key))
            used << key;
    }
    std::sort(used.begin(), used.end());
    QStringList lines;
    for (int key : std::as_const(used)) {
        const colourParam &entry = m_colourParams[key];
        const QString colour = entry.name.isEmpty() ? tr("色号%1").arg(key) : entry.name;
        for (const QString &why : ColourEntryRules::refusals(entry, limits))
            lines << tr("颜色“%1”：%2").arg(colour, why);
    }
    return lines;
}

// Opens the page on an image and starts tracing the first selected item. The call returns before
// any contour exists; they arrive later in onContoursExtracted. A null image is refused before the
// page is shown or anything on it is changed.
void MarkColoursWidget::showOriginalImage(const QImage &image)
{
    if (image.isNull()) {
        Prompt::message(this, QMessageBox::Warning, tr("警告"), tr("图像为空，无法显示"), QMessageBox::Ok);
        return;
    }
    show();
    initContourThread();
    m_contourExtractor->m_image = image;
    m_originalImage = image;
    m_isExtracting = true;
    m_originalPixmapItem = nullptr;
    resetPage();
    m_silentMode = false;
    showImage(image);

    Quarvel *q = facade();
    const QMap<QGraphicsItem *, s_itemPropety> selection = q ? q->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (selection.isEmpty() || selection.first().id != 20) {
        // Nothing to extract: the page must stay closable.
        qWarning() << "未选中彩色图像，不提取轮廓";
        m_isExtracting = false;
        return;
    }
    m_rotationAngle = selection.first().angle;
    m_progressDialog->show();
    // Counted before the request is sent, so that onContoursExtracted can tell the answer to the
    // latest request from those it replaced.
    ++m_pendingExtractions;
    m_contourJob = q->takeCIMGContourJob(selection.firstKey());
    // Kept beside the job so that placeContours can tell whether the page's current item is the
    // one that was traced.
    m_contourJobItem = selection.firstKey();
    // The extractor lives in another thread, so this queues copies of the job and the angle for it
    // and returns at once.
    emit startContourExtraction(m_contourJob, m_rotationAngle);
}

// Returns true when the contours were traced and filled, and false without an item or facade or
// after a cancel. silentRegenerationFinished is sent after a cancel as well, but not when the
// first check fails, so a listener must not wait for it in that case.
bool MarkColoursWidget::regenerateContoursSilently(QGraphicsItem *item)
{
    Quarvel *q = facade();
    if (!item || !q)
        return false;
    // An extraction of the shown page still under way answers a page this
    // one is about to reset.
    if (m_isExtracting)
        releaseContourThread();
    const QImage image = q->getCQImage(item);
    m_originalImage = image;
    m_isExtracting = true;
    resetPage();
    showImage(image);
    // Set before placeContours runs, which reads it to go on to updateNewOutLineItem instead of
    // the automatic colouring of the shown page.
    m_silentMode = true;
    m_silentCancelled = false;
    m_rotationAngle = q->getItemPropety(item).angle;
    m_pendingExtractions = 0;
    m_contourJob = q->takeCIMGContourJob(item);
    m_contourJobItem = item;

    // The marking road waits for the objects, but the window does not: the
    // tracing, and after it the fills, run off the user-interface thread
    // behind a progress box whose Cancel ends the regeneration, and the job
    // with it.
    const ColourContourJob job = m_contourJob;
    // The result is shared with the closure that fills it, so both hold it for as long as they
    // need it.
    auto traced = std::make_shared<Groups>();
    // Made and deleted here: the run below returns only once the work ended.
    const std::unique_ptr<ContourExtractor> owned(createExtractor());
    ContourExtractor *tracer = owned.get();
    const bool done = ImportProgress::run(boxParent(), tr("彩色图像"), tr("正在提取彩色图像轮廓…"),
                                          [job, traced, tracer](GenerationFeedback &feedback) {
                                              *traced = tracer->trace(job, &feedback);
                                          });
    if (done) {
        placeContours(*traced);
    } else {
        m_contourJob.requestCancel();
        m_isExtracting = false;
        m_silentCancelled = true;
    }
    // Read after placeContours, because the flag has two sources: a cancelled tracing sets it
    // above, and placeContours sets it when updateNewOutLineItem returns false.
    const bool made = !m_silentCancelled;
    // Lowered before the signal, so that a slot called directly by it finds the page back in its
    // normal mode.
    m_silentMode = false;
    qInfo() << "静默重新生成轮廓完成，已解除阻塞";
    emit silentRegenerationFinished();
    return made;
}

QWidget *MarkColoursWidget::boxParent()
{
    // A silent regeneration runs for the main window with this page hidden.
    if (isVisible())
        return window();
    return QApplication::activeWindow();
}

// --- Page state ----------------------------------------------------------------

void MarkColoursWidget::resetPage()
{
    // Empties the page in an order that frees each item once. Clearing this scene deletes the
    // pixmap item, so the pointer is reset right after it. The labels are tested next, while those
    // in the other scene are still alive to be asked for their scene.
    m_originalScene->clear();
    m_originalPixmapItem = nullptr;
    for (ContourRecord &record : m_contourRecords) {
        // Items of deleted contours are in no scene; the scene frees the rest.
        if (record.labelItem && !record.labelItem->scene())
            delete record.labelItem;
    }
    // The path items are taken out of the scene and deleted here, so the clear() further down
    // finds only what is left, such as the visible contours' labels.
    for (QAbstractGraphicsShapeItem *item : std::as_const(m_allContourItems)) {
        if (item->scene())
            m_selectedScene->removeItem(item);
        delete item;
    }
    m_contourRecords.clear();
    m_selectedScene->clear();
    m_contourPaths.clear();
    m_allContourItems.clear();
    m_currentHighlightIndex = -1;
    m_contourColourIndex.clear();
    m_contourPositions.clear();
    // Sends index -1 to onContourSelected, which returns at its range check.
    ui->contourComboBox->clear();
    m_selectedScene->setSceneRect(0, 0, 800, 600);
    ui->label_currentColourName->clear();
    ui->checkBox_setColorNumber->setChecked(false);
    ui->comboBox_colourNum->setCurrentIndex(0);
    if (m_colourParams.contains(0))
        ui->widget_colourNum->setCurrentContent(m_colourParams.value(0).name, m_colourParams.value(0).color);

    // Results of a colouring run still under way belong to the old contours.
    if (m_colourTasksLeft > 0)
        m_progressDialog->hide();
    // Tasks already started cannot be called back. The new number makes applyColouring drop their
    // results, and since their completion is dropped too, the progress dialog had to be hidden
    // here.
    ++m_colourRun;
    m_colourTasksLeft = 0;
    m_colourCompletion = {};
}

// The scene owns the pixmap item. Called after resetPage, which would otherwise leave a previous
// pixmap in the scene beneath this one.
void MarkColoursWidget::showImage(const QImage &image)
{
    m_originalPixmapItem = m_originalScene->addPixmap(QPixmap::fromImage(image));
    m_originalScene->setSceneRect(0, 0, image.width(), image.height());
    ui->originalGraphicsView->fitInView(m_originalScene->sceneRect(), Qt::KeepAspectRatio);
}

// Builds the dialog afresh and replaces an earlier one. deleteLater() lets events still pending
// for the old dialog finish before it goes.
void MarkColoursWidget::createProgressDialog()
{
    if (m_progressDialog)
        m_progressDialog->deleteLater();
    m_progressDialog = new QDialog(this);
    m_progressDialog->setWindowTitle(tr("提取轮廓"));
    m_progressDialog->setFixedSize(300, 80);
    m_progressDialog->setModal(true);
    // Without a close button the user cannot click the dialog away while work is under way; the
    // code hides it when the work ends.
    m_progressDialog->setWindowFlags(m_progressDialog->windowFlags() & ~Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(m_progressDialog);
    auto *label = new QLabel(tr("正在处理中..."), m_progressDialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    auto *bar = new QProgressBar(m_progressDialog);
    // An empty range makes Qt show a moving busy bar, as the amount of work is not known.
    bar->setRange(0, 0);
    layout->addWidget(label);
    layout->addWidget(bar);
    m_progressDialog->setStyleSheet(QLatin1String(progressStyle));
}

// --- The worker thread ---------------------------------------------------------

ContourExtractor *MarkColoursWidget::createExtractor()
{
    // Made without a parent because moveToThread() refuses an object that has one; the caller owns
    // it.
    return new ContourExtractor;
}

// Starts the worker once and keeps it for later requests until releaseContourThread, which sets
// the pointers to null so that the next call builds a new pair.
void MarkColoursWidget::initContourThread()
{
    if (m_contourThread) {
        qWarning() << "轮廓线程已存在";
        return;
    }
    qRegisterMetaType<ColourContourJob>();
    m_contourThread = new QThread(this);
    m_contourExtractor = createExtractor();
    m_contourExtractor->moveToThread(m_contourThread);
    // The extractor already belongs to the new thread, so this connection queues the request
    // there, and the next one queues the answer back to the page's thread, where graphics items
    // may be touched.
    connect(this, &MarkColoursWidget::startContourExtraction, m_contourExtractor, &ContourExtractor::extractContours);
    connect(m_contourExtractor, &ContourExtractor::contoursReady, this, &MarkColoursWidget::onContoursExtracted);
    // Lets the extractor delete itself when its thread ends, which also covers a thread that
    // outlives the page.
    connect(m_contourThread, &QThread::finished, m_contourExtractor, &QObject::deleteLater);
    m_contourThread->start(QThread::InheritPriority);
}

// Cancels the tracing, cuts the signals and stops the thread. It may be called with no thread
// running, in which case it only resets the state. The calling thread can be held up for as long
// as ThreadQuitWaitMs.
void MarkColoursWidget::releaseContourThread()
{
    m_isExtracting = false;
    // The tracing gives up at its next check; what it still sends goes
    // nowhere.
    m_contourJob.requestCancel();
    if (m_contourThread) {
        disconnect(this, &MarkColoursWidget::startContourExtraction, m_contourExtractor, nullptr);
        disconnect(m_contourExtractor, &ContourExtractor::contoursReady, this, nullptr);
        // The extractor may already have deleted itself through the finished signal. The QPointer
        // is null by then, so the delete below does nothing instead of freeing it twice.
        QPointer<ContourExtractor> worker = m_contourExtractor;
        QThread *thread = m_contourThread;
        thread->quit();
        if (thread->wait(ThreadQuitWaitMs)) {
            delete worker.data();
            delete thread;
        } else {
            // Never terminated: that can leave a lock held or the heap
            // broken. It finishes on its own, its result goes nowhere, and
            // both objects delete themselves then.
            qWarning() << "轮廓线程未在" << ThreadQuitWaitMs << "毫秒内结束，待其结束后释放";
            // Taken from the page because destroying the page would destroy its children, and Qt
            // aborts the program when a running QThread is destroyed.
            thread->setParent(nullptr);
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            if (thread->isFinished()) // it ended before the connection
                thread->deleteLater();
        }
    }
    m_contourThread = nullptr;
    m_contourExtractor = nullptr;
    m_pendingExtractions = 0;
}

void MarkColoursWidget::showStillExtracting()
{
    Prompt::message(this, QMessageBox::Information, tr("提示"), tr("正在提取轮廓，请等待完成后再关闭窗口!"),
                    QMessageBox::Ok, QMessageBox::NoButton, [this](QMessageBox &box) {
                        box.setMinimumSize(300, 100);
                        if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                            ok->setText(tr("确定"));
                            ok->setMinimumSize(40, 25);
                            ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                            ok->setStyleSheet(QStringLiteral(
                                "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                "QPushButton:hover{background-color: #02b5ec;}"));
                        }
                    });
}

// Refuses to close while contours are being extracted. Otherwise the worker is released before the
// window goes, and showOriginalImage starts a new one when the page is next opened.
void MarkColoursWidget::closeEvent(QCloseEvent *event)
{
    if (m_isExtracting) {
        showStillExtracting();
        event->ignore();
        return;
    }
    releaseContourThread();
    QWidget::closeEvent(event);
}

// The labels are moved by a zero timer, after the current event is done, since moving items in the
// middle of a paint would change the scene being drawn. The event itself is passed on unchanged.
bool MarkColoursWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->selectedGraphicsView || watched == ui->selectedGraphicsView->viewport()) {
        const QEvent::Type t = event->type();
        if (t == QEvent::Paint || t == QEvent::Resize || t == QEvent::GraphicsSceneWheel)
            QTimer::singleShot(0, this, &MarkColoursWidget::updateAllLabelPositionsByForce);
    }
    return QWidget::eventFilter(watched, event);
}

// --- The contour pipeline ------------------------------------------------------

QColor MarkColoursWidget::extractMainColorFromContour(const QImage &image, const QPainterPath &contour) const
{
    // The contour is in scene coordinates while the colours are read from pixels, hence the
    // transform.
    return ColourGrouping::extractMainColorFromContour(image, contour, sceneToImage());
}

MarkColoursWidget::Groups MarkColoursWidget::mergeContoursByColor(const QImage &image, const Groups &contours,
                                                                  double threshold) const
{
    return ColourGrouping::mergeContoursByColor(image, contours, threshold, sceneToImage());
}

MarkColoursWidget::Groups MarkColoursWidget::filterRotatedContours(const Groups &groups) const
{
    return ContourLayout::filterRotatedContours(groups, m_rotationAngle, m_originalImage.size());
}

// With two requests open, the first answer lowers the count from 2 to 1 and is dropped; the second
// lowers it to 0 and is placed.
void MarkColoursWidget::onContoursExtracted(ColourGrouping::Groups contours)
{
    // An answer to a request that a newer one has replaced.
    if (m_pendingExtractions > 0 && --m_pendingExtractions > 0)
        return;
    placeContours(contours);
}

// Turns traced groups into everything the page shows: paths, items, labels, combo box rows and
// assignments. Both the worker's answer and the silent road end here. resetPage must have run
// before, because the records are appended to and not cleared here; leftovers would put them out
// of step with the other lists.
void MarkColoursWidget::placeContours(const Groups &contours)
{

    // The traced groups are kept by the shape and come back through its
    // transform; a shape deleted while they were traced gives none.
    Quarvel *q = facade();
    Groups groups = q ? q->finishCIMGContours(m_contourJob, contours) : Groups();
    if (m_contourJob.shape.isNull() && m_currentImageItem == m_contourJobItem) {
        // Deleted while traced (the canvas closed): nothing of it may be
        // read any more.
        qWarning() << "彩色图像已删除，不再读取";
        m_currentImageItem = nullptr;
    }
    if (m_rotationAngle != 0)
        groups = filterRotatedContours(groups);
    groups = mergeContoursByColor(m_originalImage, groups, m_blendingDegree);
    // Read after the check for a deleted shape, so that with the pointer at null the saved list is
    // simply empty.
    const QList<int> saved = savedColourIndexes();
    const QList<int> order = ContourLayout::readingOrder(groups);

    {
        // The first row added becomes current and would signal at once, calling onContourSelected
        // while the lists are still half filled.
        const QSignalBlocker blocker(ui->contourComboBox);
        ui->contourComboBox->clear();
        m_contourPaths.clear();
        m_allContourItems.clear();
        m_contourPositions.clear();

        const int halfWidth = m_originalImage.width() / 2;
        const int halfHeight = m_originalImage.height() / 2;
        int shown = 0;
        for (int j = 0; j < order.size(); ++j) {
            const ColourGrouping::Group &group = groups.at(order.at(j));
            QPainterPath path;
            // Each polygon becomes a closed subpath of one path. With Qt's default odd-even
            // filling, a polygon lying inside another shows as a hole.
            for (const ColourGrouping::Polygon &polygon : group) {
                if (polygon.isEmpty())
                    continue;
                path.moveTo(polygon.first());
                for (int k = 1; k < polygon.size(); ++k)
                    path.lineTo(polygon.at(k));
                path.closeSubpath();
            }
            // Appended for every group, deleted or empty, so that the position in the list stays
            // equal to j.
            m_contourPaths.append(path);
            // The -1 stands both for a saved -1 and for nothing saved, which is why the branches
            // below test the list's length again.
            const int savedValue = j < saved.size() ? saved.at(j) : -1;

            // A deleted contour keeps its place in the lists, but its items go into no scene and
            // it gets no row. With 5, -2, 7 saved, contours 0 and 2 become rows 0 and 1, numbered
            // 1 and 2, while contour 1 stays hidden.
            if (j < saved.size() && savedValue == -2) {
                auto *item = new QGraphicsPathItem(path);
                m_allContourItems.append(item);
                m_contourRecords.append({item, newLabel(QString::number(j), m_labelColor), true, true, {}});
                m_contourColourIndex[j] = -2;
                continue;
            }

            ui->contourComboBox->addItem(tr("轮廓%1").arg(shown + 1));
            const int row = ui->contourComboBox->count() - 1;
            ui->contourComboBox->setItemData(row, QVariant::fromValue(path), Qt::UserRole + 1);
            // Ties the row to the contour's index; the two differ as soon as an earlier contour is
            // deleted, so a row must always be translated through this value.
            ui->contourComboBox->setItemData(row, j, Qt::UserRole);

            auto *item = new QGraphicsPathItem(path);
            item->setPen(QPen(Qt::gray, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            item->setBrush(Qt::NoBrush);
            m_selectedScene->addItem(item);
            m_allContourItems.append(item);

            const QPointF centre = ContourLayout::pointBox(group).center();
            // Offset of the contour's middle from the image's middle, divided by 50. In a 400 by
            // 300 image, a middle at (300,100) gives (2,-1); y grows downwards.
            m_contourPositions[j] = QPointF((centre.x() - halfWidth) / 50.0, (centre.y() - halfHeight) / 50.0);

            if (j < saved.size()) {
                if (savedValue >= 0 && m_colourParams.contains(savedValue)) {
                    m_contourColourIndex[j] = savedValue;
                    const QColor colour = m_colourParams.value(savedValue).color;
                    if (colour.isValid())
                        item->setBrush(QBrush(colour));
                } else if (savedValue == -1) {
                    m_contourColourIndex[j] = -1;
                }
            }

            CustomTextItem *label = newLabel(QString::number(shown + 1), m_labelColor);
            label->setFont(labelFont(14));
            const QRectF box = path.boundingRect();
            // Above the path items, which keep the default height of 0, so that a fill cannot
            // cover the number.
            label->setZValue(105);
            m_selectedScene->addItem(label);
            // A first position, a tenth of the box's height above its middle: 10 units for a box
            // 100 high. placeContourLabels moves the label to its final point once all paths are
            // known.
            centreOn(label, box.center() - QPointF(0, 0.1 * box.height()));
            label->setVisible(ui->checkBox_showLabel->isChecked());
            m_contourRecords.append({item, label, false, true, {}});
            ++shown;
        }

        placeContourLabels();
        if (ui->contourComboBox->count() > 0) {
            m_selectedScene->setSceneRect(m_selectedScene->itemsBoundingRect().adjusted(-50, -50, 50, 50));
            ui->selectedGraphicsView->fitInView(m_selectedScene->sceneRect(), Qt::KeepAspectRatio);
        }
    }
    updateAllLabelFontSizes();
    updateAllLabelPositionsByForce();
    // Applies the saved keys again to the finished lists, and refreshes the label colours along
    // with the fills.
    initCounterParam();

    if (!groups.isEmpty() && !m_allContourItems.isEmpty()) {
        ui->contourComboBox->setCurrentIndex(0);
        // Called directly because row 0 became current while signals were blocked, so the line
        // above changes nothing and sends no signal.
        onContourSelected(0);
        // Row 0 belongs to the first contour that is not deleted, so the search stops there
        // whether or not it has an entry.
        for (int c = 0; c < m_contourRecords.size(); ++c) {
            if (m_contourRecords.at(c).deleted)
                continue;
            const int key = m_contourColourIndex.value(c, -1);
            if (m_contourColourIndex.contains(c) && m_colourParams.contains(key))
                ui->label_currentColourName->setText(m_colourParams.value(key).name);
            break;
        }
    } else {
        qWarning() << "未提取到任何轮廓";
        m_currentHighlightIndex = -1;
        ui->label_currentColourName->clear();
    }

    m_isExtracting = false;
    if (!m_silentMode) {
        // The dialog that showed the extraction stays open under a new title; setTheOutlineColor
        // sees to it that it is hidden on each of its ways out.
        m_progressDialog->setWindowTitle(tr("自动配色"));
        setTheOutlineColor();
        return;
    }
    m_silentCancelled = !updateNewOutLineItem();
}

// Deleted contours are left out of the layout so that they take no room from the others. The list
// of indexes leads back: with contour 1 deleted, points 0 and 1 belong to contours 0 and 2.
void MarkColoursWidget::placeContourLabels()
{
    QList<int> contours;
    QList<QPainterPath> paths;
    for (int c = 0; c < m_contourPaths.size() && c < m_contourRecords.size(); ++c) {
        if (m_contourRecords.at(c).deleted)
            continue;
        contours << c;
        paths << m_contourPaths.at(c);
    }
    const QList<QPointF> points = ContourLayout::placeLabels(paths);
    for (int k = 0; k < contours.size(); ++k) {
        ContourRecord &record = m_contourRecords[contours.at(k)];
        // Kept relative to the middle of the path's box, which gives the label's place again from
        // the path alone.
        record.labelOffset = points.at(k) - paths.at(k).boundingRect().center();
        if (record.labelItem)
            centreOn(record.labelItem, points.at(k));
    }
}

// The box for the selected contour's number wins over the one for all numbers. In focus mode
// nothing is touched, and a deleted contour's label is left alone.
void MarkColoursWidget::refreshLabelVisibility()
{
    if (m_focusMode)
        return;
    for (int c = 0; c < m_contourRecords.size(); ++c) {
        ContourRecord &record = m_contourRecords[c];
        if (record.deleted || !record.labelItem)
            continue;
        const bool visible = ui->checkBox_showCurrentLabel->isChecked() ? c == m_currentHighlightIndex
                                                                          : ui->checkBox_showLabel->isChecked();
        record.labelItem->setVisible(visible);
        record.labelVisible = visible;
    }
}

// --- The colour library ----------------------------------------------------------

void MarkColoursWidget::loadParamByIndex(const QString &path, bool initial)
{
    // The choosers are emptied and refilled below, and the blockers keep those passing changes
    // from being taken as a choice. The third is not const because it is lifted and set again
    // later.
    const QSignalBlocker chooser(ui->widget_colourNum);
    const QSignalBlocker contours(ui->contourComboBox);
    QSignalBlocker entries(ui->comboBox_colourNum);

    // reloadCheck needs the old library to find where its entries have gone, so it is saved before
    // the clear.
    const QMap<int, colourParam> previous = m_colourParams;
    m_colourParams.clear();
    ui->comboBox_colourNum->clear();
    ui->widget_colourNum->clearItems();
    ui->label_colorName->clear();

    // Without the file the library stays empty and the contours keep their keys and fills, as
    // reloadCheck is not reached.
    if (!QFileInfo::exists(path)) {
        qWarning() << "INI 文件不存在：" << path;
        return;
    }
    // Built-in names come back translated in this page's context.
    m_colourParams = ColourParamList(path).read("MarkColoursWidget");
    // The map runs in ascending key order, and so do the rows. Keys need not equal rows: keys 2
    // and 5 give rows 0 and 1, so each row carries its key as data.
    for (auto it = m_colourParams.cbegin(); it != m_colourParams.cend(); ++it) {
        ui->comboBox_colourNum->addItem(it->name, it.key());
        ui->widget_colourNum->addItem(it->name, it.key(), it->color);
    }
    entries.unblock();
    ui->widget_colourNum->setColorButtonEnabled(false);

    if (initial) {
        if (ui->comboBox_colourNum->count() > 0)
            ui->comboBox_colourNum->setCurrentIndex(0);
        const colourParam first = m_colourParams.value(0);
        ui->widget_colourNum->setCurrentContent(first.name, first.color);
        ui->widget_colourNum->setDropButtonIconSize(QSize(18, 18));
        ui->widget_colourNum->setColorButtonSize(QSize(18, 18));
        ui->label_colorName->setText(first.name);
    } else {
        // reloadCheck may change the current row, which is to show a contour's entry and not to
        // assign one.
        entries.reblock();
        reloadCheck(previous);
        entries.unblock();
    }
}

// The key may be -1, -2 or one the library has lost; all of them leave the contour unfilled. An
// index outside the list gives a null item and is ignored.
void MarkColoursWidget::paintContour(int contourIndex, int key)
{
    QAbstractGraphicsShapeItem *item = m_allContourItems.value(contourIndex);
    if (!item)
        return;
    const QColor colour = m_colourParams.contains(key) ? m_colourParams.value(key).color : QColor();
    // Without a colour the contour shows unfilled, never black.
    item->setBrush(colour.isValid() ? QBrush(colour) : QBrush(Qt::NoBrush));
}

// Brings the contours' keys in line with a reloaded library. Fills are refreshed first by the keys
// as they stand, then each assigned contour looks for its old entry by name and colour. An entry
// moved from key 3 to key 4 is followed to 4; one that was renamed or recoloured is no longer
// recognised, and the contour is matched afresh from its image colour.
void MarkColoursWidget::reloadCheck(const QMap<int, colourParam> &previous)
{
    for (auto it = m_contourColourIndex.cbegin(); it != m_contourColourIndex.cend(); ++it) {
        if (it.key() < 0 || it.key() >= m_allContourItems.size())
            continue;
        if (m_colourParams.contains(it.value()) || it.value() == -1)
            paintContour(it.key(), it.value());
    }

    const QImage image = m_originalPixmapItem ? m_originalPixmapItem->pixmap().toImage() : QImage();
    if (!image.isNull()) {
        for (int i = 0; i < m_contourRecords.size(); ++i) {
            if (m_contourRecords.at(i).deleted || !m_contourColourIndex.contains(i))
                continue;
            const int old = m_contourColourIndex.value(i);
            // A contour that had no entry before the reload is not given one by it.
            if (old == -1)
                continue;
            int follow = -1;
            if (previous.contains(old)) {
                const colourParam &was = previous[old];
                for (auto it = m_colourParams.cbegin(); it != m_colourParams.cend(); ++it) {
                    if (it->name == was.name && it->color == was.color) {
                        follow = it.key();
                        break;
                    }
                }
            }
            // Reached as well when the old library did not have the key. If the library has
            // nothing to match, the contour ends without an entry and unfilled.
            if (follow < 0 && i < m_contourPaths.size()) {
                follow = findColourIndex(matchClosestPresetColor(extractMainColorFromContour(image, m_contourPaths.at(i))));
                if (follow >= 0)
                    qDebug() << "轮廓" << i << "原色号已失效，重新匹配为：" << m_colourParams.value(follow).name;
            }
            m_contourColourIndex[i] = follow;
            paintContour(i, follow);
        }
    }

    // Last, because the name and the chooser must show the key that the loop above may have
    // changed.
    const int h = m_currentHighlightIndex;
    if (h < 0 || h >= m_allContourItems.size())
        return;
    const int key = m_contourColourIndex.value(h, -1);
    if (m_contourColourIndex.contains(h) && m_colourParams.contains(key)) {
        ui->label_currentColourName->setText(m_colourParams.value(key).name);
        showEntryInChooser(key);
    } else {
        ui->label_currentColourName->clear();
        if (ui->comboBox_colourNum->count() > 0)
            ui->comboBox_colourNum->setCurrentIndex(0);
        if (m_colourParams.contains(0))
            ui->widget_colourNum->setCurrentContent(m_colourParams.value(0).name, m_colourParams.value(0).color);
    }
}

// Shows an entry without assigning it: the blocker keeps the combo box from reporting the new row
// as a choice. A key that the library lacks changes nothing.
void MarkColoursWidget::showEntryInChooser(int key)
{
    const int row = ui->comboBox_colourNum->findData(key, Qt::UserRole);
    if (row >= 0) {
        const QSignalBlocker blocker(ui->comboBox_colourNum);
        ui->comboBox_colourNum->setCurrentIndex(row);
    }
    if (m_colourParams.contains(key))
        ui->widget_colourNum->setCurrentContent(m_colourParams.value(key).name, m_colourParams.value(key).color);
}

// On false, mark and fill are left as the caller passed them, so the result must be tested before
// they are used.
bool MarkColoursWidget::getParamByIndex(int index, MARK_PARAM &mark, fillParam &fill) const
{
    const auto it = m_colourParams.constFind(index);
    if (it == m_colourParams.cend()) {
        qWarning() << QStringLiteral("容器中不存在索引 %1 的参数").arg(index);
        return false;
    }
    mark = it->mark;
    fill = it->fill;
    return true;
}

colourParam MarkColoursWidget::matchClosestPresetColor(const QColor &mainColour) const
{
    return ColourMatching::matchClosestPresetColor(m_colourParams, mainColour);
}

int MarkColoursWidget::findColourIndex(const colourParam &entry) const
{
    return ColourMatching::findColourIndex(m_colourParams, entry);
}

// Copies the item's saved keys onto the contours by position, which holds as long as the groups
// come in the same reading order as when the keys were saved. With nothing saved it returns and
// leaves the assignments as they are.
void MarkColoursWidget::initCounterParam()
{
    if (!m_currentImageItem) {
        qDebug() << "对象为空";
        return;
    }
    const QList<int> saved = savedColourIndexes();
    if (saved.isEmpty()) {
        qDebug() << "initCounterParam: 未获取到任何色组索引（allIndexs 为空）";
        return;
    }
    if (m_allContourItems.isEmpty()) {
        qCritical() << "initCounterParam: 轮廓图形项列表无效！" << "m_allContourItems.size()=" << m_allContourItems.size();
        return;
    }
    int p = 0;
    for (int v : saved) {
        // Stored as saved, even when it is -2 or a key the library lacks; paintContour copes with
        // both.
        m_contourColourIndex[p] = v;
        if (p >= m_allContourItems.size()) {
            // Surplus values all land on the first position past the items.
            qWarning() << "initCounterParam: 索引 i 越界（图形项列表）！i=" << p
                       << "m_allContourItems.size()=" << m_allContourItems.size();
            continue;
        }
        if (!m_allContourItems.at(p)) {
            qWarning() << "initCounterParam: 轮廓图形项 i=" << p << "为空，跳过颜色设置";
            ++p;
            continue;
        }
        paintContour(p, v);
        refreshLabelColor(p);
        ++p;
    }
}

// --- Automatic colouring -----------------------------------------------------------

void MarkColoursWidget::setTheOutlineColor()
{
    const QImage image = m_originalPixmapItem ? m_originalPixmapItem->pixmap().toImage() : QImage();
    if (image.isNull()) {
        qWarning() << "原始图像为空，无法提取颜色";
        m_progressDialog->hide();
        return;
    }
    // Saved keys win over automatic matching, so choices made earlier are not overwritten when the
    // page is opened again. No run is started, and colouringFinished is not sent.
    if (!savedColourIndexes().isEmpty()) {
        m_progressDialog->hide();
        qWarning() << "保持上一次的配置色号，不自动配置";
        return;
    }
    const bool started = startColouringTasks(image, [this] {
        m_progressDialog->hide();
        onAllColorsProcessed();
    });
    // With no contour to colour, no result will ever arrive to call the completion, so its work is
    // done here.
    if (!started) {
        m_progressDialog->hide();
        qDebug() << "自动配置轮廓色号,没有轮廓需要处理，直接完成";
        onAllColorsProcessed();
    }
}

// Starts one task for each contour not deleted and returns false if there was none; the completion
// is then not called. An earlier run still at work is overruled by the new run number.
bool MarkColoursWidget::startColouringTasks(const QImage &image, const std::function<void()> &completion)
{
    // Finished tasks are dropped so the list does not grow; unfinished ones of earlier runs stay,
    // as the destructor has to wait for them too.
    m_colourFutures.removeIf([](const QFuture<void> &f) { return f.isFinished(); });
    const int run = ++m_colourRun;
    m_colourTasksLeft = 0;
    m_colourCompletion = completion;
    // Each task holds its own copies: later edits of the page cannot reach it.
    const QMap<int, colourParam> library = m_colourParams;
    // Worked out here and not in the tasks, because it reads a graphics item that belongs to the
    // user-interface thread.
    const QTransform toImage = sceneToImage();
    for (int i = 0; i < m_contourPaths.size(); ++i) {
        if (i < m_contourRecords.size() && m_contourRecords.at(i).deleted)
            continue;
        const QPainterPath path = m_contourPaths.at(i);
        // Counting while tasks already run is sound: results are queued to this thread and cannot
        // be applied before this function returns, so the count cannot reach 0 too early.
        ++m_colourTasksLeft;
        QThreadPool *pool = m_colourPool ? m_colourPool : QThreadPool::globalInstance();
        m_colourFutures.append(QtConcurrent::run(pool, [this, image, path, library, toImage, i, run] {
            const QColor main = ColourGrouping::extractMainColorFromContour(image, path, toImage);
            const colourParam entry = ColourMatching::matchClosestPresetColor(library, main);
            const int key = ColourMatching::findColourIndex(library, entry);
            // Assignments and items are changed in the page's own thread only. The page is also
            // the call's context, so Qt discards the call if the page is destroyed first.
            QMetaObject::invokeMethod(
                this, [this, run, i, key, colour = entry.color] { applyColouring(run, i, key, colour); },
                Qt::QueuedConnection);
        }));
    }
    return m_colourTasksLeft > 0;
}

// Applies one result. With three tasks the count goes 3, 2, 1, 0, and the last result, whichever
// contour it is for, runs the completion. A result from run 4 that arrives when the number is
// already 5 touches neither the contours nor the count.
void MarkColoursWidget::applyColouring(int run, int contourIndex, int iniIndex, const QColor &colour)
{
    if (run != m_colourRun)
        return;
    updateContourColor(contourIndex, iniIndex, colour);
    if (--m_colourTasksLeft > 0)
        return;
    // Taken out of the member before it is called, so that a completion which starts another run
    // can store its own there.
    const std::function<void()> completion = std::move(m_colourCompletion);
    m_colourCompletion = {};
    if (completion)
        completion();
    emit colouringFinished();
}

// Selects the current row again, so that the name and the chooser show the entry the run has just
// assigned.
void MarkColoursWidget::onAllColorsProcessed()
{
    const int row = ui->contourComboBox->currentIndex();
    if (row >= 0)
        onContourSelected(row);
}

// All the checks come before the question, so the user is not asked to confirm something that
// cannot be done, and nothing is changed until Yes is chosen.
void MarkColoursWidget::on_RecoloringBtn_clicked()
{
    if (m_contourPaths.isEmpty() || !m_originalPixmapItem) {
        Prompt::message(this, QMessageBox::Warning, tr("警告"), tr("当前没有可重新配色的轮廓"), QMessageBox::Ok);
        return;
    }
    const QImage image = m_originalPixmapItem->pixmap().toImage();
    if (image.isNull()) {
        Prompt::message(this, QMessageBox::Warning, tr("警告"), tr("无法获取原始图像"), QMessageBox::Ok);
        return;
    }
    // Without library colours no contour can be matched: the run would
    // clear every assignment and give nothing back.
    if (m_colourParams.isEmpty()) {
        Prompt::message(this, QMessageBox::Warning, tr("警告"), tr("颜色库为空，请先在颜色库中添加颜色"),
                        QMessageBox::Ok);
        return;
    }
    const auto dress = [this](QMessageBox &box) {
        MarkColoursDialogs::dressQuestion(box, tr("确定重新配色"), tr("取消"));
    };
    const QMessageBox::StandardButton answer = Prompt::message(
        this, QMessageBox::Question, tr("重新自动配色"),
        tr("这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。\n确定要继续吗？"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, dress);
    // Closing the box without choosing counts as a refusal as well.
    if (answer != QMessageBox::Yes)
        return;

    // This also drops the -2 marks, but the records still know which contours are deleted, and
    // startColouringTasks skips those.
    m_contourColourIndex.clear();
    createProgressDialog();
    m_progressDialog->setWindowTitle(tr("重新自动配色"));
    m_progressDialog->show();
    const bool started = startColouringTasks(image, [this] {
        m_progressDialog->hide();
        onAllColorsProcessed();
    });
    if (!started)
        m_progressDialog->hide();
}

// --- Showing and choosing entries ----------------------------------------------------

void MarkColoursWidget::onContourSelected(int index)
{
    // Takes a row of the combo box, not a contour index. Clearing the box sends -1, which ends
    // here.
    if (index < 0 || index >= ui->contourComboBox->count())
        return;
    const QVariant data = ui->contourComboBox->itemData(index, Qt::UserRole);
    const int contour = data.isValid() ? data.toInt() : -1;
    highlightContour(index);
    if (contour < 0 || contour >= m_contourPaths.size() || m_contourPaths.at(contour).isEmpty()) {
        ui->label_currentColourName->clear();
        return;
    }
    // There are three cases: a key in the library shows its entry; a stored key without an entry,
    // such as -1, shows a fixed text; a contour with no stored key falls through to an empty name
    // and the chooser's first row.
    if (m_contourColourIndex.contains(contour)) {
        const int key = m_contourColourIndex.value(contour);
        if (m_colourParams.contains(key)) {
            ui->label_currentColourName->setText(m_colourParams.value(key).name);
            showEntryInChooser(key);
        } else {
            ui->label_currentColourName->setText(tr("无对应色组名"));
        }
        return;
    }
    ui->label_currentColourName->clear();
    if (ui->comboBox_colourNum->count() > 0) {
        // Without the blocker, showing the first row could be taken as choosing it for this
        // contour.
        const QSignalBlocker blocker(ui->comboBox_colourNum);
        ui->comboBox_colourNum->setCurrentIndex(0);
    }
    if (m_colourParams.contains(0))
        ui->widget_colourNum->setCurrentContent(m_colourParams.value(0).name, m_colourParams.value(0).color);
}

// Stores the key even when it has no usable colour, so a contour that found no match is recorded
// with what the matching gave and shown unfilled. The name and chooser follow only for the
// highlighted contour, which keeps results for the others from changing what the user is looking
// at.
void MarkColoursWidget::updateContourColor(int contourIndex, int iniIndex, QColor color)
{
    Q_UNUSED(color); // the entry's own colour is shown
    if (contourIndex < 0 || contourIndex >= m_allContourItems.size())
        return;
    m_contourColourIndex[contourIndex] = iniIndex;
    if (!m_colourParams.contains(iniIndex) || !m_colourParams.value(iniIndex).color.isValid())
        qWarning() << "轮廓" << contourIndex << "没有可用的色号颜色";
    paintContour(contourIndex, iniIndex);
    refreshLabelColor(contourIndex);
    if (contourIndex == m_currentHighlightIndex && iniIndex >= 0 && m_colourParams.contains(iniIndex)
        && ui->comboBox_colourNum->findData(iniIndex, Qt::UserRole) >= 0) {
        showEntryInChooser(iniIndex);
        ui->label_currentColourName->setText(m_colourParams.value(iniIndex).name);
    }
}

// Assigns the current entry to the selected contour. Callers have to make the row current first,
// since it is read from the combo box; with no row, or one without data, the key becomes -1 and
// nothing is assigned.
void MarkColoursWidget::on_comboBox_colourNum_currentIndexChanged(int index)
{
    Q_UNUSED(index); // the current row is read
    const int k = ui->comboBox_colourNum->currentData(Qt::UserRole).isValid()
        ? ui->comboBox_colourNum->currentData(Qt::UserRole).toInt()
        : -1;
    if (!m_colourParams.contains(k)) {
        ui->label_colorName->setText(tr("未找到色组名"));
        qWarning() << "未找到色组" << k << "，已知色组：" << m_colourParams.keys();
        return;
    }
    // On a map that is not const, [] would insert an empty entry for a missing key; the check
    // above rules that out.
    const colourParam &entry = m_colourParams[k];
    ui->label_colorName->setText(entry.name);
    const QVariant contourData = ui->contourComboBox->currentData(Qt::UserRole);
    // Without a selected contour just the entry's name is shown, as happens during construction.
    if (ui->contourComboBox->currentIndex() < 0 || !contourData.isValid() || m_currentHighlightIndex < 0
        || m_currentHighlightIndex >= m_allContourItems.size())
        return;
    m_contourColourIndex[contourData.toInt()] = k;
    ui->label_currentColourName->setText(entry.name);
    if (!entry.color.isValid())
        qWarning() << "色组" << k << "没有有效颜色";
    paintContour(m_currentHighlightIndex, k);
    refreshLabelColor(m_currentHighlightIndex);
    highlightContour(ui->contourComboBox->currentIndex());
}

// Shows or hides the chooser and its caption. The plain combo box stays hidden either way: it
// holds the rows and keys behind the chooser. A partly checked box counts as unchecked.
void MarkColoursWidget::on_checkBox_setColorNumber_stateChanged(int state)
{
    const bool checked = state == Qt::Checked;
    ui->comboBox_colourNum->hide();
    ui->label_6->setVisible(checked);
    ui->widget_colourNum->setVisible(checked);
    if (!checked) {
        ui->label_5->hide();
        ui->label_colorName->hide();
    }
}
