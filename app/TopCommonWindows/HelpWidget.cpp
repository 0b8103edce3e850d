/*
 * Builds the about form in code, fills it once during construction and opens or closes the serial
 * number's barcode window on request. The constructor lays out the rows through section and
 * addValueRow, then copies the device record into them, so a controller that connects later does
 * not appear in a window already built. A double click on the serial label comes in through
 * eventFilter and reaches toggleBarcode, which encodes the text the label shows. The toggle, the
 * close event and the destructor share one guarded pointer to the barcode window, which may delete
 * itself.
 */
#include "TopCommonWindows/HelpWidget.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The borders and the white background hang on object names set in the code below; a name changed
// in one place only loses its style without any error.
const char *const windowStyle =
    "QWidget#HelpWidget { background-color: white; }"
    "QPushButton { background-color: white; color: black; border: 1px solid #158cc5; border-radius: 3px; }"
    "QPushButton:hover { background-color: #158cc5; color: white; }"
    "QPushButton:pressed { background-color: #106c96; color: white; }"
    "QFrame#sectionFrame { border: 1px solid #4a4a4a; }"
    "QFrame#pairFrame { border: 1px solid #dcdcdc; }"
    "QFrame#pairFrame QLabel { border: none; }";

// Adds the heading and an empty frame to `into`. The frame gets its layout here because
// addValueRow later reaches it through layout().
QFrame *section(QWidget *parent, QVBoxLayout *into, const QString &heading)
{
    auto *title = new QLabel(heading, parent);
    QFont font = title->font();
    font.setPointSize(12);
    title->setFont(font);
    into->addWidget(title);
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("sectionFrame"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    into->addWidget(frame);
    return frame;
}
} // namespace

HelpWidget::HelpWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HelpWidget"));
    resize(555, 600);
    // A QWidget subclass does not paint a style sheet background by itself without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(windowStyle));
    auto *layout = new QVBoxLayout(this);
    QFrame *software = section(this, layout, tr("软件信息"));
    QLabel *softwareLabel = addValueRow(software, tr("版本"), "SoftwareLabel");
    QFrame *device = section(this, layout, tr("设备信息"));
    QLabel *model = addValueRow(device, tr("型号"), "ModelNumLabel");
    QLabel *id = addValueRow(device, QStringLiteral("ID"), "ID_label");
    m_snLabel = addValueRow(device, QStringLiteral("SN"), "SNLabel");
    QLabel *ip = addValueRow(device, QStringLiteral("IP"), "IpLabel");
    QLabel *mac = addValueRow(device, QStringLiteral("Mac"), "MacLabel");
    QLabel *hardware = addValueRow(device, tr("硬件版本"), "hardwareLabel");
    QLabel *kernel = addValueRow(device, tr("内核版本"), "KernelLabel");
    QLabel *boardSoftware = addValueRow(device, tr("软件版本"), "BoradCarSWLabel");
    QLabel *firmware = addValueRow(device, tr("固件版本"), "FirmwareLabel");
    layout->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("pushButton"));
    ok->setMinimumSize(90, 31);
    buttonRow->addWidget(ok);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    // Links the button to on_pushButton_clicked by its object name, so it must come after the
    // button is named and placed under this widget.
    QMetaObject::connectSlotsByName(this);

    setWindowModality(Qt::ApplicationModal);
    // Makes this a window of its own even when it has a parent, instead of a panel drawn inside
    // that parent.
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("关于"));

    auto *link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
    const dev_info connected = ConnectedDevice;
    // Set outside the link check: the program's own version shows with no controller connected.
    softwareLabel->setText(softwareVersion());
    // Without a link the record may be a controller that has gone; show
    // nothing rather than a stale identity.
    if (link && link->isTelnetConnected()) {
        model->setText(connected.DevModel);
        id->setText(connected.ID);
        m_snLabel->setText(connected.SN);
        ip->setText(connected.address.toString());
        mac->setText(connected.MAC);
        hardware->setText(connected.HWVer);
        kernel->setText(connected.Kernel);
        boardSoftware->setText(connected.SWVer);
        firmware->setText(connected.Firmware);
    }
    // QLabel has no double-click signal, so its events are watched instead.
    m_snLabel->installEventFilter(this);
    m_snLabel->setCursor(Qt::PointingHandCursor);
    m_snLabel->setToolTip(tr("双击显示SN条形码"));

    // Stays null when no such object is found; toggleBarcode checks for that.
    m_quarvel = qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel")));
}

HelpWidget::~HelpWidget()
{
    // The pointer is null if the popup has already deleted itself, and deleting null does nothing.
    delete m_barcodePopup.data();
}

// `section` must already have a layout. The returned value label starts empty and stays blank
// unless the constructor sets its text.
QLabel *HelpWidget::addValueRow(QWidget *section, const QString &caption, const char *valueName)
{
    auto *pair = new QFrame(section);
    pair->setObjectName(QStringLiteral("pairFrame"));
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(8, 4, 8, 4);
    auto *captionLabel = new QLabel(caption, pair);
    captionLabel->setMinimumWidth(90);
    auto *value = new QLabel(pair);
    value->setObjectName(QLatin1String(valueName));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(captionLabel);
    row->addWidget(value, 1);
    section->layout()->addWidget(pair);
    return value;
}

void HelpWidget::on_pushButton_clicked()
{
    // Going through close() runs closeEvent, which takes the barcode window along.
    close();
}

// With the area's right at 1919 and a popup 344 wide, an about window at x 1200, 555 wide, gives
// 1765; 1765 + 344 passes 1919, so x becomes 1200 - 344 - 10 = 846. An empty area skips both
// limits.
QPoint HelpWidget::barcodePosition(const QRect &aboutGlobal, int snLabelY, const QSize &popup, const QRect &available)
{
    int x = aboutGlobal.x() + aboutGlobal.width() + 10;
    int y = aboutGlobal.y() + snLabelY;
    if (!available.isEmpty()) {
        if (x + popup.width() > available.right())
            x = aboutGlobal.x() - popup.width() - 10;
        if (y + popup.height() > available.bottom())
            y = available.bottom() - popup.height() - 10;
    }
    return QPoint(x, y);
}

// Returns true when a popup was opened or closed, and false when there is no serial number or no
// image, so the caller can let the click go on.
bool HelpWidget::toggleBarcode()
{
    const QString sn = m_snLabel->text().trimmed();
    if (sn.isEmpty())
        return false;
    if (m_barcodePopup) {
        m_barcodePopup->close();
        // Closing deletes the popup only later, from the event loop. Cleared by hand, the pointer
        // lets the next double click open a new one at once.
        m_barcodePopup = nullptr;
        return true;
    }
    // A missing facade and a failed encoding both end as a null image, caught before any widget is
    // built.
    const QImage image = m_quarvel ? m_quarvel->getBarcodeImage(sn, QSize(320, 120)) : QImage();
    if (image.isNull())
        return false;

    // The about window is application modal; as its child, this window is not blocked by it.
    auto *popup = new QWidget(this, Qt::Window | Qt::FramelessWindowHint);
    popup->setObjectName(QStringLiteral("barcodePopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // The frame goes round the window only, not round each of its labels.
    popup->setAttribute(Qt::WA_StyledBackground);
    popup->setStyleSheet(QStringLiteral("QWidget#barcodePopup { background-color: white; border: 1px solid #aaaaaa; }"
                                        "QLabel { background-color: white; }"));
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    auto *picture = new QLabel(popup);
    picture->setObjectName(QStringLiteral("barcodeImage"));
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setFixedSize(image.size());
    picture->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(QStringLiteral("SN: %1").arg(sn), popup);
    text->setAlignment(Qt::AlignCenter);
    QFont bold = text->font();
    bold.setWeight(QFont::Bold);
    text->setFont(bold);
    layout->addWidget(picture);
    layout->addWidget(text);
    // The size must be settled before the move, since barcodePosition works from it.
    popup->adjustSize();

    QScreen *screen = QGuiApplication::primaryScreen();
    popup->move(barcodePosition(QRect(mapToGlobal(QPoint(0, 0)), size()), m_snLabel->y(), popup->size(),
                                screen ? screen->availableGeometry() : QRect()));
    popup->show();
    m_barcodePopup = popup;
    return true;
}

bool HelpWidget::eventFilter(QObject *watched, QEvent *event)
{
    // toggleBarcode stands last because it acts as well as tests: it runs only for a double click
    // on the serial label. A click it used is kept from the label.
    if (watched == m_snLabel && event->type() == QEvent::MouseButtonDblClick && toggleBarcode())
        return true;
    return QWidget::eventFilter(watched, event);
}

// The popup is a separate window, so it is closed here, whether the button or the title bar closed
// the about window.
void HelpWidget::closeEvent(QCloseEvent *event)
{
    if (m_barcodePopup) {
        m_barcodePopup->close();
        m_barcodePopup = nullptr;
    }
    QWidget::closeEvent(event);
}
