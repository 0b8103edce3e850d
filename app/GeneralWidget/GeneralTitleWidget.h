#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The title bar of the frameless main window: the logo on the left,
// minimise, maximise/restore and close on the right. A press anywhere on the
// bar hands the window to the platform's own move loop; a double click
// toggles maximisation.
class GeneralTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralTitleWidget(QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Shows the text beside the logo (cut where the bar has no room): the
    // frameless window's title has no other place.
    void showTitle(const QString &title);
    QString shownTitle() const;

public slots:
    void onClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The window the bar acts on; none while the bar is a window itself.
    QWidget *hostWindow() const;

    QWidget *m_btnWidget = nullptr;
    QPushButton *m_iconBtn = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_miniBtn = nullptr;
    QPushButton *m_maxiBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
