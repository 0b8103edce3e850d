/*
 * A bar of round buttons that zooms the view behind the Quarvel facade and keeps its own count of
 * the zoom. A click looks up the facade, tells it to zoom or restore, then changes m_zoomFactor
 * and writes the percentage into the combo box, from which percentText() reads it back. Scaling
 * the bar itself runs apart from this: applyScale() works from recorded design sizes, and
 * showEvent() takes the base size at the first show.
 */
#include "GeneralWidget/ZoomInAndOutWidget.h"

#include "ObjectRegistry.h"
#include "ScreenScaleManager.h"
#include "UpwardComboBox.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QGridLayout>
#include <QListView>
#include <QPushButton>
#include <QTimer>

namespace {
// The numbered places are sizes in pixels that styleFor() fills in. The selectors with # depend on
// the object names set in the constructor.
const char *const styleTemplate =
    "QWidget#widget{   border:1px solid transparent;   background-color: rgb(220, 220, 220);   border-radius: %1px;}"
    "QComboBox{   border:0px;   background-color: transparent;   font-size: %2px;}"
    "QComboBox::drop-down {   width: 0px;   border: none;}"
    "QComboBox::down-arrow {   image: none;}"
    "QPushButton{   border:0px;   icon-size: %3px %4px;    background-color: rgb(255, 255, 255);   border-radius: %5px;}"
    "QPushButton#ZoomInBtn{image: url(:/image/CircleMinus.png);}"
    "QPushButton#ZoomOutBtn{image: url(:/image/CirclePluse.png);}"
    "QPushButton#RestoreBtn{icon: url(:/image/BackCenter.png);icon-size: %6px %6px; }";

const char *const listStyle =
    "QListView { border: 1px solid rgb(230, 230, 230); border-radius: 4px; background-color: white; outline: 0px;"
    " padding-top: 6px; padding-left: 6px; padding-bottom: 6px; }"
    "QListView::item { font-family: \"Microsoft YaHei\"; font-size: 14px; min-width: 64px; min-height: 32px;"
    " border-radius: 3px; background-color: white; color: black; padding-left: 16px; }"
    "QListView::item:selected { background-color: #158cc5; color: white; border-bottom: 2px solid white; }";

// Looked up at each click rather than kept, so a facade registered later is still found. The cast
// gives null for an object of another type.
Quarvel *facade()
{
    return qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel")));
}

// The name decides both the image, through the style sheet, and the slot, through
// connectSlotsByName(), so it has to match both.
QPushButton *roundButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(28, 28);
    return button;
}
} // namespace

ZoomInAndOutWidget::ZoomInAndOutWidget(QWidget *canvas, QWidget *parent)
    : QWidget(parent)
    , m_canvas(canvas)
{
    setObjectName(QStringLiteral("ZoomInAndOutWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(176, 40);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 40);
    setMaximumSize(QWIDGETSIZE_MAX, 40);

    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("widget"));
    m_widget->setMinimumSize(0, 40);
    m_widget->setMaximumSize(QWIDGETSIZE_MAX, 40);
    outer->addWidget(m_widget, 0, 0);
    m_gridLayout = new QGridLayout(m_widget);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setContentsMargins(6, 6, 6, 8);
    // Named after the images they show, which is the reverse of their action.
    QPushButton *zoomOut = roundButton(m_widget, "ZoomInBtn");
    m_comboBox = new UpwardComboBox(m_widget);
    m_comboBox->setObjectName(QStringLiteral("ZoomScale_comboBox"));
    m_comboBox->setMinimumSize(0, 30);
    QFont comboFont = m_comboBox->font();
    comboFont.setWeight(QFont::Normal);
    m_comboBox->setFont(comboFont);
    m_comboBox->addItem(QStringLiteral("100%"));
    QPushButton *zoomIn = roundButton(m_widget, "ZoomOutBtn");
    QPushButton *restore = roundButton(m_widget, "RestoreBtn");
    m_gridLayout->addWidget(zoomOut, 0, 1);
    m_gridLayout->addWidget(m_comboBox, 0, 2);
    m_gridLayout->addWidget(zoomIn, 0, 3);
    m_gridLayout->addWidget(restore, 0, 4);
    setStyleSheet(styleFor(1.0) + QStringLiteral("QComboBox{ qproperty-alignment: AlignCenter; padding: 5px; }"));
    // Has to come after the buttons are named: it ties "ZoomInBtn" to on_ZoomInBtn_clicked() and
    // the others likewise.
    QMetaObject::connectSlotsByName(this);
    m_comboBox->setCurrentIndex(0);

    auto *view = new QListView(m_comboBox);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setMinimumWidth(180);
    view->setStyleSheet(QLatin1String(listStyle));
    m_comboBox->setView(view);
    // Asked after setView(), which puts the list into the popup's container; before that, window()
    // would not return the popup.
    if (QWidget *container = view->window()) {
        container->setWindowFlags(container->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        container->setAttribute(Qt::WA_TranslucentBackground);
        container->setStyleSheet(QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
    }
    // While hidden, the box still holds the text that percentText() returns.
    m_comboBox->hide();

    // Comes last, when the layout and children that applyScale() works on exist.
    ScreenScaleManager::instance()->registerWidget(this);
}

ZoomInAndOutWidget::~ZoomInAndOutWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

QString ZoomInAndOutWidget::styleFor(double s)
{
    // Each arg() fills the lowest number still open, so the calls have to follow %1 to %6; %6
    // stands twice and one call fills both. int() cuts off: at 1.25 the first radius is 22, from
    // 22.5.
    return QString::fromLatin1(styleTemplate)
        .arg(int(s * 18))
        .arg(int(s * 16))
        .arg(int(s * 24))
        .arg(int(s * 12))
        .arg(int(s * 14))
        .arg(int(s * 18));
}

QString ZoomInAndOutWidget::percentText() const
{
    return m_comboBox->itemText(0);
}

void ZoomInAndOutWidget::showPercent()
{
    // Clearing first keeps a single item, at index 0 where percentText() looks.
    m_comboBox->clear();
    m_comboBox->addItem(QString::number(m_zoomFactor * 100, 'f', 0) + QStringLiteral("%"));
}

void ZoomInAndOutWidget::on_ZoomInBtn_clicked()
{
    // Without a facade there is no view to zoom, and the factor stays.
    Quarvel *quarvel = facade();
    if (!quarvel)
        return;
    quarvel->sceneZoom(false);
    // Steps multiply: from 100%, one step shows 83% and two show 69%.
    m_zoomFactor /= 1.2;
    qInfo() << "缩小";
    showPercent();
}

void ZoomInAndOutWidget::on_ZoomOutBtn_clicked()
{
    Quarvel *quarvel = facade();
    if (!quarvel)
        return;
    quarvel->sceneZoom(true);
    // From 100% the steps show 120%, 144% and 173%. The other button divides by the same 1.2, so
    // one step each way ends at the same percentage.
    m_zoomFactor *= 1.2;
    qInfo() << "放大";
    showPercent();
}

void ZoomInAndOutWidget::on_RestoreBtn_clicked()
{
    Quarvel *quarvel = facade();
    if (!quarvel)
        return;
    quarvel->sceneOriginal();
    // Set rather than computed, which also drops the rounding left by earlier steps.
    m_zoomFactor = 1.0;
    showPercent();
}

void ZoomInAndOutWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The base size is taken once; later shows keep the size.
    if (m_baseSize.isValid())
        return;
    m_baseSize = size();
    // Runs once control is back in the event loop, with the size and m_scale of that moment: 176
    // by 40 at 1.5 becomes 264 by 60. With this as context, the call is dropped if the widget is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        const QSize scaled(int(width() * m_scale), int(height() * m_scale));
        setFixedSize(scaled);
        resize(scaled);
        const int margin = int(m_scale * 6);
        m_gridLayout->setContentsMargins(margin, margin, margin, margin);
    });
}

void ZoomInAndOutWidget::applyScale(double scale)
{
    m_scale = scale;
    // Each widget records its own design sizes, so that a second one (a new
    // main window in the same process) scales as well as the first.
    if (!m_baseSizesRecorded) {
        m_baseSizesRecorded = true;
        // Has to come before applyBaseSizes(), or sizes already scaled would be recorded as the
        // design sizes.
        IResizable::recordBaseSizes(this);
    }
    IResizable::applyBaseSizes(this, scale);
    setStyleSheet(styleFor(scale));
    // Before the first show there is no base size, and the factor waits in m_scale for
    // showEvent(). Later calls start from the base size, not the current one, so repeated scaling
    // does not add up.
    if (m_baseSize.isValid()) {
        const QSize scaled(int(m_baseSize.width() * scale), int(m_baseSize.height() * scale));
        setFixedSize(scaled);
        resize(scaled);
    }
    m_gridLayout->setContentsMargins(int(scale * 6), int(scale * 6), int(scale * 6), int(scale * 8));
}
