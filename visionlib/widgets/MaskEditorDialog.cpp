/*
 * Shows a mask in a dialog and passes mouse presses, moves and releases to the canvas that edits
 * it. The picture is painted at the dialog's top left corner without scaling, so a mouse position
 * in the dialog is also a pixel position in the mask and needs no conversion. The confirm button
 * ends the dialog with result 1; closing it otherwise gives 0.
 */
#include "widgets/MaskEditorDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

MaskEditorDialog::MaskEditorDialog(const cv::Mat &mask, QWidget *parent)
    : QDialog(parent)
    , m_canvas(mask)
{
    setWindowTitle(tr("手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））"));
    setMinimumSize(400, 400);
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("左键拖拽添加（白色）\n右键拖拽擦除（黑色）"), this);
    label->setAlignment(Qt::AlignCenter);
    // The hint lies over the mask, which is black and white: blue reads on both.
    label->setStyleSheet(QStringLiteral("QLabel{color:#158cc5;background:transparent;}"));
    // Presses on the label reach the picture beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);

    confirmButton = new QPushButton(tr("确定"), this);
    confirmButton->setMinimumHeight(25);
    confirmButton->setStyleSheet(QStringLiteral(
        "QPushButton{border: 0px solid gray;border-radius: 3px 3px 3px3px;background-color: #158cc5;color: #ffffff;}"
        "QPushButton:hover{border: 0px solid gray;border-radius: 3px 3px 3px3px;background-color:#02b5ec;color: #ffffff;}"
        "QPushButton:pressed{border: 0px solid gray;border-radius: 3px 3px 3px3px;background-color: #106c96;color: #ffffff;}"));
    auto *buttonRow = new QGridLayout;
    buttonRow->addWidget(confirmButton, 0, 0);
    layout->addLayout(buttonRow);
    connect(confirmButton, &QPushButton::clicked, this, &MaskEditorDialog::onConfirm);

    const QSize image = m_canvas.size();
    setFixedSize(image.width(), confirmButton->height() + image.height() + label->height() + 20);
}

void MaskEditorDialog::onConfirm()
{
    // The value equals QDialog::Accepted. done() hides the dialog, so the edited mask can still be
    // taken from it afterwards.
    done(1);
}

void MaskEditorDialog::mousePressEvent(QMouseEvent *event)
{
    m_canvas.press(event->button(), event->position().toPoint());
    update();
}

void MaskEditorDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Repaints when the canvas reports true, which spares a repaint for the other moves.
    if (m_canvas.move(event->position().toPoint()))
        update();
}

void MaskEditorDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_canvas.release(event->button());
}

void MaskEditorDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Child widgets paint after their parent, so the hint and the button lie over the picture.
    painter.drawImage(QPoint(0, 0), m_canvas.editImage());
}
