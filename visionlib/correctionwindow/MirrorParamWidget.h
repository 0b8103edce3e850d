#pragma once

#include <QPair>
#include <QWidget>

namespace Ui {
class MirrorParamWidget;
}

// How the galvo axes are oriented (exchange X and Y, mirror X, mirror Y),
// plus a 3 x 3 test pattern to check it. The check boxes are the state;
// every change by the operator leaves as a signal for the main program,
// while setMirrorParams (the controller's current settings) is silent.
class MirrorParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MirrorParamWidget(QWidget *parent = nullptr);
    ~MirrorParamWidget() override;

    void setMirrorParams(bool xy, bool x, bool y);
    // (X, Y): -1 for a mirrored axis, else +1.
    QPair<int, int> directionCoefficients() const;
    bool isXYSwapped() const;
    void showPatternPicture();

signals:
    void sendMarkTestImg(int size);
    void sendXY(bool on);
    void sendX(bool on);
    void sendY(bool on);

private slots:
    void on_MarkTestBtn_clicked();
    void on_OKBtn_clicked();
    void on_checkBox_XY_stateChanged(int state);
    void on_checkBox_X_stateChanged(int state);
    void on_checkBox_Y_stateChanged(int state);

private:
    Ui::MirrorParamWidget *ui;
};
