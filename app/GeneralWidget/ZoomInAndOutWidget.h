#pragma once

#include "IResizable.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class QGridLayout;
class QPushButton;
class UpwardComboBox;

// The capsule floating over the lower left of the canvas: zoom out, zoom in
// and back to the fitted view, through the facade. It keeps its own zoom
// factor for a percent box that stays hidden.
class ZoomInAndOutWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    ZoomInAndOutWidget(QWidget *canvas, QWidget *parent = nullptr);
    ~ZoomInAndOutWidget() override;

    void applyScale(double scale) override;

    double zoomFactor() const { return m_zoomFactor; }
    QString percentText() const;
    // The style sheet for a scale factor.
    static QString styleFor(double scale);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_ZoomInBtn_clicked();
    void on_ZoomOutBtn_clicked();
    void on_RestoreBtn_clicked();

private:
    void showPercent();

    QPointer<QWidget> m_canvas;
    QWidget *m_widget = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    UpwardComboBox *m_comboBox = nullptr;
    QSize m_baseSize;
    double m_zoomFactor = 1.0;
    double m_scale = 1.0;
    bool m_baseSizesRecorded = false;
};
