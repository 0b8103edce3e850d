/*
 * Shows the files of one folder as a grid of thumbnails and reports which one was double-clicked.
 * The constructor joins the list view, ImageLibModel and ThumbDelegate, then loads the folder
 * remembered in the settings or the default one. Choosing another folder stores it and reloads the
 * model, whereas single files are added to the list alone. One event filter serves two ends: on
 * the viewport it follows the hovered row for the delegate, and on the application it notices
 * presses outside the panel.
 */
#include "GeneralWidget/ResLibrary/ImgRCLibrary.h"
#include "ui_ImgRCLibrary.h"

#include "Device/ConfigSettings.h"
#include "GeneralWidget/ResLibrary/ImageLibModel.h"
#include "GeneralWidget/ResLibrary/LibraryThumbnails.h"
#include "GeneralWidget/ResLibrary/ThumbDelegate.h"
#include "ObjectRegistry.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>

namespace {
const QString systemGroup = QStringLiteral("System");
const QString pathKey = QStringLiteral("ImageLibraryPath");
} // namespace

ImgRCLibrary::ImgRCLibrary(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImgRCLibrary)
{
    // Also connects the on_..._... slots by name, so renaming a widget in the form or one of these
    // slots silently breaks the connection.
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);

    m_model = new ImageLibModel(this);
    ui->listView->setModel(m_model);
    m_delegate = new ThumbDelegate(ui->listView);
    ui->listView->setItemDelegate(m_delegate);

    QListView *view = ui->listView;
    view->setViewMode(QListView::IconMode);
    view->setIconSize(ImageLibModel::thumbnailSize);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    // The view may measure one item and use its size for the rest.
    view->setUniformItemSizes(true);
    view->setWordWrap(false);
    view->setSpacing(8);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFlow(QListView::LeftToRight);
    // Icon mode would let thumbnails be dragged about the grid.
    view->setMovement(QListView::Static);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &ImgRCLibrary::onCustomContextMenu);

    m_settings = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
    // Without a settings object the path stays empty and the default folder is used.
    const QString stored = m_settings ? m_settings->value(systemGroup, pathKey).toString() : QString();
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) {
        m_currentFolder = stored;
    } else {
        // Taken when nothing is stored or the stored folder is gone. The setting itself is left as
        // it is, so a folder that returns is used again at the next start.
        m_currentFolder = defaultFolder();
        QDir().mkpath(m_currentFolder);
    }
    m_model->loadFromDir(m_currentFolder);

    // Without tracking, mouse moves would arrive only while a button is held, and the hover row
    // would not follow the pointer.
    view->setMouseTracking(true);
    view->viewport()->setAttribute(Qt::WA_Hover);
    // Only the delegate draws highlights.
    view->setStyleSheet(QStringLiteral(
        "QListView { background: white; border: none; outline: none; padding-bottom: 6px; }"
        "QListView::item, QListView::item:selected, QListView::item:selected:active,"
        " QListView::item:selected:!active, QListView::item:hover, QListView::item:focus"
        " { background: transparent; border: none; outline: none; padding: 0px; margin: 0px; }"));

    view->viewport()->installEventFilter(this);
    // Presses in other widgets never reach this panel by themselves; the application filter sees
    // them all.
    qApp->installEventFilter(this);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// merely declares it.
ImgRCLibrary::~ImgRCLibrary() = default;

QString ImgRCLibrary::defaultFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/res/image");
}

void ImgRCLibrary::setExcludedWidgets(const QList<QWidget *> &widgets)
{
    // Replaces the earlier list. The entries are QPointers, so a widget destroyed later turns null
    // and is skipped in eventFilter.
    m_excludedWidgets.clear();
    for (QWidget *widget : widgets)
        m_excludedWidgets.append(widget);
}

void ImgRCLibrary::setHoverRow(int row)
{
    // Spares the repaint while the pointer moves within one item. Viewport events also pass
    // through eventFilter twice, once for each installation, and the second pass ends here.
    if (m_delegate->hoverRow == row)
        return;
    m_delegate->hoverRow = row;
    ui->listView->viewport()->update();
}

bool ImgRCLibrary::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->listView->viewport()) {
        if (type == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            const QModelIndex index = ui->listView->indexAt(pos);
            // -1 stands for no row, between items as well as after the pointer has left.
            setHoverRow(index.isValid() ? index.row() : -1);
        } else if (type == QEvent::Leave) {
            setHoverRow(-1);
        }
    }
    // One press may pass the application filter several times, on its way from the window to the
    // widget and on to parents when ignored, so receivers of clickedOutside must bear repeated
    // signals.
    if (type == QEvent::MouseButtonPress && isVisible()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (!rect().contains(mapFromGlobal(global))) {
            bool excluded = false;
            for (const QPointer<QWidget> &widget : std::as_const(m_excludedWidgets)) {
                // Global positions are mapped into each widget's own coordinates, as rect() starts
                // at (0, 0). Hidden widgets do not shield the area they would cover.
                if (widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(global))) {
                    excluded = true;
                    break;
                }
            }
            if (!excluded)
                emit clickedOutside();
        }
    }
    // The base class lets the event pass, so a press outside still reaches the widget it was aimed
    // at.
    return QWidget::eventFilter(watched, event);
}

void ImgRCLibrary::on_addBtn_clicked()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("选择素材文件"), m_currentFolder,
        tr("支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)"));
    if (!file.isEmpty())
        m_model->addItem(file);
}

void ImgRCLibrary::on_PosBtn_clicked()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("选择图片库文件夹"), m_currentFolder, QFileDialog::ShowDirsOnly);
    // An empty path means the dialog was cancelled; folder, setting and list stay as they are.
    if (folder.isEmpty())
        return;
    m_currentFolder = folder;
    if (m_settings) {
        m_settings->setValue(systemGroup, pathKey, folder);
        // Written out at once instead of waiting for a later save.
        m_settings->sync();
    }
    m_model->loadFromDir(m_currentFolder);
}

void ImgRCLibrary::on_listView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString path = index.data(Qt::UserRole).toString();
    if (!path.isEmpty())
        emit fileChosen(path);
}

void ImgRCLibrary::onCustomContextMenu(const QPoint &pos)
{
    // The position is in viewport coordinates, which is also why the viewport maps it to the
    // screen below.
    if (!ui->listView->indexAt(pos).isValid())
        return;
    QMenu menu(this);
    connect(menu.addAction(tr("从列表移除")), &QAction::triggered, this, &ImgRCLibrary::slotDeleteItem);
    menu.exec(ui->listView->viewport()->mapToGlobal(pos));
}

void ImgRCLibrary::slotDeleteItem()
{
    // The right press that opened the menu has already made its item the current one. The file on
    // disk is not touched.
    const QModelIndex index = ui->listView->currentIndex();
    if (!index.isValid() || index.row() >= m_model->rowCount())
        return;
    m_model->removeItem(index.row());
}
