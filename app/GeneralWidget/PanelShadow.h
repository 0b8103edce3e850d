#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

// A soft shadow around a floating panel, drawn by a sibling just under it.
// A drop-shadow effect on the panel itself re-renders and blurs the whole
// panel on every repaint of any of its children (each key typed, each
// canvas update below it); this draws the same shadow once per size and
// then only copies it.
class PanelShadow : public QWidget
{
    Q_OBJECT
public:
    PanelShadow(QWidget *panel, const QColor &colour, int blurRadius);

    // The shadow as drawn for a panel of the given size, the panel at
    // (margin, margin); margin pixels around it, the panel's place left clear.
    static QImage render(const QSize &panelSize, const QColor &colour, int blurRadius);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QPointer<QWidget> m_panel;
    QColor m_colour;
    int m_blurRadius = 0;
    QImage m_cache;
};
