/*
 * Shows one image at a time, scaled to fit a black area, and passes two button presses on as
 * signals. The window opens no camera itself: its owner reacts to openCamera, reports the result
 * through setCameraOpened and supplies pictures through setImage.
 */
#include "GeneralWidget/ImagePreviewWindow.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

ImagePreviewWindow::ImagePreviewWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("图像预览"));
    setMinimumSize(500, 400);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_imageLabel = new QLabel(this);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setStyleSheet(QStringLiteral("background-color: black;"));
    m_imageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // An explicit minimum overrides the label's size hint, which follows the pixmap and would keep
    // the window from being made smaller again.
    m_imageLabel->setMinimumSize(320, 240);

    m_openCameraBtn = new QPushButton(tr("打开相机"), this);
    m_refreshBtn = new QPushButton(tr("刷新"), this);
    m_openCameraBtn->setMinimumHeight(31);
    m_refreshBtn->setMinimumHeight(31);
    m_openCameraBtn->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; border-radius: 3px; background-color: #158cc5; color: white; }"
        "QPushButton:hover { background-color: #02b5ec; }"
        "QPushButton:pressed { background-color: #106c96; }"
        "QPushButton:disabled { background-color: rgb(145, 145, 145); }"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_imageLabel);
    layout->addWidget(m_openCameraBtn);
    layout->addWidget(m_refreshBtn);

    connect(m_openCameraBtn, &QPushButton::clicked, this, &ImagePreviewWindow::openCamera);
    connect(m_refreshBtn, &QPushButton::clicked, this, &ImagePreviewWindow::refreshRequested);
}

// A null image clears the picture. Others are fitted to the label's size at the time of the call:
// 1000 by 500 in a label of 500 by 400 becomes 500 by 250. A later resize doesn't rescale the
// picture.
void ImagePreviewWindow::setImage(const QImage &image)
{
    if (image.isNull()) {
        m_imageLabel->clear();
        return;
    }
    m_imageLabel->setPixmap(QPixmap::fromImage(image).scaled(m_imageLabel->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
}

void ImagePreviewWindow::setCameraOpened(bool opened)
{
    m_openCameraBtn->setEnabled(!opened);
}
