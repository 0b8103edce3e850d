/*
 * Declares a form with six channel radio buttons, a slider and a number field that settle on one
 * channel number and one threshold. The button slots share chooseChannel, which takes the channel
 * as a number, and the two getters give back the current choice. Colour and HSV channels share the
 * single range 0 to 5.
 */
#pragma once

#include <QWidget>

#include <opencv2/core.hpp>

class QLabel;
class NumberField;
class QRadioButton;
class QSlider;

// Chooses the channel the matcher works on and its binary threshold. While
// the operator changes them it sends the binary picture for display
// (ReturnShowMat); OK or cancel sends the outcome (ReturnResult).
class AdvancedWidget : public QWidget
{
    Q_OBJECT
public:
    // Copying a cv::Mat shares its pixels, so taking it by value duplicates no picture.
    AdvancedWidget(QWidget *parent, cv::Mat image, int channel, int threshold);

    int threshold() const { return thresholdValue; }
    int channel() const { return channelIndex; }

public slots:
    void updatePreview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void ReturnShowMat(cv::Mat showMat);
    void ReturnResult(bool symbol, int channel, int thresholdValue);

private slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_lineEdit_gray_valueCommitted(double value);
    void on_graySlider_valueChanged(int value);
    void on_graySlider_sliderReleased();
    // The numbers run red 0, green 1, blue 2, then hue 3, saturation 4, value 5: six in all, the
    // size of channelButtons.
    void on_RedRBtn_clicked() { chooseChannel(0); }
    void on_GreenRBtn_clicked() { chooseChannel(1); }
    void on_BlueRBtn_clicked() { chooseChannel(2); }
    void on_HueRBtn_clicked() { chooseChannel(3); }
    void on_SaturationRBtn_clicked() { chooseChannel(4); }
    void on_ValueRBtn_clicked() { chooseChannel(5); }

private:
    void buildForm();
    void chooseChannel(int channel);
    void setThreshold(int value);
    int checkedChannel() const;

    cv::Mat inputImage;
    int channelIndex = 0;
    int thresholdValue = 128;
    QString channelName;

    QRadioButton *channelButtons[6] = {};
    QSlider *graySlider = nullptr;
    NumberField *lineEdit_gray = nullptr;
    QLabel *label_BinaryThreshold = nullptr;
};
