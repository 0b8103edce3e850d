/*
 * Builds a box that shows one chosen entry and opens a scrolling list of rows beneath it. Each row
 * carries its index, colour and text as a map; a click hands the map to onRowChosen, and a menu
 * action carrying such a map ends in the same showChoice, which updates the box and emits
 * selectionChanged. Presses on the box and the drop button meet in togglePopup, which works with a
 * flag set by the popup's event filter. A bound table is reached through a plain pointer, and its
 * current row's first cell supplies and receives the colour.
 */
#include "GeneralWidget/CustomComboBox.h"

#include "GeneralWidget/ItemClickWidget.h"
#include "GeneralWidget/Prompt.h"

#include <QAction>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const char *const scrollAreaStyle =
    "QScrollArea { border: 1px solid rgb(230, 230, 230); border-radius: 4px; background-color: white; }"
    "QScrollBar:vertical {   border: none; background: rgb(245, 245, 245); width: 12px; margin: 0px; padding: 0px;}"
    "QScrollBar::handle:vertical {   background: rgb(180, 180, 180); min-height: 30px; border-radius: 6px; margin: 2px;}"
    "QScrollBar::handle:vertical:hover {   background: #158cc5;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; width: 0px; }";

const char *const rowStyle =
    "QWidget {border-radius: 3px;padding-left: 4px;padding-top: 10px;padding-bottom: 10px;}"
    "QWidget:hover {   background-color: #158cc5;}"
    "QPushButton{   border: 0px;   border-radius: 0px;}"
    "QLabel {background-color: transparent;border: 0px;margin-left:10px;}";

constexpr int popupMaxHeight = 300;
} // namespace

CustomComboBox::CustomComboBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomComboBox"));
    setWindowTitle(QStringLiteral("Form"));
    resize(486, 41);

    m_popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    m_scrollArea = new QScrollArea(m_popup);
    m_container = new QWidget;
    m_containerLayout = new QVBoxLayout(m_container);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(9, 0, 6, 0);
    m_colorBtn = new QPushButton(this);
    m_colorBtn->setObjectName(QStringLiteral("ColorBtn"));
    m_colorBtn->setFixedSize(23, 23);
    m_colorBtn->setStyleSheet(QStringLiteral(
        "QPushButton#ColorBtn{\n    border: 0px;\n\tborder-radius: 0px;\n    background-color: #000000;\n}"));
    m_contentLabel = new QLabel(tr("Content"), this);
    m_contentLabel->setObjectName(QStringLiteral("content_label"));
    m_dropBtn = new QPushButton(this);
    m_dropBtn->setObjectName(QStringLiteral("dropBtn"));
    m_dropBtn->setFixedSize(21, 21);
    m_dropBtn->setIcon(QIcon(QStringLiteral(":/image/downArrow.png")));
    m_dropBtn->setIconSize(QSize(24, 24));
    m_dropBtn->setStyleSheet(QStringLiteral("QPushButton{\n    border: 0px solid gray;\n    border-radius: 3px 3px 3px "
                                            "3px;\n    background-color: #ffffff;\n    color: #ffffff;\n}"));
    grid->addWidget(m_colorBtn, 0, 0);
    grid->addWidget(m_contentLabel, 0, 1);
    grid->addItem(new QSpacerItem(320, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(m_dropBtn, 0, 4);
    // Connects on_ColorBtn_clicked and on_dropBtn_clicked by object name, so the buttons must
    // exist and bear their names by now, and renaming one cuts its slot off.
    QMetaObject::connectSlotsByName(this);

    m_popup->setAttribute(Qt::WA_TranslucentBackground);
    m_scrollArea->setWidget(m_container);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QLatin1String(scrollAreaStyle));
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->addWidget(m_scrollArea);
    m_containerLayout->setSpacing(2);
    m_containerLayout->setContentsMargins(4, 4, 4, 4);
    // This stretch stays last and pushes the rows to the top; addItem and hasRows count on it.
    m_containerLayout->addStretch();
    m_contentLabel->setStyleSheet(QStringLiteral("QLabel { border: 0px solid gray; padding-left: 6px; }"));
    m_popup->installEventFilter(this);
}

CustomComboBox::~CustomComboBox() = default;

// Red gives background-color: rgb(255, 0, 0); alpha is dropped, and an invalid colour comes out
// black.
QString CustomComboBox::colorStyle(const QColor &color)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue());
}

// The index is the caller's own number, reported back by selectionChanged; it need not match the
// row's position and is not checked for duplicates.
void CustomComboBox::addItem(const QString &content, int index, const QColor &color)
{
    auto *row = new ItemClickWidget;
    row->setObjectName(QStringLiteral("MyMenuItemWidget"));
    row->setFixedHeight(45);
    row->setStyleSheet(QLatin1String(rowStyle));
    row->setData({{QStringLiteral("index"), index},
                  {QStringLiteral("color"), color},
                  {QStringLiteral("content"), content}});
    connect(row, &ItemClickWidget::itemClicked, this, &CustomComboBox::onRowChosen);

    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(5, 2, 5, 2);
    auto *swatch = new QPushButton(row);
    swatch->setFixedSize(21, 21);
    swatch->setStyleSheet(colorStyle(color));
    auto *label = new QLabel(content, row);
    rowLayout->addWidget(swatch);
    rowLayout->addWidget(label);
    row->setLabel(label);

    // Inserts before the trailing stretch: with two rows the count is 3 and the new row goes to 2.
    // The layout also gives the row its parent, and so its owner.
    m_containerLayout->insertWidget(m_containerLayout->count() - 1, row);
    m_rows.append(row);
}

void CustomComboBox::showChoice(const QVariantMap &data)
{
    const int index = data.value(QStringLiteral("index")).toInt();
    const QString content = data.value(QStringLiteral("content")).toString();
    const QColor color = data.value(QStringLiteral("color")).value<QColor>();
    m_colorBtn->setStyleSheet(colorStyle(color));
    m_contentLabel->setText(QStringLiteral("%1").arg(content));
    // Stored before the signal, so a slot that asks currentIndex gets the new value. Picking the
    // same entry again emits again.
    m_currentIndex = index;
    emit selectionChanged(index);
}

void CustomComboBox::onRowChosen(const QVariantMap &data)
{
    m_popup->hide();
    showChoice(data);
}

void CustomComboBox::onMenuActionTriggered(QAction *action)
{
    if (!action || !action->data().canConvert<QVariantMap>())
        return;
    const QVariantMap data = action->data().toMap();
    qDebug() << "selectedIndices:" << data.value(QStringLiteral("index")).toInt();
    showChoice(data);
}

void CustomComboBox::updateDisplayTextWithColor(const QVariantMap &currentItemData)
{
    Q_UNUSED(currentItemData)
}

void CustomComboBox::takeAllRows(bool deleteNow)
{
    // takeAt only detaches the item, so widget and item are each deleted here. The stretch, which
    // has no widget, goes too and is put back after the loop; clearing m_rows keeps applyScale off
    // deleted rows.
    while (QLayoutItem *item = m_containerLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            if (deleteNow)
                delete widget;
            else
                widget->deleteLater();
        }
        delete item;
    }
    m_containerLayout->addStretch();
    m_rows.clear();
}

// Deletes the rows at once, so it must not be called from a slot running directly on
// selectionChanged or a row's click: the row that sent it would be destroyed in mid-signal. Emits
// nothing itself.
void CustomComboBox::clearItems()
{
    takeAllRows(true);
    m_currentIndex = -1;
    m_contentLabel->clear();
    m_colorBtn->setStyleSheet(QString());
}

// Also empties the list, while the shown text, colour and index stay. The table is not owned; pass
// nullptr before it is destroyed, since the pointer does not clear itself.
void CustomComboBox::setTableWidget(QTableWidget *table)
{
    m_table = table;
    takeAllRows(false);
}

void CustomComboBox::syncColorFromTable()
{
    if (!m_table || m_table->currentRow() < 0)
        return;
    QTableWidgetItem *cell = m_table->item(m_table->currentRow(), 0);
    if (!cell)
        return;
    m_colorBtn->setStyleSheet(colorStyle(cell->background().color()));
}

void CustomComboBox::setColorButtonEnabled(bool enabled) { m_colorBtn->setEnabled(enabled); }
void CustomComboBox::setColorButtonSize(const QSize &size) { m_colorBtn->setFixedSize(size); }
void CustomComboBox::setDropButtonIconSize(const QSize &size) { m_dropBtn->setIconSize(size); }

// Changes only what the box shows: currentIndex stays and no signal is sent.
void CustomComboBox::setCurrentContent(const QString &content, const QColor &color)
{
    m_colorBtn->setStyleSheet(colorStyle(color));
    m_contentLabel->setText(QStringLiteral("%1").arg(content));
}

void CustomComboBox::placePopup()
{
    m_popup->setFixedWidth(width());
    m_popup->move(mapToGlobal(QPoint(0, height())));
}

void CustomComboBox::showPopup()
{
    m_scrollArea->setMaximumHeight(popupMaxHeight);
    placePopup();
    m_popup->show();
}

bool CustomComboBox::hasRows() const
{
    // The trailing stretch is always there.
    return m_containerLayout->count() > 1;
}

// One press can arrive twice when the list is open: first at the popup, whose filter closes it and
// sets the flag, then at the box or drop button. Without the flag the second arrival would open
// the list again.
void CustomComboBox::togglePopup()
{
    if (m_outsidePress) {
        // The press that closed the list from outside already did the work.
        m_outsidePress = false;
        return;
    }
    if (m_popup->isVisible())
        m_popup->hide();
    else if (hasRows())
        showPopup();
}

void CustomComboBox::on_dropBtn_clicked()
{
    togglePopup();
}

void CustomComboBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    togglePopup();
    event->accept();
}

bool CustomComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // The popup also receives presses outside its own area; their position then falls outside
        // its rect. Returning true keeps the popup from handling the press a second time.
        if (!m_popup->rect().contains(press->position().toPoint())) {
            m_outsidePress = true;
            m_popup->hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CustomComboBox::on_ColorBtn_clicked()
{
    if (!m_table || m_table->currentRow() < 0)
        return;
    QTableWidgetItem *cell = m_table->item(m_table->currentRow(), 0);
    if (!cell)
        return;
    const QColor chosen = Prompt::colour(cell->background().color(), nullptr, QString());
    if (!chosen.isValid())
        return;
    cell->setBackground(QBrush(chosen));
    m_colorBtn->setStyleSheet(colorStyle(chosen));
}

void CustomComboBox::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle it is given; without the adjustment
    // the right and bottom edges would be cut off.
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 2, 2);
}

// Works from font sizes recorded on the first call, so repeated calls do not compound: a 10 point
// font becomes 15 at 1.5 and then 20 at 2, not 30. A widget without a recorded size, such as a row
// added later, keeps its font.
void CustomComboBox::applyScale(double scale)
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    if (!m_scaled) {
        m_scaled = true;
        for (QWidget *w : widgets) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            const double base = w->property("baseFontSize").toDouble();
            // A size set on the widget beforehand is taken as the base; otherwise the current one
            // is recorded. Fonts given in pixels report -1 points and are skipped.
            if (base > 0) {
                QFont font = w->font();
                font.setPointSizeF(scale * base);
                w->setFont(font);
            } else if (w->font().pointSizeF() > 0) {
                qDebug() << "font:" << w->font() << "font.pointSizeF():" << w->font().pointSizeF();
                w->setProperty("baseFontSize", w->font().pointSizeF());
            }
        }
    }
    for (QWidget *w : widgets) {
        const double base = w->property("baseFontSize").toDouble();
        if (w->font().pointSizeF() > 0 && base > 0) {
            QFont font = w->font();
            font.setPointSizeF(scale * base);
            w->setFont(font);
        }
    }
    // The conversion to int cuts fractions off: at 1.5 the colour button is 31, the arrow 27
    // within a button of 31, a row 67 and the box 52 pixels high.
    const int d = int(scale * 21);
    m_colorBtn->setFixedSize(d, d);
    const int e = int(scale * 18);
    m_dropBtn->setIconSize(QSize(e, e));
    m_dropBtn->setFixedSize(e + 4, e + 4);
    for (ItemClickWidget *row : std::as_const(m_rows)) {
        row->setFixedHeight(int(scale * 45));
        for (QPushButton *button : row->findChildren<QPushButton *>())
            button->setFixedSize(d, d);
    }
    m_scrollArea->setMaximumHeight(int(scale * popupMaxHeight));
    const int boxHeight = int(scale * 35);
    setMinimumHeight(boxHeight);
    setMaximumHeight(boxHeight);
    if (m_popup->isVisible())
        placePopup();
    updateGeometry();
    if (layout())
        layout()->activate();
}
