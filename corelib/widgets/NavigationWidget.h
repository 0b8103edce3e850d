#pragma once

#include <QPoint>
#include <QPointer>
#include <QScrollArea>

class QLabel;

// A strip of labels that scrolls sideways by dragging; a click that is not
// a drag selects the label under the pointer.
class NavigationWidget : public QScrollArea
{
    Q_OBJECT
public:
    explicit NavigationWidget(QWidget *parent = nullptr);

    QLabel *selectedLabel() const { return m_selected; }

signals:
    void labClicked(int number);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_lastPos;
    bool m_dragging = false;
    int m_step = 0;
    QPointer<QLabel> m_selected;
};
