#pragma once

#include <QWidget>

class QCheckBox;
class QSlider;

// The other device options: safety door and beeper ("$FUN3" bits 1 and 0)
// and the fan ("$FAN00" bit 0). The lighting rows are filled but hidden:
// lighting is set on the vision configuration page.
class OtherDevInfomation : public QWidget
{
    Q_OBJECT
public:
    explicit OtherDevInfomation(QWidget *parent = nullptr);

public slots:
    void on_cbsSafedoor_clicked(bool checked);
    void on_cbsSafefan_clicked(bool checked);
    void on_cblighting_clicked(bool checked);
    void on_horizontalSlider_sliderReleased();
    void on_cblightopen_clicked(bool checked);
    void on_cbbeep_clicked(bool checked);

private:
    void buildForm();
    void showSettings();

    QCheckBox *m_door = nullptr;
    QCheckBox *m_beep = nullptr;
    QCheckBox *m_fan = nullptr;
    QCheckBox *m_lighting = nullptr;
    QSlider *m_level = nullptr;
    QCheckBox *m_testLight = nullptr;
};
