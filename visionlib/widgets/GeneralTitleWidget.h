#pragma once

#include <QWidget>

namespace Ui {
class GeneralTitleWidget;
}

// The vision library's title bar for a frameless top-level window: title,
// minimise, maximise/restore and close, dragging, and a double click that
// toggles maximisation. The owner installs the bar as an event filter on its
// window so that the bar follows the window's title and maximised state.
class GeneralTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralTitleWidget(QWidget *parent = nullptr);
    ~GeneralTitleWidget() override;

    // Leaves the title text at the bar's left edge.
    void hideIcon();

    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The window the bar sits in, or null when that is not a top-level one.
    QWidget *topLevelWindow() const;
    void followMaximised(bool maximised);

    Ui::GeneralTitleWidget *ui;
    QPoint m_pressPos; // where a left press began, for dragging
    bool m_pressed = false;
};
