/*
 * Declares a preview window that leaves the camera work to its owner: requests go out as signals,
 * images and the camera's state come in through setters.
 */
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Shows camera images, with buttons to open the camera and to refresh.
class ImagePreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ImagePreviewWindow(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    void setCameraOpened(bool opened);

    // The window owns these widgets, so the pointers are valid only during its lifetime.
    QLabel *imageLabel() const { return m_imageLabel; }
    QPushButton *openCameraButton() const { return m_openCameraBtn; }
    QPushButton *refreshButton() const { return m_refreshBtn; }

signals:
    void openCamera();
    void refreshRequested();

private:
    QLabel *m_imageLabel = nullptr;
    QPushButton *m_openCameraBtn = nullptr;
    QPushButton *m_refreshBtn = nullptr;
};
