#pragma once

#include "roi/MaskCanvas.h"

#include <QDialog>

class QPushButton;

// Hand correction of a template mask: shown at its natural size, the left
// button paints white (255), the right button black (0). The caller runs
// exec() and takes resultMask() when it returns 1.
class MaskEditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MaskEditorDialog(const cv::Mat &mask, QWidget *parent = nullptr);

    cv::Mat resultMask() const { return m_canvas.resultMask(); }

public slots:
    void onConfirm();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MaskCanvas m_canvas;
    QPushButton *confirmButton = nullptr;
};
